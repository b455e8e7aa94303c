/*
 * Runs the care step in which broken nails are turned out of the hoof wall. The nails are drawn
 * once, when the tool registers, and presses then work through that draw in order. A press claims
 * the action, timed callbacks turn the current nail and throw it out, and the end of its flight
 * leads to the next nail or closes the step. The list of drawn indices ties the parts together: it
 * picks the visible nails, the hint's target and what the pattern views are told.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "model/care/HoofCareVisit.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"
#include "ui/training/care/NailPattern.h"

namespace paddock {

/// One broken nail in the hoof wall, which the screwdriver turns out.
class Nail final : public Component {
public:
    /// A turn of the screwdriver lifts it a little.
    void DoMoveOnce() { Move(-5.0f * kUp, 0.5f); }

    /// The last turn, and out it flies.
    void DoMoveOver(std::function<void()> callBack) {
        // The callback hangs on the handle that Move returns, so it waits for the end of this
        // flight and not of an earlier turn.
        Move(-1000.0f * kUp - 300.0f * kRight, 0.4f).OnComplete(std::move(callBack));
    }

    void SetShow(bool show) { GetNode().SetActive(show); }
    Vec3 GetNilePos() const { return mDingMaoTran->Position(); }
    const Ref<Node>& ScrewdriverPoint() const { return mSkeletonGTran; }

private:
    static constexpr Vec3 kUp{0, 1, 0};
    static constexpr Vec3 kRight{1, 0, 0};

    // Replaces a move still under way and starts from where both parts now stand, so a move cut
    // short causes no jump. From y 100, two turns end at 95 and 90.
    Sequence Move(Vec3 by, float seconds) {
        mSequence.Kill();
        mSequence = Sequence(*this)
                        .Append(TweenMove(*mDingMaoTran, mDingMaoTran->Position() + by, seconds))
                        .Join(TweenMove(*mDingJianTran, mDingJianTran->Position() + by, seconds));
        return mSequence;
    }

    Ref<Node> mDingMaoTran, mDingJianTran, mSkeletonGTran;
    Sequence mSequence;

    DESCRIBE(Nail, Component, mDingMaoTran, mDingJianTran, mSkeletonGTran)
};

/// Turns out two to four broken nails, drawn when the treatment starts; later views show where they were.
class RemoveNails final : public CareTool {
public:
    void ButtonClick() {
        // The range check comes first, so a press after the last nail never reaches BeginAction.
        if (mCurIndex >= static_cast<int>(mChooseNails.size()) || !BeginAction())
            return;
        // Two lookups: mCurIndex counts through the draw, and the draw holds positions in mNails.
        // With a draw of {4, 1}, the second nail turned is mNails[1].
        Nail& nail = *mNails[static_cast<size_t>(mChooseNails[static_cast<size_t>(mCurIndex)])];
        Node& screwdriver = mSkeletonG->GetNode();
        screwdriver.SetParent(nail.ScrewdriverPoint(), Node::Keep::LocalPose);
        screwdriver.SetPosition(nail.GetNilePos());
        PlayClip(mSkeletonG, "animation");
        // The callbacks hold the nail itself and so don't depend on mCurIndex when they run. The
        // turns start at 1 s and 2 s and take 0.5 s each, so the flight at 2.5 s begins as the
        // second turn ends.
        const Ref<Nail> turned(&nail);
        for (const float at : {1.0f, 2.0f})
            After(at, [turned] {
                AudioManager::PlaySound("Sound/baoyang_ningluosi.mp3");
                turned->DoMoveOnce();
            });
        After(2.5f, [this, turned] { turned->DoMoveOver(WhileAlive([this] { GoToNext(); })); });
    }

    const std::vector<int>& Chosen() const { return mChooseNails; }

private:
    MaintainType OwnStep() const override { return MaintainType::RemoveNails; }

    void OnRegist() override {
        CareTool::OnRegist();
        mChooseNails =
            DrawDistinct(HoofCareVisit::Current().DrawActionCount(OwnStep()), static_cast<int>(mNails.size()));
        for (size_t i = 0; i < mNails.size(); ++i)
            mNails[i]->SetShow(std::ranges::count(mChooseNails, static_cast<int>(i)) > 0);
    }

    void OnExcute() override {
        ShowToolObjects(true);
        mCurIndex = 0;
        mRemoveNailsHelpObj->SetActive(true);
        DecideBar();
        PointAtNail();
    }

    void PointAtNail() const {
        if (mCurIndex < static_cast<int>(mChooseNails.size()))
            PointAt(mNails[static_cast<size_t>(mChooseNails[static_cast<size_t>(mCurIndex)])]->GetNilePos());
    }

    void GoToNext() {
        Ready();
        ++mCurIndex;
        AddMood();
        // Once the draw is used up, the pattern views get its indices, the tool's objects go dark,
        // and Complete comes last.
        if (mCurIndex < static_cast<int>(mChooseNails.size()))
            return PointAtNail();
        for (const Ref<NailsTemp>& pattern : mNailsTemps)
            pattern->RefreshNails(mChooseNails);
        mAllObj->SetActive(false);
        mRemoveNailsHelpObj->SetActive(false);
        mSkeletonG->GetNode().SetActive(false);
        Complete();
    }

    std::vector<Ref<Nail>> mNails;
    std::vector<Ref<NailsTemp>> mNailsTemps;
    Ref<Animator> mSkeletonG;
    Ref<Node> mRemoveNailsHelpObj, mAllObj;
    std::vector<int> mChooseNails;
    int mCurIndex = 0;

    DESCRIBE(RemoveNails, CareTool, mNails, mNailsTemps, mSkeletonG, mRemoveNailsHelpObj, mAllObj, ButtonClick)
};

REGISTER_CLASS(Nail)
REGISTER_CLASS(RemoveNails)

} // namespace paddock
