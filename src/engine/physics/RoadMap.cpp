/*
 * Finds the shortest way over a network of straight road stretches. RoadMap::FindPath turns the
 * roads into stretches and stops, puts both ends onto their nearest roads, lets Search find the
 * way between them, and then adds the true ends again. PathAgent keeps the first map it finds
 * under the scene's roots and passes requests on to it.
 */
#include "engine/physics/RoadMap.h"

#include <numeric>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

/// Points nearer than this to a road are on it.
constexpr float kJoinDistance = 0.05f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

struct Stretch {
    Vec2 from;
    Vec2 to;

    Vec2 NearestTo(Vec2 point) const {
        const Vec2 along = to - from;
        return Lerp(from, to, Share(glm::dot(point - from, along), glm::dot(along, along)));
    }
    float DistanceTo(Vec2 point) const { return glm::distance(point, NearestTo(point)); }
    bool Holds(Vec2 point) const { return DistanceTo(point) < kJoinDistance; }
};

// The stretches must not be empty, as there is no smallest element to take; FindPath returns
// earlier in that case.
Vec2 NearestOnRoads(const std::vector<Stretch>& stretches, Vec2 point) {
    return std::ranges::min(stretches, {}, [&](const Stretch& s) { return s.DistanceTo(point); }).NearestTo(point);
}

/// Dijkstra's search from the second of `stops` back to the first, so that the way reads off forwards.
std::vector<Vec2> Search(const std::vector<Stretch>& stretches, const std::vector<Vec2>& stops) {
    std::vector<float> distance(stops.size(), kUnreached);
    // For each stop reached, the one that follows it on the way to stop 1.
    std::vector<size_t> next(stops.size());
    std::vector<size_t> open(stops.size());
    std::iota(open.begin(), open.end(), 0);
    distance[1] = 0;

    while (true) {
        const size_t stop = std::ranges::min(open, {}, [&](size_t i) { return distance[i]; });
        // If even the nearest open stop is unreached, so are all the others, stop 0 among them,
        // since it is still open.
        if (distance[stop] == kUnreached)
            return {};
        if (stop == 0)
            break;
        std::erase(open, stop);
        // Two stops are linked when one stretch holds both. A crossing with no road point near it
        // therefore links nothing.
        for (const Stretch& stretch : stretches) {
            if (!stretch.Holds(stops[stop]))
                continue;
            for (const size_t other : open) {
                const float via = distance[stop] + glm::distance(stops[stop], stops[other]);
                if (via < distance[other] && stretch.Holds(stops[other])) {
                    distance[other] = via;
                    next[other] = stop;
                }
            }
        }
    }

    std::vector<Vec2> way{stops[0]};
    for (size_t stop = 0; stop != 1; stop = next[stop])
        way.push_back(stops[next[stop]]);
    return way;
}

} // namespace

REGISTER_CLASS(Road)
REGISTER_CLASS(RoadMap)
REGISTER_CLASS(PathAgent)

std::vector<Vec2> RoadMap::FindPath(Vec2 from, Vec2 to) const {
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kJoinDistance; };
    if (coincide(from, to))
        return {to};

    std::vector<Stretch> stretches;
    // Slots 0 and 1 are kept for the two ends, which can be placed only once all the stretches are
    // known.
    std::vector<Vec2> stops(2);
    for (const Road& road : mRoads) {
        stops.insert(stops.end(), road.points.begin(), road.points.end());
        for (size_t i = 1; i < road.points.size(); ++i)
            stretches.push_back({road.points[i - 1], road.points[i]});
    }
    if (stretches.empty())
        return {};
    stops[0] = NearestOnRoads(stretches, from);
    stops[1] = NearestOnRoads(stretches, to);

    std::vector<Vec2> way = Search(stretches, stops);
    if (way.empty())
        return way;
    way.insert(way.begin(), from);
    way.push_back(to);
    // An end may already lie on a road, or its place on the road may fall on a corner, so
    // neighbours closer than kJoinDistance become one.
    way.erase(std::unique(way.begin(), way.end(), coincide), way.end());
    // Of each close run unique keeps the first, which may have dropped `to` itself, and the way
    // must end exactly there. The early return above ensures that the two ends are not close, so
    // `from` is not the corner overwritten.
    way.back() = to;
    return way;
}

std::vector<Vec2> PathAgent::FindPath(Vec2 from, Vec2 to) {
    for (const auto& root : World::Get().Roots()) {
        if (!mMap)
            mMap = root->GetBelow<RoadMap>();
    }
    return mMap && IsEnabled() ? mMap->FindPath(from, to) : std::vector<Vec2>{};
}

} // namespace paddock
