/*
 * Pulls the nails in a cycle that the animation drives. The tweezers travel to a nail and lock on,
 * a tap starts the pulling clip, and the clip's second tug calls back into the tool. From there
 * two sequences run side by side: the pulled nail drops away while the tweezers head for the next
 * one. Their timing matters, because the nail index moves on at the end of the drop and the next
 * tap relies on it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "ui/training/care/CareTool.h"

namespace paddock {

/// Drives the tweezers' animator. Its pulling clip calls `TakeTweezer` twice, once for each tug on the nail.
class TweezerAnimCtr final : public Component {
public:
    void LockAnim() { mAnimator->SetBool("ToLock", true); }
    void TakeAnim() { mAnimator->SetBool("ToTake", true); }

    void TakeTweezer() {
        ++mCount;
        AudioManager::PlaySound("Sound/baoyang_ningluosi.mp3");
        if (mCount < 2)
            return;
        // Reset before the callback, so the next pull again counts its tugs from zero.
        mCount = 0;
        mAnimator->SetBool("ToTake", false);
        if (mFinishedAction)
            mFinishedAction();
    }

    std::function<void()> mFinishedAction;

private:
    Ref<Animator> mAnimator;
    int mCount = 0;

    DESCRIBE(TweezerAnimCtr, Component, mAnimator, TakeTweezer)
};

/// Pulls the old shoe's nails one by one; the cover slides away once the last is out.
class Tweezers final : public CareTool {
public:
    void ButtonClick() {
        if (mNailIndex >= static_cast<int>(mNailTrans.size()) || !BeginAction())
            return;
        AnimCtr->TakeAnim();
        Node& nail = *mNailTrans[static_cast<size_t>(mNailIndex)];
        TweenMoveY(nail, nail.Position().y + 8, mSpeed).OwnedBy(*this);
    }

private:
    MaintainType OwnStep() const override { return MaintainType::Nail; }

    void OnExcute() override {
        ShowToolObjects(true);
        mTweezersTran->SetActive(true);
        mHelpClickObj->SetActive(true);
        // No tap began this first move, so the tool is marked busy by hand; MoveToPoint calls
        // Ready at its end.
        mBusy = true;
        DecideBar();
        MoveToPoint(0, 0);
    }

    /// The tweezers go to a nail, and wait for the tap once they have settled.
    void MoveToPoint(float delay, float readyAt) {
        if (mMoveIndex >= static_cast<int>(mMoveTrans.size()))
            return;
        const Vec3 point = mMoveTrans[static_cast<size_t>(mMoveIndex)]->Position();
        // Both arguments count from the call: the move starts at delay, and taps open at readyAt,
        // or on arrival if that is later. The opening call (0, 0) travels for 0.25 s and opens at
        // once.
        const float move = mMoveDuration * mSpeed;
        Sequence(*this)
            .AppendInterval(delay)
            .Append(TweenMove(*mTweezersTran, point, move))
            .AppendInterval(std::max(0.0f, readyAt - delay - move))
            .AppendCallback([this, point] {
                AnimCtr->LockAnim();
                AnimCtr->mFinishedAction = WhileAlive([this] { FinishedCallBack(); });
                PointAt(point);
                Ready();
            });
    }

    void FinishedCallBack() {
        AddMood();
        if (mNailIndex >= static_cast<int>(mNailTrans.size()))
            return;
        const Ref<Node> nail = mNailTrans[static_cast<size_t>(mNailIndex)];
        // The nail keeps its world pose when it changes parent, then drops to the fixed height
        // endValue. With the values set below, NailOut runs 0.1 + 0.5 = 0.6 s after the pull.
        Sequence(*this)
            .AppendInterval(mSpeed * 0.2f)
            .AppendCallback([this, nail] { nail->SetParent(mNailParentTran, Node::Keep::WorldPose); })
            .Append(TweenMoveY(*nail, endValue, mDownDuration * mSpeed))
            .AppendCallback([this, nail] { NailOut(*nail); });
        // Here mNailIndex still names the nail just pulled, as NailOut counts it up later.
        const bool another = mMoveIndex + 1 < static_cast<int>(mMoveTrans.size()) &&
                             mNailIndex + 1 < static_cast<int>(mNailTrans.size());
        if (another) {
            ++mMoveIndex;
            // With the values set below this is (0.6, 1.2): wait 0.6 s, travel 0.25 s, rest 0.35
            // s. Taps must open after NailOut has run at 0.6 s, or the next tap would take the old
            // nail again.
            MoveToPoint(mDownDuration * 0.5f + 0.1f, mMoveDuration + mDownDuration * 0.5f + 0.2f);
        }
    }

    void NailOut(Node& nail) {
        nail.SetActive(false);
        if (++mNailIndex < static_cast<int>(mNailTrans.size()))
            return;
        TweenLocalMoveX(*mAllHorseProtectedTran, 720, mHDuration * mSpeed).OwnedBy(*this).OnComplete(WhileAlive([this] {
            Complete();
            mFirstObj->SetActive(false);
            mHelpClickObj->SetActive(false);
        }));
    }

    Ref<Node> mTweezersTran;
    std::vector<Ref<Node>> mMoveTrans, mNailTrans;
    Ref<Node> mNailParentTran, mAllHorseProtectedTran, mFirstObj, mHelpClickObj;
    Ref<TweezerAnimCtr> AnimCtr;
    int mMoveIndex = 0;
    int mNailIndex = 0;
    // A factor on durations, so a smaller value makes the moves quicker. The delays passed to
    // MoveToPoint aren't scaled by it.
    float mSpeed = 0.5f;
    float mHDuration = 1.2f;
    float mDownDuration = 1.0f;
    float mMoveDuration = 0.5f;
    float endValue = -640;

    DESCRIBE(Tweezers, CareTool, mTweezersTran, mMoveTrans, mNailTrans, mNailParentTran, mAllHorseProtectedTran,
             mFirstObj, mHelpClickObj, AnimCtr, mSpeed, mHDuration, mDownDuration, mMoveDuration, endValue, ButtonClick)
};

REGISTER_CLASS(TweezerAnimCtr)
REGISTER_CLASS(Tweezers)

} // namespace paddock
