#include "engine/animation/rig/Contour.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

/// The same directions as columns of their coordinates, each as long as a whole number of groups of eight.
struct DirectionColumns {
    std::vector<float> xs;
    std::vector<float> ys;
};

const DirectionColumns& DirectionsByColumn(int count) {
    static const auto kTable = [] {
        std::array<DirectionColumns, kMostPoints + 1> table;
        for (int size = kFewestPoints; size <= kMostPoints; ++size) {
            for (const glm::vec2 direction : Directions(size)) {
                table[size].xs.push_back(direction.x);
                table[size].ys.push_back(direction.y);
            }
            // Room for whole groups of eight.
            const auto padded = static_cast<size_t>((size + 7) / 8) * 8;
            table[size].xs.resize(padded);
            table[size].ys.resize(padded);
        }
        return table;
    }();
    return kTable[count];
}

/// Which ball reaches farthest in each of `count` directions, the first of them on a tie: every shape of every figure
/// is wrapped anew each frame. Written a ball at a time across a group of eight directions held in registers, so that
/// the compiler works out several directions at once; each direction's sums are the same whatever the width. Writes up
/// to the end of the last group of eight.
void FindFarthest(std::span<const Contour::Ball> balls, int count, int* farthest) {
    const DirectionColumns& columns = DirectionsByColumn(count);
    constexpr std::size_t kGroup = 8;
    for (std::size_t first = 0; first < columns.xs.size(); first += kGroup) {
        std::array<float, kGroup> xs;
        std::array<float, kGroup> ys;
        std::array<float, kGroup> best;
        std::array<int, kGroup> found{};
        std::copy_n(columns.xs.data() + first, kGroup, xs.data());
        std::copy_n(columns.ys.data() + first, kGroup, ys.data());
        best.fill(std::numeric_limits<float>::lowest());
        for (int index = 0; index < std::ssize(balls); ++index) {
            const Contour::Ball& ball = balls[index];
            for (std::size_t i = 0; i < kGroup; ++i) {
                const float reach = ball.at.x * xs[i] + ball.at.y * ys[i] + ball.radius;
                const bool further = reach > best[i];
                found[i] = further ? index : found[i];
                best[i] = further ? reach : best[i];
            }
        }
        std::copy_n(found.data(), kGroup, farthest + first);
    }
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
    Changed();
    std::array<int, kMostPoints> farthest;
    FindFarthest(balls, count, farthest.data());
    // Each direction gives a point, and one where the farthest ball changes gives two more on the tangent between.
    // They are written in place, field by field, as a point built aside and copied in would make the processor wait.
    mPoints.resize(3 * static_cast<size_t>(count));
    Point* out = mPoints.data();
    const auto add = [&out](const Ball& ball, glm::vec2 normal) {
        out->at = glm::vec2(ball.at) + normal * ball.radius;
        out->normal = normal;
        out->radius = ball.radius;
        ++out;
    };
    const std::span<const glm::vec2> directions = Directions(count);
    if (count < kFewestForTangents) {
        for (int i = 0; i < count; ++i)
            add(balls[farthest[i]], directions[i]);
        mPoints.resize(static_cast<size_t>(count));
        return;
    }
    int previous = farthest[count - 1];
    for (int i = 0; i < count; ++i) {
        const Ball& ball = balls[farthest[i]];
        if (farthest[i] != previous) {
            const glm::vec2 normal = TangentNormal(balls[previous], ball);
            add(balls[previous], normal);
            add(ball, normal);
        }
        add(ball, directions[i]);
        previous = farthest[i];
    }
    mPoints.resize(static_cast<size_t>(out - mPoints.data()));
}

void Contour::WrapAbove(std::span<const Ball> balls, int count, glm::vec3 up) {
    Changed();
    // Written in place, as a point built aside and copied in would make the processor wait.
    mPoints.resize(count);
    Point* out = mPoints.data();
    for (const glm::vec2 direction : Directions(count)) {
        const glm::vec3 outwards(direction, 0);
        const glm::vec3 level = Unit(outwards - up * glm::dot(outwards, up));
        glm::vec2 farthest{};
        float radius = 0;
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
                farthest = tip;
                radius = ball.radius;
            }
        }
        if (radius == 0) {
            mPoints.clear();
            return;
        }
        out->at = farthest;
        out->normal = direction;
        out->radius = radius;
        ++out;
    }
}

void Contour::Ellipse(glm::vec2 centre, glm::vec2 across, glm::vec2 up, int count) {
    Changed();
    if (glm::dot(RightOf(up), across) < 0) {
        up = -up;
    }
    mPoints.resize(count);
    Point* out = mPoints.data();
    int done = 0;
#if defined(__x86_64__)
    // Four points at a time, each with the same sums as one alone below.
    const DirectionColumns& turns = DirectionsByColumn(count);
    const auto spread = [](float value) { return _mm_set1_ps(value); };
    const __m128 sign = _mm_set1_ps(-0.0f);
    for (; done + 4 <= count; done += 4) {
        const __m128 turnX = _mm_loadu_ps(turns.xs.data() + done);
        const __m128 turnY = _mm_loadu_ps(turns.ys.data() + done);
        __m128 atX = _mm_add_ps(_mm_add_ps(spread(centre.x), _mm_mul_ps(spread(across.x), turnX)),
                                _mm_mul_ps(spread(up.x), turnY));
        __m128 atY = _mm_add_ps(_mm_add_ps(spread(centre.y), _mm_mul_ps(spread(across.y), turnX)),
                                _mm_mul_ps(spread(up.y), turnY));
        // The tangent's right, made of unit length.
        const __m128 rightX = _mm_sub_ps(_mm_mul_ps(spread(up.y), turnX), _mm_mul_ps(spread(across.y), turnY));
        const __m128 rightY =
            _mm_xor_ps(_mm_sub_ps(_mm_mul_ps(spread(up.x), turnX), _mm_mul_ps(spread(across.x), turnY)), sign);
        const __m128 length =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(rightX, rightX), _mm_mul_ps(rightY, rightY)), spread(kTiny));
        const __m128 inverse = _mm_div_ps(spread(1), _mm_sqrt_ps(length));
        __m128 normalX = _mm_mul_ps(rightX, inverse);
        __m128 normalY = _mm_mul_ps(rightY, inverse);
        _MM_TRANSPOSE4_PS(atX, atY, normalX, normalY);
        for (const __m128 point : {atX, atY, normalX, normalY}) {
            _mm_storeu_ps(&out->at.x, point);
            out->radius = 0;
            ++out;
        }
    }
#endif
    for (const glm::vec2 turn : Directions(count).subspan(done)) {
        out->at = centre + across * turn.x + up * turn.y;
        out->normal = Unit(RightOf(up * turn.x - across * turn.y));
        out->radius = 0;
        ++out;
    }
}

void Contour::Light(const Contour& whole, float depth) {
    // Each tangent moves in by the square of how far it faces away from the light. The points also slide along the
    // edge, to where the moved tangents meet, which keeps the shape convex.
    constexpr float kShadeBegins = 0.3f;
    constexpr float kSpread = 1 / (1 + kShadeBegins);
    Changed();
    const size_t count = whole.mPoints.size();
    mPoints.resize(count);
    const Point* in = whole.mPoints.data();
    Point* out = mPoints.data();
    size_t done = 0;
#if defined(__x86_64__)
    // Four points at a time, each with the same sums as one alone below. Each register holds a point's position and
    // normal until they are turned into columns.
    static_assert(offsetof(Point, normal) == offsetof(Point, at) + sizeof(glm::vec2));
    const __m128 spread = _mm_set1_ps(kSpread);
    const __m128 twiceSpread = _mm_set1_ps(2 * kSpread);
    const __m128 lightX = _mm_set1_ps(kTowardsLight.x);
    const __m128 lightY = _mm_set1_ps(kTowardsLight.y);
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 deep = _mm_set1_ps(depth);
    for (; done + 4 <= count; done += 4) {
        __m128 atX = _mm_loadu_ps(&in[done].at.x);
        __m128 atY = _mm_loadu_ps(&in[done + 1].at.x);
        __m128 normalX = _mm_loadu_ps(&in[done + 2].at.x);
        __m128 normalY = _mm_loadu_ps(&in[done + 3].at.x);
        _MM_TRANSPOSE4_PS(atX, atY, normalX, normalY);
        const __m128 radius =
            _mm_setr_ps(in[done].radius, in[done + 1].radius, in[done + 2].radius, in[done + 3].radius);
        const __m128 alongY = _mm_xor_ps(normalX, sign);
        const __m128 facing = _mm_add_ps(_mm_mul_ps(normalX, lightX), _mm_mul_ps(normalY, lightY));
        const __m128 shortfall = _mm_sub_ps(_mm_set1_ps(kShadeBegins), facing);
        const __m128 away = _mm_mul_ps(_mm_andnot_ps(_mm_cmplt_ps(shortfall, _mm_setzero_ps()), shortfall), spread);
        const __m128 slide =
            _mm_mul_ps(twiceSpread, _mm_add_ps(_mm_mul_ps(normalY, lightX), _mm_mul_ps(alongY, lightY)));
        const __m128 reach = _mm_mul_ps(_mm_mul_ps(away, radius), deep);
        const __m128 movedX =
            _mm_sub_ps(atX, _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(normalX, away), _mm_mul_ps(normalY, slide)), reach));
        const __m128 movedY =
            _mm_sub_ps(atY, _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(normalY, away), _mm_mul_ps(alongY, slide)), reach));
        __m128 first = movedX;
        __m128 second = movedY;
        __m128 third = normalX;
        __m128 fourth = normalY;
        _MM_TRANSPOSE4_PS(first, second, third, fourth);
        _mm_storeu_ps(&out[done].at.x, first);
        _mm_storeu_ps(&out[done + 1].at.x, second);
        _mm_storeu_ps(&out[done + 2].at.x, third);
        _mm_storeu_ps(&out[done + 3].at.x, fourth);
        for (size_t i = done; i < done + 4; ++i)
            out[i].radius = in[i].radius;
    }
#endif
    for (; done < count; ++done) {
        const Point& point = in[done];
        const glm::vec2 along = RightOf(point.normal);
        const float away = std::max(kShadeBegins - glm::dot(point.normal, kTowardsLight), 0.0f) * kSpread;
        const float slide = 2 * kSpread * glm::dot(along, kTowardsLight);
        out[done].at = point.at - (point.normal * away - along * slide) * (away * point.radius * depth);
        out[done].normal = point.normal;
        out[done].radius = point.radius;
    }
}

const Contour::Edges& Contour::FindEdges() const {
    if (mEdges.known)
        return mEdges;
    // Past the last edge, to the end of its group of four, lie edges that nothing reaches past.
    const size_t count = mPoints.size();
    const size_t padded = (count + 3) / 4 * 4;
    mEdges.outwardsX.resize(padded);
    mEdges.outwardsY.resize(padded);
    mEdges.limits.resize(padded);
    mEdges.bounding.assign((count + 63) / 64, 0);
    for (size_t i = count; i < padded; ++i) {
        mEdges.outwardsX[i] = mEdges.outwardsY[i] = 0;
        mEdges.limits[i] = std::numeric_limits<float>::infinity();
    }
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 start = mPoints[i > 0 ? i - 1 : count - 1].at;
        const Point& end = mPoints[i];
        const glm::vec2 outwards = RightOf(end.at - start);
        mEdges.outwardsX[i] = outwards.x;
        mEdges.outwardsY[i] = outwards.y;
        mEdges.limits[i] = glm::dot(start, outwards);
        // An edge that strays from its normal is too short to have a direction, and bounds nothing.
        if (glm::dot(Unit(outwards), end.normal) > kLeastAlignment)
            mEdges.bounding[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    mEdges.known = true;
    return mEdges;
}

std::uint64_t Contour::Edges::Reached(size_t first, glm::vec2 middle, glm::vec2 half) const {
    const size_t last = std::min(outwardsX.size(), first + 64);
    std::uint64_t reached = 0;
#if defined(__x86_64__)
    const __m128 middleX = _mm_set1_ps(middle.x);
    const __m128 middleY = _mm_set1_ps(middle.y);
    const __m128 halfX = _mm_set1_ps(half.x);
    const __m128 halfY = _mm_set1_ps(half.y);
    const __m128 sign = _mm_set1_ps(-0.0f);
    for (size_t i = first; i < last; i += 4) {
        const __m128 x = _mm_loadu_ps(outwardsX.data() + i);
        const __m128 y = _mm_loadu_ps(outwardsY.data() + i);
        const __m128 reach = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(middleX, x), _mm_mul_ps(middleY, y)),
            _mm_add_ps(_mm_mul_ps(halfX, _mm_andnot_ps(sign, x)), _mm_mul_ps(halfY, _mm_andnot_ps(sign, y))));
        const int beyond = _mm_movemask_ps(_mm_cmpgt_ps(reach, _mm_loadu_ps(limits.data() + i)));
        reached |= static_cast<std::uint64_t>(beyond) << (i - first);
    }
#else
    for (size_t i = first; i < last; ++i) {
        const float x = outwardsX[i];
        const float y = outwardsY[i];
        const float reach = (middle.x * x + middle.y * y) + (half.x * std::abs(x) + half.y * std::abs(y));
        reached |= static_cast<std::uint64_t>(reach > limits[i]) << (i - first);
    }
#endif
    return reached & bounding[first / 64];
}

bool Contour::Intersect(const Contour& shape, const Contour& bounds) {
    Changed();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    for (const Point& point : shape.mPoints) {
        low = glm::min(low, point.at);
        high = glm::max(high, point.at);
    }
    const glm::vec2 middle = (low + high) * 0.5f;
    const glm::vec2 half = high - middle;

    // Only the edges that the shape's box reaches past can cut it. They are found 64 at a time, and only those are
    // visited, as whether an edge is reached is a guess that the processor would often get wrong.
    // The first cut reads the shape itself, so that one that is cut is not first copied whole.
    const Edges& edges = bounds.FindEdges();
    const size_t count = bounds.mPoints.size();
    std::span<const Point> uncut = shape.mPoints;
    bool cut = false;
    for (size_t first = 0; first < count; first += 64) {
        for (std::uint64_t reached = edges.Reached(first, middle, half); reached != 0; reached &= reached - 1) {
            const size_t i = first + static_cast<size_t>(std::countr_zero(reached));
            const glm::vec2 outwards(edges.outwardsX[i], edges.outwardsY[i]);
            const float limit = edges.limits[i];
            const auto beyond = [&](const Point& point) { return glm::dot(point.at, outwards) > limit; };
            if (std::any_of(uncut.begin(), uncut.end(), beyond)) {
                CutAlong(uncut, bounds.mPoints[i > 0 ? i - 1 : count - 1].at, outwards);
                uncut = mPoints;
                cut = true;
            }
        }
    }
    if (!cut) {
        mPoints = shape.mPoints;
    } else if (!IsEmpty()) {
        FindNormals();
    }
    return cut;
}

void Contour::CutAlong(std::span<const Point> from, glm::vec2 start, glm::vec2 outwards) {
    // A line crosses the edge at most once between two points, so the cut shape has at most twice as many.
    mSpare.resize(2 * from.size());
    Point* out = mSpare.data();
    glm::vec2 previous = from.back().at;
    float before = glm::dot(previous - start, outwards);
    for (const Point& point : from) {
        const float here = glm::dot(point.at - start, outwards);
        if ((here > 0) != (before > 0)) {
            out->at = glm::mix(previous, point.at, before / (before - here));
            out->normal = {};
            out->radius = 0;
            ++out;
        }
        if (here <= 0) {
            *out++ = point;
        }
        previous = point.at;
        before = here;
    }
    mSpare.resize(static_cast<size_t>(out - mSpare.data()));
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
