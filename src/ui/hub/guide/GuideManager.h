#pragma once

#include <optional>

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"
#include "ui/hub/guide/GuideItem.h"

namespace paddock {

class GuidanceCut;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;
class TipCtrl;
struct PointerEvent;
struct UnforceGuideItem;

enum class GuideReleaseOperationType { None, Unlock, Lock };

/// Runs the tutorial: it accepts one step at a time from the screens, shows it, waits until the player has done it and
/// moves the saved progress on. A group that cannot go on is given up rather than left to block the game.
class GuideManager final : public CustomBehaviour, public Guide, public SingleInstance<GuideManager> {
public:
    using SingleInstance::Instance;

    bool IsGuiding() const override { return mCurGuide.has_value(); }
    bool HoldsTraining() const override { return mCurGuide && mCurGuide->mHoldsTraining; }
    void TriggerCommand(GuideCommand command) override;
    void FinishedCommand(GuideCommand command) override;
    void StartClickHandByPos(Vec3 worldPosition) override;
    void EndClickHand() override;

    /// Null between steps.
    const GuideItem* GetCurGuideItem() const { return mCurGuide ? &*mCurGuide : nullptr; }

    /// Whether it is this step's turn.
    bool CheckGuide(const GuideItem& item) const;

    /// A step that opens a group must not break in while something else covers its target.
    bool CanInterrupt(const GuideItem& item, const Node& screen) const;

    /// Blocks input from now until the step shows, which is after its delay and once its target is in reach.
    void AddGuide(const GuideItem& item, Node& screen);

    bool CheckUnforceGuide(const UnforceGuideItem&) const { return true; }
    void AddUnforceGuide(const UnforceGuideItem& item);

    void DialogClickEvent();

private:
    void Wake() override;
    void FrameTick() override;

    Task<> Prepare();
    void ExecGuid();
    void ShowClick();
    void ShowDraw();
    void FrameTarget(bool darken);
    Vec2 TipPosition() const;
    /// Moves the hand and the words of a step that points at something where they hide the least of its screen.
    void KeepWordsInSight();
    void MoveTipClear(const Node& target, const Node& screen);
    void ClickEvent();
    void EndDragEvent(const PointerEvent& event);
    void CurGuideFinished();
    void HideStep();

    Ref<Node> HitAtMiddleOf(const Node& target) const;
    bool IsTargetInReach() const;
    bool IsStalled() const;
    void GiveUpGroup();

    Ref<GuidanceCut> mCircleCtrl;
    Ref<GuidanceCut> mRectCtrl;
    Ref<TipCtrl> mTipCtrl;
    Ref<GuideDialogue> mDialogueGuideCtrl;
    Ref<GuideHand> mGuideHand;
    Ref<GuideUnforceNode> mGuideUnforceNode;
    Ref<Node> mOperationMask;
    Ref<Node> mDelayOperationMask;

    /// A copy, since a step may outlive its screen.
    std::optional<GuideItem> mCurGuide;
    Ref<Node> mScreen;
    bool mIsShown = false;
    float mHandAngle = 0;
    float mTipHeight = 0;
    float mSinceKeptInSight = 0;
    GuideCommand mGuideTriggerCommand = GuideCommand::None;
    bool mIsMaskTouch = false;
    GuideReleaseOperationType mGuideReleaseOperationType = GuideReleaseOperationType::None;
    std::int64_t mSchedulerResetCommand = kNoScheduler;

    bool mIsFreePlay = false;
    float mStalledSeconds = 0;

    DESCRIBE(GuideManager, CustomBehaviour, mCircleCtrl, mRectCtrl, mTipCtrl, mDialogueGuideCtrl, mGuideHand,
             mGuideUnforceNode, mOperationMask, mDelayOperationMask, DialogClickEvent)
};

} // namespace paddock
