#pragma once

#include <string_view>

#include "combat/executions/Finders.h"
#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace paddock {
class Node;
class NavMeshAgent;
} // namespace paddock

namespace paddock::inline Velmo::Combat {

/// The animations a unit plays. The two defaults stand for its model's own attack and release; the rest name states
/// of its animator.
enum class AnimationType {
    None = 0,
    DefaultAttack = 1,
    DefaultRelease = 2,
    Idle = 3,
    Attack = 4,
    Move = 5,
    Dead = 6,
    Release = 7,
    Release2 = 8,
    Release3 = 9,
    Release4 = 10,
    Release5 = 11,
    Release6 = 12,
    Release7 = 13,
};
DESCRIBE_ENUM(AnimationType, None, DefaultAttack, DefaultRelease, Idle, Attack, Move, Dead, Release, Release2, Release3,
              Release4, Release5, Release6, Release7)

/// The visible side of a unit, as its components reach it: they place, turn, animate, show and hide the unit only
/// through these. A view in the scene implements them; a unit without a view stands at the origin.
class UnitView {
public:
    virtual ~UnitView() = default;

    virtual void SetPosition(Vec3 position) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void MovePosition(Vec3 position) { SetPosition(position); }
    /// Degrees about the up axis.
    virtual void SetRotation(float degrees) = 0;
    /// In [0, 360).
    virtual float GetRotation() const = 0;
    virtual float GetRaduis() const { return 1; }
    /// Asks the view to set `*stale` whenever its place or size may change other than through `SetPosition` or
    /// `SetRotation`, so that its unit can keep a copy of them; null stops it. A view that cannot answers false, and
    /// its unit then asks it every time.
    virtual bool WatchPlace(bool* /*stale*/) { return false; }
    /// The scene object at an attachment point; null without a scene.
    virtual Node* GetPointObject(ViewPointType) { return nullptr; }
    /// Replaces the model with a new one from a template, at a scale.
    virtual void UpdateMode(std::string_view /*modelTemplate*/, float /*scale*/) {}
    virtual NavMeshAgent* GetNavMeshAgent() { return nullptr; }
    virtual void PlayAnimation(AnimationType, float /*speed*/) {}
    virtual void SetAnimationSpeed(float) {}
    virtual float GetAnimTotalTime(AnimationType) const { return 0; }
    virtual float GetAnimKeyPointTime(AnimationType) const { return 0; }
    virtual float GetAnimKeyPointLeftTime(AnimationType) const { return 0; }
    virtual void OnHited() {}
    virtual void OnDead() {}
    virtual void OnDelete() {}
    virtual void SetVisiable(bool) {}
    /// The unit has gone: the view's scene object goes too, if it is still there.
    virtual void DestroyViewObject() {}
};

} // namespace paddock::inline Velmo::Combat
