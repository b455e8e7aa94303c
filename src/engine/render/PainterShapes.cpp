#include "engine/render/Painter.h"
#include "engine/render/Paths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace paddock {

namespace {

/// A line that turns more sharply than this (the cosine of 30 degrees) gets a round corner in place of a mitre.
constexpr float kGentleTurn = 0.866f;
/// How many cells each way a piece of a line may span before the next begins.
constexpr float kCellsAPiece = 4;

Vec2 Direction(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? (to - from) / length : Vec2(0);
}

/// From a point of a path to where the lines one unit to the right of its two edges meet, or a little short of a
/// very sharp tip.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 in = Direction(before, point);
    const Vec2 out = Direction(point, after);
    const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.5f);
    return {along.y, -along.x};
}

/// The corners of a regular polygon of so many sides round the unit circle, the first on the x axis.
std::span<const Vec2> UnitCircle(int sides) {
    static constexpr int kMostSides = 128;
    static const auto kTable = [] {
        std::array<std::vector<Vec2>, kMostSides + 1> table;
        for (int size = 3; size <= kMostSides; ++size) {
            for (int i = 0; i < size; ++i) {
                const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(size);
                table[size].emplace_back(std::cos(angle), std::sin(angle));
            }
        }
        return table;
    }();
    return kTable[sides];
}

} // namespace

void Painter::Polygon(std::span<const Vec2> points, const Color& color, std::span<const int> indices) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || mIsHidden) {
        return;
    }
    const Pixel solid = ToPixel(color);
    const float halfFeather = std::copysign(Feather() / 2, SignedArea(points));
    for (int i = 0; i < count; ++i) {
        const Vec2 outward = Mitre(points[(i + count - 1) % count], points[i], points[(i + 1) % count]) * halfFeather;
        mVertices.push_back({points[i] - outward, solid, {0, 0}});
        mVertices.push_back({points[i] + outward, Faded(solid, 0), {0, 0}});
    }
    mIndices.clear();
    for (const int index : indices) {
        mIndices.push_back(2 * index);
    }
    if (indices.empty()) {
        mIndices.resize(3 * static_cast<std::size_t>(count - 2));
        int* fan = mIndices.data();
        for (int i = 2; i < count; ++i, fan += 3) {
            fan[0] = 0;
            fan[1] = 2 * (i - 1);
            fan[2] = 2 * i;
        }
    }
    JoinRings(count, 2, true);
    Submit(mIndices, nullptr);
}

void Painter::Disc(Vec2 centre, float radius, const Color& color) {
    if (!(radius > 0) || !IsVisible({centre - radius, centre + radius})) {
        return;
    }
    // Enough sides to stay within a fifth of a pixel of the circle.
    const int sides = static_cast<int>(std::clamp(5 * std::sqrt(radius * PixelsPerUnit()), 8.0f, 128.0f));
    mPath.clear();
    for (const Vec2 turn : UnitCircle(sides)) {
        mPath.push_back(centre + radius * turn);
    }
    Polygon(mPath, color);
}

void Painter::Stroke(std::span<const Vec2> points, float width, const Color& color, bool closed) {
    if (points.empty() || !(width > 0) || mIsHidden) {
        return;
    }
    std::vector<Vec2>& path = mLine;
    path.assign(points.begin(), points.end());
    if (closed) {
        path.push_back(points.front());
    }
    std::size_t runStart = 0;
    Disc(path.front(), width / 2, color);
    // Each segment's direction is found once, as the way out of one point and then the way into the next.
    Vec2 in = path.size() > 1 ? Direction(path[0], path[1]) : Vec2(0);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool isLast = i + 1 == path.size();
        const Vec2 out = isLast ? Vec2(0) : Direction(path[i], path[i + 1]);
        if (isLast || glm::dot(in, out) < kGentleTurn) {
            StrokeRun(std::span(path).subspan(runStart, i - runStart + 1), width, ToPixel(color));
            if (!isLast || !closed) {
                Disc(path[i], width / 2, color);
            }
            runStart = i;
        }
        in = out;
    }
}

void Painter::StrokeRun(std::span<const Vec2> points, float width, Pixel color) {
    const float feather = Feather();
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const Pixel solid = width < feather ? Faded(color, width / feather) : color;
    const Pixel clear = Faded(color, 0);
    const float inner = std::max(width - feather, 0.0f) / 2;
    const float outer = inner + feather;
    const int count = static_cast<int>(points.size());
    const auto addRing = [&](int i) {
        const Vec2 side = Mitre(points[std::max(i - 1, 0)], points[i], points[std::min(i + 1, count - 1)]);
        mVertices.push_back({points[i] - side * outer, clear, {0, 0}});
        mVertices.push_back({points[i] - side * inner, solid, {0, 0}});
        mVertices.push_back({points[i] + side * inner, solid, {0, 0}});
        mVertices.push_back({points[i] + side * outer, clear, {0, 0}});
    };
    mIndices.clear();
    // A mitre is at most twice as long as the line is wide.
    if (!FindSegmentsInClip(points, 2 * outer)) {
        for (int i = 0; i < count; ++i)
            addRing(i);
        JoinRings(count, 4, false);
        return Submit(mIndices, nullptr);
    }
    // Each point that is kept has the vertices it has in the whole line, and each segment its bands. The line is added
    // a piece at a time, each within a few cells each way, so that a rail curving across the screen marks and batches
    // the cells that it runs over, not every cell of the box round it; a piece's last ring begins the next.
    const Vec2 pieceSpan = Vec2(static_cast<float>(mList.Bounds().Width()) / DrawList::kGridColumns,
                                static_cast<float>(mList.Bounds().Height()) / DrawList::kGridRows) *
                           kCellsAPiece;
    int rings = 0;
    Vec2 least(0);
    Vec2 most(0);
    for (int segment = 0; segment + 1 < count; ++segment) {
        if (!mSegmentsInClip[segment])
            continue;
        const Vec2 from = mPointsInPixels[segment];
        const Vec2 to = mPointsInPixels[segment + 1];
        const Vec2 span = glm::max(most, glm::max(from, to)) - glm::min(least, glm::min(from, to));
        if (rings > 0 && span.x > pieceSpan.x && span.y > pieceSpan.y) {
            Submit(mIndices, nullptr);
            mIndices.clear();
            rings = 0;
        }
        if (rings == 0) {
            least = glm::min(from, to);
            most = glm::max(from, to);
        } else {
            least = glm::min(least, glm::min(from, to));
            most = glm::max(most, glm::max(from, to));
        }
        if (rings == 0 || !mSegmentsInClip[segment - 1]) {
            addRing(segment);
            ++rings;
        }
        addRing(segment + 1);
        ++rings;
        const int here = 4 * (rings - 2);
        const std::size_t first = mIndices.size();
        mIndices.resize(first + 18);
        int* out = mIndices.data() + first;
        for (int band = here; band < here + 3; ++band, out += 6) {
            out[0] = band;
            out[1] = band + 4;
            out[2] = band + 5;
            out[3] = band;
            out[4] = band + 5;
            out[5] = band + 1;
        }
    }
    Submit(mIndices, nullptr);
}

bool Painter::FindSegmentsInClip(std::span<const Vec2> points, float reach) {
    if (mHasDepth || mIsHidden)
        return false;
    const float margin = reach * (glm::length(Vec2(mAxisX)) + glm::length(Vec2(mAxisY))) + 1;
    const PixelRect& clip = mSetting.clip;
    mSegmentsInClip.assign(points.size() - 1, false);
    mPointsInPixels.resize(points.size());
    Vec2 from(Project(points[0]));
    mPointsInPixels[0] = from;
    for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const Vec2 to(Project(points[segment + 1]));
        mPointsInPixels[segment + 1] = to;
        if (!std::isfinite(from.x + from.y + to.x + to.y))
            return false;
        const Vec2 least = glm::min(from, to) - margin;
        const Vec2 most = glm::max(from, to) + margin;
        const bool isIn = most.x >= static_cast<float>(clip.left) && least.x <= static_cast<float>(clip.right) &&
                          most.y >= static_cast<float>(clip.top) && least.y <= static_cast<float>(clip.bottom);
        mSegmentsInClip[segment] = isIn;
        from = to;
    }
    return true;
}

} // namespace paddock
