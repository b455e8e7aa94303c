/*
 * Carries one tutorial step at a time from offer to saved progress. Screens ask CheckGuide and
 * CanInterrupt, then AddGuide copies the step and blocks input, Prepare waits for the delay and
 * the target, and ExecGuid puts up the words, hand and cut. A tap, a drag or a game command leads
 * to CurGuideFinished, which saves progress before it runs the end hooks. FrameTick keeps the
 * pointers in place and times how long the tutorial has been stuck, which may end in GiveUpGroup.
 * A running step is taken down by HideStep, which needs `mCurGuide` still set.
 */
#include "ui/hub/guide/GuideManager.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "framework/audio/AudioManager.h"
#include "framework/overlays/PopComponent.h"
#include "framework/widgets/EventTriggerListener.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/player/Tutorial.h"
#include "model/player/Unlocks.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/hub/guide/GuidanceCut.h"
#include "ui/hub/guide/GuidePlacement.h"
#include "ui/hub/guide/GuideSpeech.h"
#include "ui/hub/guide/SoftGuide.h"
#include "widgets/GuideHand.h"

namespace paddock {
namespace {

// How long a trigger command stays open to offers. It has to outlast the 0.05 seconds that a late
// opener waits in GuideCtrl, because Offer checks the command again after that wait.
constexpr float kTriggerSeconds = 0.1f;
constexpr float kTipHeightShare = 0.3f;
// The greatest distance between the drag that was asked for and the one that was made.
constexpr float kDragTolerance = 200;
/// The steps by which the words move up or down from the step's place until they hide nothing.
constexpr float kTipStep = 40;
/// What the words keep from the screen's top and bottom edges.
constexpr float kTipMargin = 20;
// Measuring the words of a whole screen walks its node tree, so it is done at this interval and
// not every frame.
constexpr float kSightSeconds = 0.2f;
/// How far the groom's face beside the words sways out of its place.
constexpr float kFaceSway = 10;

/// Longer than any scene switch, screen's entrance or walk to the starting gate.
constexpr float kPatienceSeconds = 10;

bool IsFinished(int group) {
    return std::ranges::count(UserModel::Instance().mFinishedGuideGroupList, group) > 0;
}

// The level only has to be reached, but the chapter has to be passed: a function with unlock
// chapter 3 opens when the player is in chapter 4. An empty name sets no condition.
bool IsOpen(const std::string& function) {
    const UserModel& player = UserModel::Instance();
    return function.empty() || (player.mAccountLevel >= GameFunction::GetUnLockFunctionLevel(function) &&
                                GameFunction::GetUnLockFunctionChapter(function) < player.mChapterID);
}

// Group 0 with index 0 is what CheckGuide reads as no group under way, which lets the next group
// open.
void EndGroup(int group) {
    ApiHelper::AddFinishedGuideGroupID(group);
    ApiHelper::RefreshGuide(0, 0);
}

// The list is taken by value because a hook may finish the step, which empties `mCurGuide` and
// would destroy the list during the loop.
void CallHooks(std::vector<GuideHook> hooks) {
    for (const GuideHook& hook : hooks)
        Guarded("a tutorial hook", [&] { hook.call({.name = hook.with}); });
}

// Called as the step appears and on each later frame, so the area follows its world node across
// the screen.
void FitTempArea(const GuideItem& item) {
    if (!item.mIsTempArea || !item.mClickImage || !item.mSceneFixSpriteRenderer)
        return;
    const Rect onScreen = ScreenRectOf(*item.mSceneFixSpriteRenderer);
    item.mClickImage->SetPosition({onScreen.Centre(), 0});
    item.mClickImage->SetSize(onScreen.Size());
}

/// Whether the step is about one of the screen's own buttons.
bool HasRealTarget(const GuideItem& item) {
    return item.mGuideType == GuideType::Click && !item.mIsTempArea;
}

} // namespace

REGISTER_CLASS(GuideManager)

void GuideManager::Wake() {
    BecomeInstance();
    EventTriggerListener::BlockPassingWhile(*this, [this] { return mIsMaskTouch; });
}

void GuideManager::FrameTick() {
    CustomBehaviour::FrameTick();
    if (mIsShown && mCurGuide->mGuideType == GuideType::Click && mCurGuide->mClickImage) {
        FitTempArea(*mCurGuide);
        mGuideHand->PointAt(ScreenRectOf(*mCurGuide->mClickImage).Centre());
    }
    // Looked at again now and then, for a screen that settles under the step or words that drift under it.
    if (mIsShown)
        mSinceKeptInSight += DeltaTime();
    if (mIsShown && mSinceKeptInSight >= kSightSeconds) {
        mSinceKeptInSight = 0;
        KeepWordsInSight();
    }
    // Only an unbroken stall counts: one frame in which the step can go on sets the time back to
    // 0. It also runs while Prepare waits, so a target that fails to turn up does not block input
    // for good.
    mStalledSeconds = IsStalled() ? mStalledSeconds + DeltaTime() : 0;
    // A step that may lapse is finished in its first stalled frame, without the patience given to
    // the others.
    if (mStalledSeconds > 0 && mCurGuide && mCurGuide->mMayLapse)
        CurGuideFinished();
    else if (mStalledSeconds > kPatienceSeconds)
        GiveUpGroup();
}

// A command given while a step runs is dropped, not kept for the next step.
void GuideManager::TriggerCommand(GuideCommand command) {
    if (mCurGuide)
        return;
    mGuideTriggerCommand = command;
    mSchedulerResetCommand = StartSchedulerOnce(
        [this] {
            mGuideTriggerCommand = GuideCommand::None;
            mSchedulerResetCommand = kNoScheduler;
        },
        kTriggerSeconds);
}

// This also ends a step that Prepare has not shown yet, as when a start hook brings about what the
// step asks for.
void GuideManager::FinishedCommand(GuideCommand command) {
    if (mCurGuide && mCurGuide->mFinishedCommand == command)
        CurGuideFinished();
}

void GuideManager::StartClickHandByPos(Vec3 worldPosition) {
    mGuideHand->StartClickGuideByPos(Camera::Main()->WorldToScreen(worldPosition));
}

void GuideManager::EndClickHand() {
    mGuideHand->EndGuide();
}

void GuideManager::AddUnforceGuide(const UnforceGuideItem& item) {
    mGuideUnforceNode->Init(item);
}

bool GuideManager::CheckGuide(const GuideItem& item) const {
    const Static_Guide_t* row = mCurGuide ? nullptr : item.GuideData();
    if (!row)
        return false;
    const UserModel& player = UserModel::Instance();
    // A finished group is refused unless it is the one under way, which may still go on to its
    // end.
    if ((IsFinished(row->ID) && row->ID != player.mGuideGroupID) || !IsOpen(row->OpenMod))
        return false;
    if (row->RequireGuideGroupID > 0 && !IsFinished(row->RequireGuideGroupID))
        return false;
    if (item.mTriggerCommand != GuideCommand::None && item.mTriggerCommand != mGuideTriggerCommand)
        return false;
    // With no group under way, only an opener passes: the row with index 1, or one marked IsBegin
    // further on. Otherwise the saved pair must match exactly, so group 3 at index 2 admits that
    // row alone.
    if (player.mGuideGroupID == 0 && player.mGuideIndexID == 0)
        return (row->Index == 1 || row->IsBegin) && (!item.mNeedsHorsesHome || player.mTrainHorseInfos.empty()) &&
               (!item.mNeedsMarketFree || !player.HasUnfinishedDeal());
    return row->ID == player.mGuideGroupID && row->Index == player.mGuideIndexID;
}

// Asked only of openers in effect: once a group is under way, its next step may come in, and
// ExecGuid waits until the target is free.
bool GuideManager::CanInterrupt(const GuideItem& item, const Node& screen) const {
    if (UserModel::Instance().mGuideGroupID != 0 || !HasRealTarget(item))
        return true;
    // The target itself may be hidden until the step's hook shows it.
    const Ref<Node> target = item.FindTarget(screen);
    const Ref<Node> hit = target ? HitAtMiddleOf(*target) : nullptr;
    // The hit is compared with the parent, since a target that is still hidden cannot be hit
    // itself.
    return hit && hit->IsWithin(*target->Parent());
}

void GuideManager::AddGuide(const GuideItem& item, Node& screen) {
    if (mCurGuide)
        return;
    if (!item.GuideData())
        return Log::Error("引导数据不存在，跳过引导：{},{}", item.mGuideGroupID, item.mGuideInx);

    mCurGuide = item;
    mScreen = &screen;
    mStalledSeconds = 0;
    // The step has used up the command, so its pending reset is cancelled along with it.
    mGuideTriggerCommand = GuideCommand::None;
    RemoveScheduler(std::exchange(mSchedulerResetCommand, kNoScheduler));
    mOperationMask->SetActive(true);
    Run(Prepare());
}

Task<> GuideManager::Prepare() {
    if (mCurGuide->mDelayTime > 0)
        co_await Seconds(mCurGuide->mDelayTime);
    mGuideUnforceNode->StopGuide();
    CallHooks(mCurGuide->mOnGuideStart);
    // A hook may have done all that the step was waiting for.
    if (!mCurGuide)
        co_return;
    // If this wait goes on too long, FrameTick gives the group up and HideStep stops this routine.
    co_await Until([this] { return IsTargetInReach(); });
    ExecGuid();
}

void GuideManager::ExecGuid() {
    GuideItem& item = *mCurGuide;
    // The node found by name is kept in the step's own copy. From here on the hand, the cut, the
    // reach test and HideStep all work with this same node.
    item.mClickImage = item.FindTarget(*mScreen);
    mOperationMask->SetActive(false);
    mIsShown = true;
    // Until the timer clears this flag, ClickEvent ignores taps, so a tap meant for what was there
    // before does not skip the step.
    mIsMaskTouch = item.mMaskTouchDelayTime > 0;
    mDelayOperationMask->SetActive(mIsMaskTouch);
    if (mIsMaskTouch) {
        StartSchedulerOnce([this] { mDelayOperationMask->SetActive(mIsMaskTouch = false); }, item.mMaskTouchDelayTime);
    }

    const std::string& tip = item.GuideData()->Tip;
    if (item.mGuideType == GuideType::Dialogue)
        return mDialogueGuideCtrl->Init(tip, TipPosition(), item.mIsMaskBlack);
    mTipHeight = TipPosition().y;
    mTipCtrl->Init(tip, {0, mTipHeight});
    mHandAngle = static_cast<float>(item.mHandAngle);
    mSinceKeptInSight = 0;
    // A Custom step gets words but neither hand nor listener, so it relies on FinishedCommand to
    // be completed.
    if (item.mGuideType == GuideType::Click)
        ShowClick();
    else if (item.mGuideType == GuideType::Draw)
        ShowDraw();
    KeepWordsInSight();
}

void GuideManager::ShowClick() {
    const GuideItem& item = *mCurGuide;
    const Ref<Node> target = item.mClickImage;
    FitTempArea(item);
    if (item.mIsTempArea)
        target->SetActive(true);
    // Without a hand to show the place, the surroundings are darkened even if the step does not
    // ask for it.
    FrameTarget(!item.mIsShowHand || item.mIsMaskBlack);
    if (target && item.mIsShowHand)
        mGuideHand->StartClickGuideByPos(ScreenRectOf(*target).Centre(), static_cast<float>(item.mHandAngle));
    // Such a step connects no click listener; the tap may do its work in the game, and the
    // matching command ends the step.
    if (item.mFinishedCommand != GuideCommand::None)
        return;

    const bool anywhere = item.mClickGuideContineType == GuideContinueType::ClickAll;
    // For ClickAll the operation mask, which ExecGuid has just switched off, comes back as the
    // surface that catches a tap anywhere.
    const Ref<Node> surface = anywhere ? mOperationMask : target;
    surface->SetActive(true);
    EventTriggerListener& listener = EventTriggerListener::GetListener(*surface);
    listener.enablePass = item.mEnablePass && !anywhere;
    listener.onClick.Connect(*this, [this](Node&, const PointerEvent&) { ClickEvent(); });
}

void GuideManager::ShowDraw() {
    const GuideItem& item = *mCurGuide;
    FrameTarget(item.mIsMaskBlack);
    mGuideHand->StartDrawGuide(item.mDrawStart->Position(), item.mDrawEnd->Position());
    EventTriggerListener::GetListener(*item.mClickImage)
        .onEndDrag.Connect(*this, [this](Node&, const PointerEvent& event) { EndDragEvent(event); });
}

void GuideManager::FrameTarget(bool darken) {
    const Ref<GuidanceCut> cut = mCurGuide->mGuideShape == GuideShape::Rect ? mRectCtrl : mCircleCtrl;
    cut->GetNode().SetActive(true);
    cut->Init(mCurGuide->mClickImage, mCurGuide->mGuideShape, darken);
}

Vec2 GuideManager::TipPosition() const {
    if (!mCurGuide)
        return {};
    const GuidePosition place = mCurGuide->mGuideTipsPosition;
    // Gives 1 for Top, 0 for Center and -1 for Bottom. On a layer 1000 high the words then stand
    // at 300, 0 or -300 from the middle.
    const int side = (place == GuidePosition::Top) - (place == GuidePosition::Bottom);
    return {0, kTipHeightShare * GetNode().Size().y * static_cast<float>(side)};
}

// Each stays where it is for as long as it hides nothing, so that neither jumps about as the screen settles.
void GuideManager::KeepWordsInSight() {
    if (!mCurGuide)
        return;
    const GuideItem& item = *mCurGuide;
    if (!item.mClickImage || item.mGuideType == GuideType::Dialogue)
        return;
    const Node& screen = WholeScreenOf(*item.mClickImage);
    // The hand is turned before the words are moved, because MoveTipClear treats the glove's reach
    // as something to keep clear of.
    if (item.mGuideType == GuideType::Click && mGuideHand->GetNode().IsShown())
        mHandAngle = TurnHandClear(*mGuideHand, *item.mClickImage, screen, &GetNode(), mHandAngle,
                                   static_cast<float>(item.mHandAngle));
    if (mTipCtrl->IsVailed())
        MoveTipClear(*item.mClickImage, screen);
}

// Nearest the step's own place, the words hide neither what they talk about, nor the hand, nor the screen's words.
void GuideManager::MoveTipClear(const Node& target, const Node& screen) {
    std::vector<Rect> words = WordsShownBy(screen, &GetNode());
    if (mGuideHand->GetNode().IsShown())
        words.push_back(mGuideHand->GloveReach());
    Node& tip = mTipCtrl->GetNode();
    const Rect targetRect = ScreenRectOf(target);
    // Each trial really moves the tip, since its rectangles are read from the screen. The children
    // are included because they may stick out of the tip's own rectangle.
    const std::function<int(const float&)> hidden = [&](const float& height) {
        tip.SetLocalPosition({0, height, 0});
        Rect covered = ScreenRectOf(tip);
        for (const auto& part : tip.Children())
            covered = covered.Including(ScreenRectOf(*part).min).Including(ScreenRectOf(*part).max);
        return Hides({covered.min - kFaceSway, covered.max + kFaceSway}, words, targetRect);
    };
    // The present height is tried first; if it hides nothing, the trial has already left the tip
    // there.
    if (hidden(mTipHeight) == 0)
        return;
    const float preferred = TipPosition().y;
    // With a layer 1000 high and a tip 200 high this is 500 - 100 - 20 = 380, the furthest the tip
    // may go up or down from the middle.
    const float highest = GetNode().Size().y / 2 - tip.Size().y / 2 - kTipMargin;
    std::vector<float> heights{preferred};
    // Heights are listed from the nearest outward: from 300 with a limit of 380 they run 300, 340,
    // 260, 380, 220, 180 and so on down to -380. Twice the limit is enough to get from one end to
    // the other.
    for (int step = 1; static_cast<float>(step) * kTipStep <= 2 * highest; ++step) {
        const float away = static_cast<float>(step) * kTipStep;
        for (const float height : {preferred + away, preferred - away}) {
            if (std::abs(height) <= highest)
                heights.push_back(height);
        }
    }
    mTipHeight = LeastHiding<float>(heights, hidden);
    // The search leaves the tip at whichever height it tried last, so the chosen one has to be set
    // again.
    tip.SetLocalPosition({0, mTipHeight, 0});
}

// ExecGuid connects no listener for a dialogue, so its taps come in here. ClickEvent still refuses
// them during the touch delay.
void GuideManager::DialogClickEvent() {
    if (mCurGuide && mCurGuide->mGuideType == GuideType::Dialogue &&
        mCurGuide->mFinishedCommand == GuideCommand::None && mDialogueGuideCtrl->IsVailed())
        ClickEvent();
}

void GuideManager::ClickEvent() {
    if (mIsMaskTouch || !mCurGuide)
        return;
    CurGuideFinished();
    AudioManager::PlayDefaultClickSound();
}

void GuideManager::EndDragEvent(const PointerEvent& event) {
    const GuideItem& item = *mCurGuide;
    if (!item.mIsNotCheckDrawLen) {
        const Vec2 expected = item.mDrawEnd->Position() - item.mDrawStart->Position();
        // Compares direction and length, not where the drag began. If (300, 0) is expected, a drag
        // of (250, 120) misses by 130 and passes, while one of the same length backwards misses by
        // 600. After a miss the step stays up for another try.
        const float miss = glm::distance(expected, event.position - event.pressPosition);
        Log::Info("{}", miss);
        if (miss >= kDragTolerance)
            return;
    }
    CurGuideFinished();
}

void GuideManager::CurGuideFinished() {
    HideStep();
    const Static_Guide_t& row = *mCurGuide->GuideData();
    // The last row closes the group; otherwise finishing group 3 at index 2 saves index 3 as the
    // next to be offered.
    if (StaticDataInterface::Guide.IsFinishGuide(row.ID, row.Index))
        EndGroup(row.ID);
    else
        ApiHelper::RefreshGuide(row.ID, row.Index + 1);
    if (row.SkipGuideGroupID > 0)
        ApiHelper::AddFinishedGuideGroupID(row.SkipGuideGroupID);

    // The step is cleared before its end hooks run, so that a hook can already give a trigger
    // command, which would be dropped while a step is set. The local copy keeps the hooks alive.
    const GuideItem item = *std::exchange(mCurGuide, std::nullopt);
    mIsFreePlay = item.mFreePlayFollows;
    CallHooks(item.mOnGuideEnd);
    // A 0 in the table leaves the earlier lock state as it is.
    if (row.ReleaseOperation != 0) {
        mGuideReleaseOperationType =
            row.ReleaseOperation == 1 ? GuideReleaseOperationType::Lock : GuideReleaseOperationType::Unlock;
    }
    DataAnalyticsManager::OnGuideEvent(row.ID, row.Index, row.Remark);
}

void GuideManager::HideStep() {
    mOperationMask->SetActive(false);
    mDelayOperationMask->SetActive(false);
    mCircleCtrl->GetNode().SetActive(false);
    mRectCtrl->GetNode().SetActive(false);
    mTipCtrl->Close();
    mDialogueGuideCtrl->Close();
    mGuideHand->EndGuide();
    // This also drops the touch delay's timer, so the flag it would have cleared is cleared by
    // hand below.
    RemoveAllScheduler();
    StopRoutines();
    mIsMaskTouch = mIsShown = false;
    mStalledSeconds = 0;

    const Ref<Node> target = mCurGuide->mClickImage;
    // ShowClick may have listened on either surface. The mask is shared by successive steps, so a
    // connection left on it would let a tap act on a later step.
    for (const Ref<Node>& surface : {target, mOperationMask}) {
        if (const Ref<EventTriggerListener> listener = surface ? surface->Get<EventTriggerListener>() : nullptr) {
            listener->onClick.Disconnect(*this);
            listener->onEndDrag.Disconnect(*this);
        }
    }
    if (target && mCurGuide->mIsTempArea)
        target->SetActive(false);
}

/// What a finger would land on if the tutorial's own layer were not there.
Ref<Node> GuideManager::HitAtMiddleOf(const Node& target) const {
    for (const Ref<Node>& hit : HitsAt(ScreenRectOf(target).Centre())) {
        if (!hit->IsWithin(GetNode()))
            return hit;
    }
    return nullptr;
}

bool GuideManager::IsTargetInReach() const {
    // Dialogues, drawings and temporary areas have no button to reach; for them it is enough that
    // the screen still exists.
    if (!mScreen || !HasRealTarget(*mCurGuide))
        return static_cast<bool>(mScreen);
    // Before the step shows, the target is looked up each time, as it may be created or revealed
    // during the wait.
    const Ref<Node> target = mIsShown ? mCurGuide->mClickImage : mCurGuide->FindTarget(*mScreen);
    const Ref<Node> hit = target ? HitAtMiddleOf(*target) : nullptr;
    return hit && hit->IsWithin(*target);
}

// Either no screen offers the step whose turn it is, or the running step asks for something that cannot be done.
// A question put to the player, such as whether to quit, covers the step only until it is answered.
bool GuideManager::IsStalled() const {
    if (PopComponent::IsAsking())
        return false;
    // Between steps, time counts only if a group is under way, the game has started up and the
    // last step did not leave the player to play freely.
    if (!mCurGuide)
        return !mIsFreePlay && RunningManager::Instance()->mIsInited && UserModel::Instance().mGuideGroupID != 0;
    // A step that holds the training countdown has lost its subject once that countdown is at 0.
    return !IsTargetInReach() || (mCurGuide->mHoldsTraining && UserModel::Instance().mTrainDownTime <= 0);
}

// The group counts as finished, so that it does not come back and, if it is the first, saving begins.
void GuideManager::GiveUpGroup() {
    // An opener runs while the saved group is still 0, so the running step is asked first.
    const int group = mCurGuide ? mCurGuide->GuideData()->ID : UserModel::Instance().mGuideGroupID;
    Log::Warning("tutorial group {} cannot go on at step {} and is given up", group,
                 UserModel::Instance().mGuideIndexID);
    if (mCurGuide)
        HideStep();
    // The step is dropped without its end hooks, since the player has not done what it asked.
    mCurGuide.reset();
    EndGroup(group);
}

} // namespace paddock
