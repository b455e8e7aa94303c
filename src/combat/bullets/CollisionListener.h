#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "framework/CustomBehaviour.h"

namespace paddock {
class TriggerBox;
class TriggerVolume;
} // namespace paddock

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// Turns the engine's contacts on the physics part of a bullet or collider into unit and wall events. A unit is what
/// carries a unit view; anything else is a wall, known by its node's name.
class CollisionListener : public CustomBehaviour {
public:
    void OnCollisionUnitEnterInvoke(UnitEntity* unit, Vec3 point) { OnCollisionUnitEnter.Emit(unit, point); }
    void OnCollisionUnitExitInvoke(UnitEntity* unit) { OnCollisionUnitExit.Emit(unit); }
    void OnCollisionWallInvoke(const std::string& tag, Vec3 point) { OnCollisionWall.Emit(tag, point); }

    Signal<UnitEntity*, Vec3> OnCollisionUnitEnter;
    Signal<UnitEntity*> OnCollisionUnitExit;
    Signal<const std::string&, Vec3> OnCollisionWall;

protected:
    /// A contact began with the object at `other`, at that point.
    void Entered(const Node& other, Vec3 point);
    void Left(const Node& other);

    DESCRIBE(CollisionListener, CustomBehaviour)
};

/// Listens to the trigger volume on its own object in the three-dimensional world.
class CollisionListener3D final : public CollisionListener {
protected:
    void Start() override;

    DESCRIBE(CollisionListener3D, CollisionListener)
};

/// Listens to the trigger box on its own object on the flat plane.
class CollisionListener2D final : public CollisionListener {
protected:
    void Start() override;

    DESCRIBE(CollisionListener2D, CollisionListener)
};

} // namespace paddock::inline Velmo::Combat
