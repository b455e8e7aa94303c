/*
 * Tests a point against an upright capsule by measuring to the nearest point of its spine.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(CapsuleCollider)

bool CapsuleCollider::Contains(Vec3 point) const {
    if (!IsEnabled())
        return false;
    const Vec3 middle = GetNode().Position() + center;
    // Half the spine's length without the round ends: height 2 and radius 0.5 give 0.5. A height
    // below twice the radius gives 0, so the capsule becomes a sphere and clamp's bounds stay in
    // order.
    const float reach = std::max(height * 0.5f - radius, 0.0f);
    // The nearest point on the capsule's upright spine.
    const Vec3 spine{middle.x, std::clamp(point.y, middle.y - reach, middle.y + reach), middle.z};
    const Vec3 apart = point - spine;
    return glm::dot(apart, apart) <= radius * radius;
}

} // namespace paddock
