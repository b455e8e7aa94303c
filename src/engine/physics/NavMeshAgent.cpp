/*
 * Moves a node straight across the ground plane towards a stored destination, leaving its height
 * alone. SetDestination only records the goal; Update takes the steps, and arriving clears the
 * flag that RemainingDistance reads.
 */
#include "engine/physics/NavMeshAgent.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(NavMeshAgent)

namespace {

Vec3 GroundOffset(Vec3 from, Vec3 to) {
    return {to.x - from.x, 0, to.z - from.z};
}

} // namespace

void NavMeshAgent::SetDestination(Vec3 destination) {
    mDestination = destination;
    mHasDestination = true;
}

float NavMeshAgent::RemainingDistance() const {
    return mHasDestination ? glm::length(GroundOffset(GetNode().Position(), mDestination)) : 0;
}

void NavMeshAgent::Update() {
    mVelocity = {};
    if (!mHasDestination || isStopped)
        return;
    Node& node = GetNode();
    const Vec3 offset = GroundOffset(node.Position(), mDestination);
    const float left = glm::length(offset);
    const float step = speed * DeltaTime();
    // With a speed of zero or more this also catches a distance of 0, which the divisions by left
    // below could not take.
    if (left <= step) {
        // Arrived: exactly there, with nothing left to go.
        node.SetPosition({mDestination.x, node.Position().y, mDestination.z});
        mHasDestination = false;
        // The last step may be shorter than a full one, so the velocity comes from the ground
        // really covered. A frame of no length leaves it zero.
        if (DeltaTime() > 0)
            mVelocity = offset / DeltaTime();
        return;
    }
    mVelocity = offset / left * speed;
    node.SetPosition(node.Position() + offset / left * step);
}

} // namespace paddock
