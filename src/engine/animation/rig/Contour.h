#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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
    void CutAlong(glm::vec2 start, glm::vec2 outwards);
    void FindNormals();

    std::vector<Point> mPoints;
    std::vector<Point> mSpare;
};

} // namespace paddock
