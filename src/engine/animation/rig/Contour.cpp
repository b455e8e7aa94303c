#include "engine/animation/rig/Contour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace paddock {
namespace {

constexpr int kFewestPoints = 6;
constexpr int kMostPoints = 64;
/// On a smaller shape nobody can see that the straight edges are a little askew.
constexpr int kFewestForTangents = 14;
constexpr float kLeastAlignment = 0.45f;
constexpr float kTiny = 1e-12f;
constexpr glm::vec2 kTowardsLight(0.5f, 0.866f);

std::span<const glm::vec2> Directions(int count) {
    static const auto kTable = [] {
        std::array<std::vector<glm::vec2>, kMostPoints + 1> table;
        for (int size = kFewestPoints; size <= kMostPoints; ++size) {
            for (int i = 0; i < size; ++i) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(size);
                table[size].emplace_back(std::cos(angle), std::sin(angle));
            }
        }
        return table;
    }();
    return kTable[count];
}

template <class Vector>
Vector Unit(Vector vector) {
    return vector * (1 / std::sqrt(glm::dot(vector, vector) + kTiny));
}

glm::vec2 RightOf(glm::vec2 direction) {
    return {direction.y, -direction.x};
}

/// The outward normal of the line that touches both circles, going anticlockwise from the one to the other.
glm::vec2 TangentNormal(const Contour::Ball& from, const Contour::Ball& to) {
    const glm::vec2 span = to.at - from.at;
    const float inverse = 1 / std::sqrt(glm::dot(span, span) + kTiny);
    const float lean = std::clamp((from.radius - to.radius) * inverse, -1.0f, 1.0f);
    return (span * lean + RightOf(span) * std::sqrt(1 - lean * lean)) * inverse;
}

} // namespace

int Contour::PointsFor(float radiusInPixels) {
    // Keeps the flats within about half a pixel of the true circle, which the soft edge hides.
    const float half = std::min(static_cast<float>(kMostPoints) / 2, 1.7f * std::sqrt(radiusInPixels) + 0.5f);
    return std::max(2 * static_cast<int>(half), kFewestPoints);
}

void Contour::Wrap(std::span<const Ball> balls, int count) {
    const auto farthest = [balls](glm::vec2 direction) {
        const Ball* found = balls.data();
        float best = std::numeric_limits<float>::lowest();
        for (const Ball& ball : balls) {
            const float reach = ball.at.x * direction.x + ball.at.y * direction.y + ball.radius;
            found = reach > best ? &ball : found;
            best = std::max(best, reach);
        }
        return found;
    };
    const auto add = [this](const Ball& ball, glm::vec2 normal) {
        mPoints.push_back({glm::vec2(ball.at) + normal * ball.radius, normal, ball.radius});
    };

    mPoints.clear();
    const std::span<const glm::vec2> directions = Directions(count);
    const Ball* previous = farthest(directions.back());
    for (const glm::vec2 direction : directions) {
        const Ball* ball = farthest(direction);
        if (ball != previous && count >= kFewestForTangents) {
            const glm::vec2 normal = TangentNormal(*previous, *ball);
            add(*previous, normal);
            add(*ball, normal);
        }
        add(*ball, direction);
        previous = ball;
    }
}

void Contour::WrapAbove(std::span<const Ball> balls, int count, glm::vec3 up) {
    mPoints.clear();
    for (const glm::vec2 direction : Directions(count)) {
        const glm::vec3 outwards(direction, 0);
        const glm::vec3 level = Unit(outwards - up * glm::dot(outwards, up));
        Point farthest{{}, direction, 0};
        float best = std::numeric_limits<float>::lowest();
        for (const Ball& ball : balls) {
            const float height = glm::dot(ball.at, up);
            if (height <= -ball.radius) {
                continue;
            }
            glm::vec3 tip = ball.at + outwards * ball.radius;
            if (glm::dot(tip, up) < 0) {
                const float rim = std::sqrt(std::max(ball.radius * ball.radius - height * height, 0.0f));
                tip = ball.at - up * height + level * rim;
            }
            if (const float reach = glm::dot(tip, outwards); reach > best) {
                best = reach;
                farthest = {tip, direction, ball.radius};
            }
        }
        if (farthest.radius == 0) {
            mPoints.clear();
            return;
        }
        mPoints.push_back(farthest);
    }
}

void Contour::Ellipse(glm::vec2 centre, glm::vec2 across, glm::vec2 up, int count) {
    if (glm::dot(RightOf(up), across) < 0) {
        up = -up;
    }
    mPoints.resize(count);
    Point* point = mPoints.data();
    for (const glm::vec2 turn : Directions(count)) {
        *point++ = {centre + across * turn.x + up * turn.y, Unit(RightOf(up * turn.x - across * turn.y)), 0};
    }
}

void Contour::Light(const Contour& whole, float depth) {
    // Each tangent moves in by the square of how far it faces away from the light. The points also slide along the
    // edge, to where the moved tangents meet, which keeps the shape convex.
    constexpr float kShadeBegins = 0.3f;
    constexpr float kSpread = 1 / (1 + kShadeBegins);
    mPoints = whole.mPoints;
    for (Point& point : mPoints) {
        const glm::vec2 along = RightOf(point.normal);
        const float away = std::max(kShadeBegins - glm::dot(point.normal, kTowardsLight), 0.0f) * kSpread;
        const float slide = 2 * kSpread * glm::dot(along, kTowardsLight);
        point.at -= (point.normal * away - along * slide) * (away * point.radius * depth);
    }
}

bool Contour::Intersect(const Contour& shape, const Contour& bounds) {
    mPoints = shape.mPoints;
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    for (const Point& point : mPoints) {
        low = glm::min(low, point.at);
        high = glm::max(high, point.at);
    }
    const glm::vec2 middle = (low + high) * 0.5f;
    const glm::vec2 half = high - middle;

    bool cut = false;
    glm::vec2 start = bounds.mPoints.back().at;
    for (const Point& end : bounds.mPoints) {
        const glm::vec2 outwards = RightOf(end.at - start);
        const float limit = glm::dot(start, outwards);
        const auto beyond = [&](const Point& point) { return glm::dot(point.at, outwards) > limit; };
        // An edge that strays from its normal is too short to have a direction, and bounds nothing.
        if (glm::dot(middle, outwards) + glm::dot(half, glm::abs(outwards)) > limit &&
            glm::dot(Unit(outwards), end.normal) > kLeastAlignment &&
            std::any_of(mPoints.begin(), mPoints.end(), beyond)) {
            CutAlong(start, outwards);
            cut = true;
        }
        start = end.at;
    }
    if (cut && !IsEmpty()) {
        FindNormals();
    }
    return cut;
}

void Contour::CutAlong(glm::vec2 start, glm::vec2 outwards) {
    mSpare.clear();
    glm::vec2 previous = mPoints.back().at;
    float before = glm::dot(previous - start, outwards);
    for (const Point& point : mPoints) {
        const float here = glm::dot(point.at - start, outwards);
        if ((here > 0) != (before > 0)) {
            mSpare.push_back({glm::mix(previous, point.at, before / (before - here)), {}, 0});
        }
        if (here <= 0) {
            mSpare.push_back(point);
        }
        previous = point.at;
        before = here;
    }
    mPoints.swap(mSpare);
}

void Contour::FindNormals() {
    glm::vec2 arriving = Unit(mPoints.front().at - mPoints.back().at);
    for (size_t i = 0; i < mPoints.size(); ++i) {
        const glm::vec2 leaving = Unit(mPoints[i + 1 < mPoints.size() ? i + 1 : 0].at - mPoints[i].at);
        mPoints[i].normal = Unit(RightOf(arriving + leaving));
        arriving = leaving;
    }
}

} // namespace paddock
