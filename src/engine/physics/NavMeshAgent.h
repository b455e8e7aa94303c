#pragma once

#include "engine/scene/Component.h"

namespace paddock {

/// Walks its node to a destination on the ground plane (x and z) in a straight line, at its speed, each frame. There
/// is no mesh: the way is always open, so a path is never pending.
class NavMeshAgent final : public Component {
public:
    /// Sets off towards a point; its height is ignored.
    void SetDestination(Vec3 destination);
    Vec3 Destination() const { return mDestination; }

    /// What the last frame's step was, in units per second; zero while standing.
    Vec3 Velocity() const { return mVelocity; }
    bool PathPending() const { return false; }
    /// Along the ground plane; exactly 0 once it has arrived, or before it has been sent anywhere.
    float RemainingDistance() const;

    float speed = 3.5f;
    float radius = 0.5f;
    /// While stopped it keeps its destination but does not move.
    bool isStopped = false;
    /// 0 for none; any higher level only asks others to keep clear, which a straight-line agent cannot do.
    int obstacleAvoidance = 1;

private:
    void Update() override;

    Vec3 mDestination{};
    bool mHasDestination = false;
    Vec3 mVelocity{};

    DESCRIBE(NavMeshAgent, Component, speed, radius, isStopped, obstacleAvoidance)
};

} // namespace paddock
