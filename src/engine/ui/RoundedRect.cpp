/*
 * Samples the four corner arcs in turn; the straight sides are simply the gaps between one arc's
 * last point and the next one's first.
 */
#include "engine/ui/RoundedRect.h"

namespace paddock {

std::vector<RimPoint> RoundedRim(const Rect& rect, Vec2 radii) {
    radii = glm::max(glm::min(radii, rect.Size() * 0.5f), 0.0f);
    // A radius of 16 gives 4 * 1.5 = 6 steps. The lower bound keeps the division by steps below
    // from being by zero.
    const int steps = std::clamp(CeilToInt(std::sqrt(std::max(radii.x, radii.y)) * 1.5f), 2, 48);
    const Vec2 reach = rect.Size() * 0.5f - radii;

    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<RimPoint> rim;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // Both ends of the arc are included, so 6 steps give 7 points a corner and 28 in all.
        for (int step = 0; step <= steps; ++step) {
            const float angle = static_cast<float>(quadrant * steps + step) / static_cast<float>(steps) * kPi / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            rim.push_back({rect.Centre() + kQuadrants[quadrant] * reach + outward * radii, outward});
        }
    }
    return rim;
}

} // namespace paddock
