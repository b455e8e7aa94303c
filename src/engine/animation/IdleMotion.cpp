/*
 * Drives bob, swell and sway from one sine wave and spin separately, so moving the wave to 0 takes
 * back the first three but not the spin.
 */
#include "engine/animation/IdleMotion.h"

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(IdleMotion)

void IdleMotion::Update() {
    mPhase = std::fmod(mPhase + DeltaTime() / std::max(mPeriod, Clock::kFrameSeconds), 1.0f);
    MoveTo(std::sin(2 * std::numbers::pi_v<float> * mPhase));
    if (mSpin != 0)
        GetNode().SetAngle(std::fmod(GetNode().Angle() + mSpin * DeltaTime(), 360.0f));
}

// Only the change is applied, so code and tweens remain free to place the node.
void IdleMotion::MoveTo(float wave) {
    Node& node = GetNode();
    const float before = std::exchange(mWave, wave);
    if (mBob != Vec2{})
        node.SetOffset(node.Offset() + mBob * (wave - before));
    // With a swell of 0.1, going from wave 0 to 1 multiplies by 1.1, and going back divides by
    // 1.1.
    if (mSwell != 0)
        node.SetScale(node.Scale() * ((1 + mSwell * wave) / (1 + mSwell * before)));
    if (mSway != 0)
        node.SetAngle(node.Angle() + mSway * (wave - before));
}

} // namespace paddock
