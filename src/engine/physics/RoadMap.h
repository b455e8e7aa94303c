#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

/// One road, as the points of its middle line in the world.
struct Road {
    std::vector<Vec2> points;

    DESCRIBE(Road, void, points)
};

/// The roads of a scene, written as `<road points="x y; x y; ..."/>`. Two roads join wherever a point of one lies on
/// the other.
class RoadMap final : public Component {
public:
    /// The corners of the shortest way: `from`, onto the nearest road, along the roads, and off them to `to`. It has
    /// one corner if the two are the same, and none if the roads do not lead there.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    std::vector<Road> mRoads;

    DESCRIBE(RoadMap, Component, mRoads)
};

/// Finds ways for its node over the scene's `RoadMap`.
class PathAgent final : public Component {
public:
    /// As `RoadMap::FindPath`; empty also when the agent is disabled or the scene has no roads.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

private:
    Ref<RoadMap> mMap;

    DESCRIBE(PathAgent, Component)
};

} // namespace paddock
