/*
 * Measures outlines, cuts them into triangles and smooths lines, keeping no state between calls.
 * The sign of Turn tells which way an outline winds and which corners stick out; CurveThrough
 * works apart from both.
 */
#include "engine/render/Paths.h"

#include <algorithm>
#include <numeric>

namespace paddock {

namespace {

constexpr int kLinesPerCurve = 12;

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    // A fan from the first point: triangles that wind the other way subtract, so hollows come out
    // right, and fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        doubled += Turn(outline[0], outline[i - 1], outline[i]);
    }
    return doubled / 2;
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // The corner test needs anticlockwise order, so a clockwise outline is walked backwards.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(left);
    }
    // Cuts off one corner after another that has no other point inside it, until a whole round finds none.
    std::vector<int> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const int before = left[(at + left.size() - 1) % left.size()];
        const int after = left[(at + 1) % left.size()];
        const Vec2 a = outline[before];
        const Vec2 b = outline[left[at]];
        const Vec2 c = outline[after];
        const auto isInside = [&](int index) {
            const Vec2 point = outline[index];
            // The corner b itself fails the strict tests, and a point that lies exactly on a or c
            // does not block the cut.
            return Turn(a, b, point) > 0 && Turn(b, c, point) > 0 && Turn(c, a, point) >= 0 && point != a && point != c;
        };
        if (Turn(a, b, c) >= 0 && std::ranges::none_of(left, isInside)) {
            triangles.insert(triangles.end(), {before, left[at], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

std::vector<Vec2> CurveThrough(std::span<const Vec2> points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 3) {
        return {points.begin(), points.end()};
    }
    // Past its ends an open line repeats the end point, and a closed one wraps round.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec2> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 chord = point(i + 1) - point(i);
        const Vec2 leaving = (point(i + 1) - point(i - 1)) / 2.0f;
        const Vec2 arriving = (point(i + 2) - point(i)) / 2.0f;
        // Stops short of t = 1, where the next stretch begins: three points give 2 * 12 + 1 = 25
        // when open, 36 when closed.
        for (int line = 0; line < kLinesPerCurve; ++line) {
            const float t = static_cast<float>(line) / kLinesPerCurve;
            // A cubic Hermite curve: at t = 0 it stands at point(i) and heads off along `leaving`.
            curve.push_back(point(i) + t * t * (3 - 2 * t) * chord + t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    if (!closed) {
        curve.push_back(points.back());
    }
    return curve;
}

} // namespace paddock
