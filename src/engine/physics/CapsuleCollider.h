#pragma once

#include "engine/scene/Component.h"

namespace paddock {

/// An upright capsule round its node, which a unit's body takes up: its radius is the unit's, and it is switched off
/// when the unit dies. It tells whether a point lies within it.
class CapsuleCollider final : public Component {
public:
    /// Only while enabled.
    bool Contains(Vec3 point) const;

    float radius = 0.5f;
    /// End to end, at least twice the radius.
    float height = 2;
    Vec3 center{};

    DESCRIBE(CapsuleCollider, Component, radius, height, center)
};

} // namespace paddock
