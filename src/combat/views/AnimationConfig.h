#pragma once

#include <vector>

#include "combat/executions/Finders.h"
#include "combat/units/UnitView.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace paddock::inline Velmo::Combat {

/// What a unit's model says of itself: its radius, its attachment points, its default attack and release, and how
/// long its animations last with their key moments.
class AnimationConfig final : public paddock::Component {
public:
    struct ModelPoint {
        ViewPointType mViewPointType = ViewPointType::Root;
        Ref<Node> mPointObject;

        DESCRIBE(ModelPoint, void, mViewPointType, mPointObject)
    };

    struct AnimationTime {
        AnimationType mAnimationType = AnimationType::None;
        float mTotalTime = 0;
        float mKeyPointTime = 0;

        float mKeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }

        DESCRIBE(AnimationTime, void, mAnimationType, mTotalTime, mKeyPointTime)
    };

    /// The first point of that kind; the model itself when there is none.
    Node* GetModelPoint(ViewPointType point) const;
    const AnimationTime* GetAnimationTimeConfig(AnimationType type) const;
    /// The defaults become the model's own attack and release.
    AnimationType ConvertAnimationType(AnimationType type) const;
    /// 1 for an animation that is not listed.
    float GetAnimTotalTime(AnimationType type) const;
    float GetAnimKeyPointTime(AnimationType type) const;
    float GetAnimKeyPointLeftTime(AnimationType type) const;

    /// At scale 1, within 0.01 and 10.
    float mModeRadius = 0.5f;
    std::vector<ModelPoint> mModelPoints;
    AnimationType mDefaultAttack = AnimationType::Attack;
    AnimationType mDefaultRelease = AnimationType::Release;
    std::vector<AnimationTime> mAnimationTimes;

    DESCRIBE(AnimationConfig, paddock::Component, mModeRadius, mModelPoints, mDefaultAttack, mDefaultRelease,
             mAnimationTimes)
};

} // namespace paddock::inline Velmo::Combat
