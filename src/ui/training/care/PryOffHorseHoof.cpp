/*
 * Runs the prising step point by point. A tap plays one sequence of swings and two calls of
 * Strike, and ends in Pried, which adds the mood and either carries both tools to the next point
 * or slides them away with the shoe and completes the step. mCurSortIndex ties it together: it
 * picks the point, the crowbar's depth and the moment the step is over.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"

namespace paddock {

/// Prises the old shoe off at four points: at each tap the hammer strikes the crowbar twice, driving it in a step
/// deeper each time, and the shoe shakes.
class PryOffHorseHoof final : public CareTool {
public:
    void ButtonClick() {
        // The index is tested first, so a tap after the last point does not begin an action.
        if (mCurSortIndex >= Points() || !BeginAction())
            return;
        // Each point uses two depth marks in a row: point 0 strikes to marks 0 and 1, point 3 to
        // marks 6 and 7. Four points therefore need eight marks.
        const int depth = 2 * mCurSortIndex + 1;
        // Turns go through the whole difference, so the angle is taken as it stands.
        const float e = mHammerTran->Angle();
        const Sequence strikes(*this);
        Swing(strikes, e);
        strikes.AppendCallback([this, depth] { Strike(2, depth - 1); });
        Swing(strikes, e);
        strikes.AppendCallback([this, depth] { Strike(1, depth); })
            .Append(TweenRotate(*mHammerTran, e + kSwing, kSwingSeconds))
            .AppendCallback([this] { Pried(); });
    }

private:
    static constexpr float kSwing = 10;
    static constexpr float kSwingSeconds = 0.15f;
    static constexpr float kSlideAway = 500;

    MaintainType OwnStep() const override { return MaintainType::PryOffHorseHoof; }

    // The shorter list decides, so an index below this is valid in both.
    int Points() const { return static_cast<int>(std::min(mCrowbarSortTrans.size(), mHammerSortTrans.size())); }

    void OnExcute() override {
        ShowToolObjects(true);
        mCurSortIndex = 0;
        mPryOffHorseHoofHelpObj->SetActive(true);
        DecideBar();
        // The front of an empty list must not be read.
        if (Points() > 0)
            PointAt(mHammerSortTrans.front()->Position());
    }

    // With e at 30 the hammer turns to 40 and then to 20, where the strike follows. After the
    // second strike ButtonClick turns it back to 40, so a tap takes five turns of 0.15 seconds,
    // 0.75 in all.
    void Swing(const Sequence& sequence, float e) const {
        sequence.Append(TweenRotate(*mHammerTran, e + kSwing, kSwingSeconds))
            .Append(TweenRotate(*mHammerTran, e - kSwing, kSwingSeconds));
    }

    // A depth without a mark leaves the crowbar where it is, but the shake, the effect and the
    // sound still come. The effect is placed at the crowbar's first child, after the crowbar has
    // moved.
    void Strike(float strength, int depth) {
        TweenShake(*mHorseshoeCoverTran, 0.2f, strength, 50);
        if (depth >= 0 && depth < static_cast<int>(mCrowbarDepthtrans.size()))
            mCrowbarTran->SetPosition(mCrowbarDepthtrans[static_cast<size_t>(depth)]->Position());
        if (mCrowbarTran->ChildCount() > 0)
            mSkeletonG->GetNode().SetPosition(mCrowbarTran->Child(0).Position());
        PlayClip(mSkeletonG, "animation");
        AudioManager::PlaySound("Sound/baoyang_qiaodingzi.wav");
    }

    void Pried() {
        AddMood();
        // Raised before the next sequence is built, because its targets and its closing callback
        // read the new index.
        ++mCurSortIndex;
        if (mCurSortIndex < Points()) {
            const Node& crowbar = *mCrowbarSortTrans[static_cast<size_t>(mCurSortIndex)];
            const Node& hammer = *mHammerSortTrans[static_cast<size_t>(mCurSortIndex)];
            Sequence(*this)
                .Append(TweenMove(*mCrowbarTran, crowbar.Position(), 0.2f))
                .Join(TweenRotate(*mCrowbarTran, crowbar.Angle(), 0.2f))
                .Join(TweenScale(*mCrowbarTran, crowbar.Scale(), 0.2f))
                .Join(TweenMove(*mHammerTran, hammer.Position(), 0.2f))
                .Join(TweenRotate(*mHammerTran, hammer.Angle(), 0.2f))
                .Join(TweenScale(*mHammerTran, hammer.Scale(), 0.2f))
                .AppendCallback([this] {
                    PointAt(mHammerSortTrans[static_cast<size_t>(mCurSortIndex)]->Position());
                    // Called once the tools have arrived, not when they set off.
                    Ready();
                });
            return;
        }
        // Shoe, crowbar and hammer leave together, and the step completes after the slide.
        Sequence(*this)
            .Append(TweenMoveX(*mHorseshoeCoverTran, mHorseshoeCoverTran->Position().x - kSlideAway, 0.2f))
            .Join(TweenMoveX(*mCrowbarTran, mCrowbarTran->Position().x - kSlideAway, 0.2f))
            .Join(TweenMoveX(*mHammerTran, mHammerTran->Position().x - kSlideAway, 0.2f))
            .AppendCallback([this] {
                mPryOffHorseHoofHelpObj->SetActive(false);
                mXObj->SetActive(false);
                Complete();
            });
    }

    Ref<Node> mHorseshoeCoverTran, mCrowbarTran, mHammerTran;
    std::vector<Ref<Node>> mCrowbarSortTrans, mHammerSortTrans, mCrowbarDepthtrans;
    Ref<Animator> mSkeletonG;
    Ref<Node> mPryOffHorseHoofHelpObj, mXObj;
    int mCurSortIndex = 0;

    DESCRIBE(PryOffHorseHoof, CareTool, mHorseshoeCoverTran, mCrowbarTran, mHammerTran, mCrowbarSortTrans,
             mHammerSortTrans, mCrowbarDepthtrans, mSkeletonG, mPryOffHorseHoofHelpObj, mXObj, ButtonClick)
};

REGISTER_CLASS(PryOffHorseHoof)

} // namespace paddock
