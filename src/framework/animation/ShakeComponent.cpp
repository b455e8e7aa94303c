#include "framework/animation/ShakeComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"

namespace paddock {

REGISTER_CLASS(ShakeComponent)

namespace {

/// A shake that dies down loses this much of its time's worth in every frame, however long the frame is.
constexpr float kDecaySecondsPerFrame = 0.02f;

} // namespace

void ShakeComponent::Start() {
    mInitPos = GetNode().LocalPosition();
    mShakeAmount = shakeAmount;
    MessageManager::Instance().AddListener(Constant::MSG_SHAKE_SCREEN, this);
}

void ShakeComponent::Update() {
    if (!mIsRun)
        return;
    const Vec3 axes(isHorizontal, isVertical, 0);
    GetNode().SetLocalPosition(mInitPos + Random::Get().InsideUnitSphere() * mShakeAmount * axes);
    mRunTime += DeltaTime();
    if (isAmountLess)
        mShakeAmount -= kDecaySecondsPerFrame / shakeTime * shakeAmount;
    if (mRunTime >= shakeTime)
        InitFunc();
}

void ShakeComponent::InitFunc() {
    mIsRun = false;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    GetNode().SetLocalPosition(mInitPos);
}

} // namespace paddock
