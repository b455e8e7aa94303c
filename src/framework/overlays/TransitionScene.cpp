/*
 * Both ways of uncovering begin with `ShowMask` and keep their tween in `mTween`, so a new
 * operation can stop the old one. After `ShowMask` alone, the cover stays up until one of them is
 * called.
 */
#include "framework/overlays/TransitionScene.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace paddock {

REGISTER_CLASS(TransitionScene)

namespace {

constexpr Vec2 kWideOpen{3000, 3000};
constexpr float kOpeningSeconds = 0.8f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void TransitionScene::ShowMask() {
    // Must come first: a tween left running would go on changing the new cover and hide it on
    // completion.
    Clear();
    mImage->SetAlpha(1);
    mCutTranf->SetActive(true);
    mCutTranf->SetSize({0, 0});
}

void TransitionScene::DoMaskOut(std::function<void()> callBack) {
    ShowMask();
    mTween = TweenSize(*mCutTranf, kWideOpen, kOpeningSeconds).SetEase(Ease::InQuint).OnComplete([this, callBack] {
        // The cover is put away before the callback runs, so the callback finds `IsUp` false and
        // may start another transition.
        mImage->SetAlpha(0);
        mCutTranf->SetSize({0, 0});
        mCutTranf->SetActive(false);
        if (callBack)
            callBack();
    });
}

void TransitionScene::DoFadeOut() {
    ShowMask();
    mTween = TweenFade(*mImage, 0, kFadeSeconds).OnComplete([this] { mCutTranf->SetActive(false); });
}

} // namespace paddock
