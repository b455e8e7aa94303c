#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/units/UnitTypes.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace paddock::inline Velmo::Combat {

class BulletConfig;
class UnitEntity;

/// A flying hit volume: the behaviour on a bullet's object, driven each frame towards its target point or unit once
/// launched. It reports the units of the affected teams it touches, and its arrival.
class BulletBase : public CustomBehaviour {
public:
    /// The start position is placed by whoever made the object.
    void InitBullet(std::shared_ptr<const BulletConfig> config, Vec3 startPosition, UnitEntity* creator,
                    UnitEntity* target, Vec3 targetPosition, GroupType affectGroupType);
    /// Launches the bullet; a second launch changes nothing.
    void Emit() { mIsEmited = true; }

    /// With the target and the target point when it arrives, or with no unit and where it is when it meets a wall.
    std::function<void(UnitEntity*, Vec3)> OnCompleted;
    std::function<void(UnitEntity*, Vec3)> OnCollisionUnit;

    UnitEntity* mCreatorUnit = nullptr;
    UnitEntity* mTargetUnit = nullptr;
    Vec3 mTargetPosition{};
    std::shared_ptr<const BulletConfig> mBulletConfig;
    GroupType mAffectGroupType = GroupType::None;
    /// Keeps the bullet turned towards its target.
    bool mIsDirection = true;
    bool mIsEmited = false;

protected:
    void FrameTick() override;
    virtual void UpdateBullet() {}
    virtual void Arrived();
    virtual void OnCollisionUnitEnter(UnitEntity* unit, Vec3 point);
    virtual void OnCollisionWall(const std::string& tag, Vec3 point);
    virtual void UpdateDirection();

    /// How far the bullet flies this frame.
    float Step() const;
    /// Hears the collision listeners on this object and below it.
    void ListenForContacts();
    /// Puts the bullet on its target point and reports the arrival.
    void Land();

    DESCRIBE(BulletBase, CustomBehaviour, mIsDirection)
};

/// Flies straight at its target point, following the target unit if it aims.
class BulletNormal final : public BulletBase {
protected:
    void UpdateBullet() override;

    DESCRIBE(BulletNormal, BulletBase)
};

/// Flies straight at its target point and reports what it touches on the way.
class BulletCollider final : public BulletBase {
protected:
    void Start() override { ListenForContacts(); }
    void UpdateBullet() override;

    DESCRIBE(BulletCollider, BulletBase)
};

/// Turns towards its target at a limited rate and flies along its heading, as far as its longest flight.
class BulletInertialTracking final : public BulletBase {
public:
    /// Degrees a second.
    float mAngelSpeed = 100;
    float mMaxDestance = 20;
    float mMoveLength = 0;

protected:
    void Start() override { ListenForContacts(); }
    void UpdateBullet() override;

    DESCRIBE(BulletInertialTracking, BulletBase, mAngelSpeed, mMaxDestance)
};

} // namespace paddock::inline Velmo::Combat
