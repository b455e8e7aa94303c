/*
 * Plays the nailing step, from the shoe sliding in to the last nail. A click calls PlayAnim, and
 * the strike's clip then calls AnimEnd at each blow. AnimEnd reports back through two callbacks:
 * SetTrailPos sinks the nail at each blow, and CallBack follows the second one. CallBack adds the
 * mood, moves on to the next nail and either waits for another click or completes the step.
 * OnExcute sets both callbacks just before it first allows input.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"

namespace paddock {

/// The hammer's strike, whose clip calls `AnimEnd` at each of the two blows a nail takes.
class HammerEffect final : public Component {
public:
    void PlayAnim(int nail) {
        mIsPlay = false;
        mAnimator->SetBool("IsDown", true);
        // An index without a matching position leaves the effect where it was.
        if (nail >= 0 && nail < static_cast<int>(mEffectTrans.size()))
            mEffect->GetNode().SetPosition(mEffectTrans[static_cast<size_t>(nail)]->Position());
    }

    void AnimEnd() {
        PlayClip(mEffect, "animation");
        // After the second blow mIsPlay mutes the sound until PlayAnim starts the next strike.
        if (mCount <= 2 && !mIsPlay)
            AudioManager::PlaySound("Sound/baoyang_qiaodingzi.wav");
        ++mCount;
        // Called before the count is checked, so the second blow sinks the nail as well.
        if (mSetTrailPos)
            mSetTrailPos();
        // The first blow brings the count to 1 and returns here. The second brings it to 2 and
        // ends the strike.
        if (mCount < 2)
            return;
        mIsPlay = true;
        mCount = 0;
        mAnimator->SetBool("IsDown", false);
        After(0.1f, [this] {
            if (mFinishedCallBack)
                mFinishedCallBack();
        });
    }

    std::function<void()> mFinishedCallBack, mSetTrailPos;

private:
    Ref<Animator> mEffect;
    std::vector<Ref<Node>> mEffectTrans;
    Ref<Animator> mAnimator;
    int mCount = 0;
    bool mIsPlay = false;

    DESCRIBE(HammerEffect, Component, mEffect, mEffectTrans, mAnimator, AnimEnd)
};

/// Nails the new shoe on: it slides in, and each nail takes two blows of the hammer.
class Hammer final : public CareTool {
public:
    void ButtonClick() {
        // The hammer stands over the nail that is to be struck; the two indexes move on together.
        if (mNikeIndex >= Nails() || mHammerPosIndex != mClickIndex || !BeginAction())
            return;
        mHammer->SetActive(true);
        mHammerEffect->PlayAnim(mClickIndex);
    }

    /// A blow drives the nail half of the way that is left.
    void SetTrailPos() {
        if (mNikeIndex >= Nails())
            return;
        Node& nail = *mNikeTrans[static_cast<size_t>(mNikeIndex)];
        const float driven = mNikeDownPosY[static_cast<size_t>(mNikeIndex)];
        const Vec3 at = nail.LocalPosition();
        // From y 10 with a driven height of 2, the first blow leaves the nail at 6 and the second
        // at 4, so two blows cover three quarters of the way.
        nail.SetLocalPosition({at.x, at.y + (driven - at.y) * 0.5f, at.z});
    }

private:
    MaintainType OwnStep() const override { return MaintainType::Hammer; }

    int Nails() const {
        // The shortest list decides, so an index from 0 up to this count is valid in all three.
        return static_cast<int>(std::min({mNikeTrans.size(), mNikeDownPosY.size(), mHammerPosTrans.size()}));
    }

    // Replaces the base behaviour, so registering does not hide this tool's objects.
    void OnRegist() override {}

    void OnExcute() override {
        mContentTran->SetActive(true);
        mHelpObj->SetActive(true);
        // Excute has just cleared this flag. Setting it again refuses clicks until Ready is called
        // at the end of the sequence.
        mBusy = true;
        mClickIndex = 0;
        DecideBar();
        // mSpeed multiplies the durations, so a larger value is slower. With the defaults the
        // slide takes 0.6 seconds, the pause 0.1 and the hammer's move 0.4, and input opens after
        // about 1.1 seconds.
        const float slide = mContentDuration * mSpeed;
        Sequence(*this)
            .Append(TweenLocalMoveX(*mContentTran, 0, slide).SetEase(Ease::Linear))
            .AppendInterval(0.1f)
            .AppendCallback([this] { MoveHammerToNail(); })
            .AppendInterval(mHamemerMoveDuration * mSpeed)
            .AppendCallback([this] {
                mHammerEffect->mFinishedCallBack = WhileAlive([this] { CallBack(); });
                mHammerEffect->mSetTrailPos = WhileAlive([this] { SetTrailPos(); });
                Ready();
                PointAtNail();
            });
    }

    void MoveHammerToNail() {
        if (mHammerPosIndex < Nails())
            TweenMove(*mHammer, mHammerPosTrans[static_cast<size_t>(mHammerPosIndex)]->Position(),
                      mHamemerMoveDuration * mSpeed)
                .OwnedBy(*this);
    }

    void PointAtNail() const {
        if (mHammerPosIndex < Nails())
            PointAt(mHammerPosTrans[static_cast<size_t>(mHammerPosIndex)]->Position());
    }

    void CallBack() {
        AddMood();
        // The tool stays busy during this wait, so no click can arrive while the indexes change.
        After(0.2f, [this] {
            mHammer->SetActive(false);
            ++mNikeIndex;
            ++mHammerPosIndex;
            ++mClickIndex;
            if (mHammerPosIndex < Nails()) {
                Ready();
                // The hammer was hidden above, so it jumps to the next nail unseen and appears at
                // the next click.
                mHammer->SetPosition(mHammerPosTrans[static_cast<size_t>(mHammerPosIndex)]->Position());
                PointAtNail();
                return;
            }
            mHelpObj->SetActive(false);
            Complete();
        });
    }

    Ref<Node> mContentTran, mHammer;
    std::vector<Ref<Node>> mHammerPosTrans, mNikeTrans;
    std::vector<float> mNikeDownPosY;
    Ref<HammerEffect> mHammerEffect;
    Ref<Node> mHelpObj;
    // The nail that sinks, the place of the hammer and the nail given to the effect. CallBack
    // raises all three together, and ButtonClick refuses a strike when the last two differ.
    int mNikeIndex = 0;
    int mHammerPosIndex = 0;
    int mClickIndex = 0;
    float mSpeed = 0.5f;
    float mContentDuration = 1.2f;
    float mHamemerMoveDuration = 0.8f;

    DESCRIBE(Hammer, CareTool, mContentTran, mHammer, mHammerPosTrans, mNikeTrans, mNikeDownPosY, mHammerEffect,
             mHelpObj, mSpeed, mContentDuration, mHamemerMoveDuration, ButtonClick)
};

REGISTER_CLASS(HammerEffect)
REGISTER_CLASS(Hammer)

} // namespace paddock
