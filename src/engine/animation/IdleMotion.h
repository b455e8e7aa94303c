#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace paddock {

/// Keeps a node gently moving about wherever it has been put: what waits for a tap bobs, swells, sways or spins.
class IdleMotion final : public Component {
private:
    void Update() override;
    void OnDisable() override { MoveTo(0); }
    void MoveTo(float wave);

    Vec2 mBob{};       ///< How far it goes each way.
    float mSwell = 0;  ///< The share by which it grows and shrinks; below 1.
    float mSway = 0;   ///< Degrees each way.
    float mSpin = 0;   ///< Degrees a second.
    float mPeriod = 1; ///< Seconds there and back.
    float mPhase = 0;  ///< The share of the period that has gone by.

    float mWave = 0;

    DESCRIBE(IdleMotion, Component, mBob, mSwell, mSway, mSpin, mPeriod, mPhase)
};

} // namespace paddock
