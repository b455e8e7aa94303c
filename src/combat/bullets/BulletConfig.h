#pragma once

#include <memory>
#include <string>

#include "combat/helpers/ToggleClass.h"
#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace paddock::inline Velmo::Combat {

class BuffDataObject;
class EffectConfig;
class EventData;

/// How a bullet looks and flies.
class BulletConfig : public ToggleClass {
public:
    /// The address of the bullet's template.
    std::string mBulletRes;
    float mScale = 1;
    float mBulletCurvature = 0;
    /// World units a second.
    float mBulletSpeed = 4;
    /// Follows its target unit.
    bool mBulletAutoAim = true;

    DESCRIBE(BulletConfig, ToggleClass, mBulletRes, mScale, mBulletCurvature, mBulletSpeed, mBulletAutoAim)
};

/// Where something is made, relative to its maker.
struct CreateConfig {
    float mOffsetAngel = 0;
    Vec3 mOffset{};
    float mDelayTime = 0;

    DESCRIBE(CreateConfig, void, mOffsetAngel, mOffset, mDelayTime)
};

/// A standing hit volume's look, the buff it lays and the lists run as units enter and leave it.
class ColliderConfig {
public:
    ColliderConfig();

    std::shared_ptr<EffectConfig> mColliderEffect;
    std::shared_ptr<const BuffDataObject> mBuffData;
    std::shared_ptr<EffectConfig> mAttackedUnitEffect;
    std::shared_ptr<EventData> mEventDataEnter;
    std::shared_ptr<EventData> mEventDataExit;

    DESCRIBE(ColliderConfig, void, mColliderEffect, mBuffData, mAttackedUnitEffect, mEventDataEnter, mEventDataExit)
};

} // namespace paddock::inline Velmo::Combat
