#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Unfilled.h"

namespace paddock {

/// The edge of a convex shape, anticlockwise. Contours are meant to be reused, so that drawing allocates nothing.
class Contour {
public:
    struct Point {
        glm::vec2 at;
        /// Outwards, of unit length.
        glm::vec2 normal;
        /// The radius of the ball that the point lies on.
        float radius;
    };

    /// A ball in a view's space.
    struct Ball {
        glm::vec3 at;
        float radius;
    };

    /// How many points make a circle of that many pixels look round.
    static int PointsFor(float radiusInPixels);

    void Wrap(std::span<const Ball> balls, int count);
    /// Wraps only what is above the plane through the origin whose unit normal is `up`.
    void WrapAbove(std::span<const Ball> balls, int count, glm::vec3 up);
    void Ellipse(glm::vec2 centre, glm::vec2 across, glm::vec2 up, int count);
    /// Becomes the part of `whole` that the light reaches; `depth` is a share of each ball's radius.
    void Light(const Contour& whole, float depth);
    /// Becomes the part of `shape` that lies within `bounds`, and says whether anything had to be cut off.
    bool Intersect(const Contour& shape, const Contour& bounds);

    std::span<const Point> Points() const { return mPoints; }
    bool IsEmpty() const { return mPoints.size() < 3; }

private:
    /// What the contour's edges are as the bounds of others, one array per quantity so that a shape's box is tried
    /// against several edges at once. Found when first asked for after a change, as one surface bounds many paints.
    struct Edges {
        /// Which of the 64 edges from `first` on a box round `middle`, reaching `half` either way, reaches past.
        std::uint64_t Reached(size_t first, glm::vec2 middle, glm::vec2 half) const;

        /// Each edge's outward direction, as long as the edge, and how far along it the edge lies, for each group of
        /// four edges.
        UnfilledVector<float> outwardsX;
        UnfilledVector<float> outwardsY;
        UnfilledVector<float> limits;
        /// For each 64 edges, those long enough to have a direction, which alone bound anything.
        std::vector<std::uint64_t> bounding;
        bool known = false;
    };

    void Changed() { mEdges.known = false; }
    const Edges& FindEdges() const;
    /// Becomes the part of `from` on the inner side of the line through `start`, which `outwards` is at right angles
    /// to.
    void CutAlong(std::span<const Point> from, glm::vec2 start, glm::vec2 outwards);
    void FindNormals();

    UnfilledVector<Point> mPoints;
    UnfilledVector<Point> mSpare;
    mutable Edges mEdges;
};

} // namespace paddock
