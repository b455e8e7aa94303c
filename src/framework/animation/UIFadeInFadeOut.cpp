/*
 * Moves a group's alpha towards a target in fixed steps of 0.02 s, so that a fade does not depend
 * on the frame rate. FadeTo sets up the fade, Update counts out the steps and Step ends it.
 */
#include "framework/animation/UIFadeInFadeOut.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

namespace paddock {

REGISTER_CLASS(UIFadeInFadeOut)

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kNearEnough = 0.01f;

} // namespace

void UIFadeInFadeOut::FadeTo(float alpha, std::function<void()> action) {
    canvasGroup = &GetNode().GetOrAdd<Group>();
    targetAlpha = alpha;
    canvasGroup->SetAlpha(1 - alpha);
    GetNode().SetActive(true);
    canvasGroup->SetTakesInput(alpha > 0);
    callBack = std::move(action);
    isUpdate = true;
    mUnsteppedTime = 0;
}

void UIFadeInFadeOut::Update() {
    for (mUnsteppedTime += DeltaTime(); isUpdate && canvasGroup && mUnsteppedTime >= kStepSeconds;) {
        mUnsteppedTime -= kStepSeconds;
        Step();
    }
}

void UIFadeInFadeOut::Step() {
    // At speed 2 a step closes 4% of the gap, so a full fade takes 113 steps, about 2.3 s.
    canvasGroup->SetAlpha(Lerp(canvasGroup->Alpha(), targetAlpha, Clamp01(alphaSpeed * kStepSeconds)));
    if (std::abs(targetAlpha - canvasGroup->Alpha()) > kNearEnough)
        return;
    canvasGroup->SetAlpha(targetAlpha);
    isUpdate = false;
    // The callback is taken out first, so that the action may start another fade with its own.
    // targetAlpha is read only afterwards, so a fade in begun there keeps the node shown.
    if (const std::function<void()> action = std::exchange(callBack, nullptr))
        action();
    if (targetAlpha == 0)
        GetNode().SetActive(false);
}

} // namespace paddock
