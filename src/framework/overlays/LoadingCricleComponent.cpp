/*
 * Switches on the overlay's root at once and its spinner either with it or after a delay. The
 * root's active state is the record of whether the overlay is up, and both adding and removing
 * test it first.
 */
#include "framework/overlays/LoadingCricleComponent.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(LoadingCricleComponent)

namespace {

constexpr int kHalfTurns = 100;
constexpr float kSecondsPerHalfTurn = 1;

} // namespace

void LoadingCricleComponent::AddLoadingCricle(float delay) {
    if (IsUp())
        return;
    rootNode->SetActive(true);
    if (delay > 0)
        mPendingShow = After(delay, [this] { Show(); });
    else
        Show();
}

void LoadingCricleComponent::RemoveLoadingCricle() {
    if (!IsUp())
        return;
    Hide();
    rootNode->SetActive(false);
}

void LoadingCricleComponent::Show() {
    cricle->Parent()->SetActive(true);
    // Eases within each half turn, so the spinner keeps slowing and speeding up. At 2.5 half
    // turns, the fraction 0.5 eases to 0.75, which gives 180 * 2.75 = 495 degrees.
    const auto turn = [this](float halfTurns) {
        const float whole = std::floor(halfTurns);
        cricle->SetAngle(180 * (whole + Eased(Ease::OutQuad, halfTurns - whole)));
    };
    TweenValue(*cricle, 0.0f, float{kHalfTurns}, kHalfTurns * kSecondsPerHalfTurn, turn).SetEase(Ease::Linear);
}

void LoadingCricleComponent::Hide() {
    // Without this, a delayed `Show` could still start the spinner after the overlay was removed.
    mPendingShow.Stop();
    CompleteTweens(*cricle);
    cricle->Parent()->SetActive(false);
}

} // namespace paddock
