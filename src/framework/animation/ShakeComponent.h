#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/MessageManager.h"

namespace paddock {

/// Jitters its node about the place where it started, for a moment, whenever the bus says that the screen shakes.
class ShakeComponent final : public Component, public IMessageHandler {
public:
    /// A shake that is running just goes on.
    void RunShake() { mIsRun = true; }
    void MessageCallbackHandler(std::string_view, const Value&) override { RunShake(); }

    /// Ends the shake and puts the node back.
    void InitFunc();

private:
    void Start() override;
    void Update() override;

    float shakeTime = 0.3f;
    bool isHorizontal = true;
    bool isVertical = true;
    float shakeAmount = 0.7f;

    /// The shake dies down as it goes.
    bool isAmountLess = false;

    bool mIsRun = false;
    float mRunTime = 0;
    float mShakeAmount = 0;
    Vec3 mInitPos{};

    DESCRIBE(ShakeComponent, Component, shakeTime, isHorizontal, isVertical, shakeAmount, isAmountLess, RunShake)
};

} // namespace paddock
