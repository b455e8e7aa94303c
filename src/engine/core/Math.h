#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace paddock {

// These start uninitialised, like a float: write `Vec2 mSpeed{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// The share `t` of the way from one value to another; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// How much of `whole` is `part`, from 0 to 1; 0 when there is no whole.
constexpr float Share(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 0.0f;
}

/// Cuts towards zero and saturates; not-a-number gives 0.
template <class Int = int>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Int>(value);
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Steps towards `target` by at most `step`, without passing it.
template <class T>
T MoveTowards(const T& current, const T& target, float step) {
    const float distance = glm::distance(current, target);
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime`. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

/// An upright rectangle; y is up, so `min` is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

} // namespace paddock
