/*
 * Rolls the shown number towards a target frame by frame. SetNumber stores the target and times
 * the roll; Update eases the value and snaps it when close.
 */
#include "framework/widgets/NumberComponent.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace paddock {

REGISTER_CLASS(NumberComponent)

namespace {

constexpr float kUnitsPerSecond = 1000;
constexpr float kNearEnough = 0.1f;

} // namespace

void NumberComponent::SetNumber(int number) {
    _number = number;
    UpdateSpeed();
}

void NumberComponent::UpdateSpeed() {
    // From 500 to 2500 at mSpeed 1 this is 2000 / 1000 / 1 = 2 seconds; mSpeed 2 halves it.
    mTime = std::abs(static_cast<float>(_number) - mCurNumber) / kUnitsPerSecond / mSpeed;
    mCurSpeed = 0;
}

void NumberComponent::ForceSetNumber(int number) {
    _number = number;
    mCurNumber = static_cast<float>(number);
    ShowValue(number);
}

void NumberComponent::Update() {
    const auto target = static_cast<float>(_number);
    if (mCurNumber == target)
        return;
    mCurNumber = SmoothDamp(mCurNumber, target, mCurSpeed, mTime, DeltaTime());
    // Snapping makes both values equal, so the test above ends the roll.
    if (std::abs(target - mCurNumber) < kNearEnough)
        ForceSetNumber(_number);
    else
        ShowValue(ToInt(mCurNumber));
}

void NumberComponent::ShowValue(int value) const {
    GetNode().Get<Text>()->SetNumber(value);
}

} // namespace paddock
