/*
 * Animates a dialog's opening and closing by tweening the backdrop's alpha and the panel's scale.
 * DialogOut puts up the loading circle as a block, and Unblock takes it down, normally when a
 * tween completes. Code that kills the tweens early has to take down the block itself, as DialogIn
 * and OnDestroy do.
 */
#include "framework/dialogs/DialogActionComponent.h"

#include "engine/platform/ScreenSetup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/SafeAreaFitter.h"

namespace paddock {

REGISTER_CLASS(DialogActionComponent)

namespace {

constexpr float kBackdropAlpha = 0.65f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOpeningScale = 0.4f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kClosingSpinnerDelay = 2;
constexpr float kBackdropBelowCutOut = 50;
constexpr float kBackdropAboveCutOut = 70;

} // namespace

void DialogActionComponent::Start() {
    if (mMaskImage && ScreenSetup::Instance().HasCutOut())
        MoveEdges(mMaskImage->GetNode(), -kBackdropBelowCutOut, kBackdropAboveCutOut);
    // A dialog can be closed before its Start has run; opening it here would undo the closing.
    if (!mHasClosed)
        DialogIn();
}

void DialogActionComponent::OnDestroy() {
    ClearTween();
    if (mIsBlocking)
        Unblock();
}

void DialogActionComponent::DialogIn() {
    mHasClosed = false;
    ClearTween();
    if (mIsBlocking)
        Unblock();
    if (mMaskImage) {
        mMaskImage->SetColor({0, 0, 0, 0});
        mDOFade = TweenFade(*mMaskImage, kBackdropAlpha, kFadeSeconds);
    }
    if (mActionNode) {
        // The panel grows from 0.4 and overshoots its full size a little before it settles.
        mActionNode->SetScale(kOpeningScale);
        mDOScale = TweenScale(*mActionNode, 1.0f, kScaleSeconds).SetEase(Ease::OutBack);
    }
}

void DialogActionComponent::DialogOut(std::function<void()> cb) {
    mHasClosed = true;
    mIsBlocking = true;
    DialogManager::AddLoadingCricle(kClosingSpinnerDelay);
    ClearTween();

    // The callback hangs on the backdrop's fade of 0.3 s if there is one, else on the panel's 0.2
    // s; with neither it runs at once.
    const auto finish = [this, cb = std::move(cb)] {
        if (cb)
            cb();
        Unblock();
    };
    if (mMaskImage)
        mDOFade = TweenFade(*mMaskImage, 0, kFadeSeconds).OnComplete(finish);
    if (mActionNode) {
        mDOScale = TweenScale(*mActionNode, 0.0f, kScaleSeconds).SetEase(Ease::InBack);
        if (mMaskImage)
            mDOScale.OnComplete([this] { Unblock(); });
        else
            mDOScale.OnComplete(finish);
    }
    if (!mMaskImage && !mActionNode)
        finish();
}

void DialogActionComponent::ClearTween() {
    mDOFade.Kill();
    mDOScale.Kill();
}

void DialogActionComponent::Unblock() {
    mIsBlocking = false;
    DialogManager::RemoveLoadingCricle();
}

} // namespace paddock
