#include "engine/render/Perspective.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace paddock {

namespace {

constexpr int kMostSplits = 12;
constexpr float kTolerancePixels = 1;

DeepVertex Between(const DeepVertex& from, const DeepVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.color, to.color, share),
            glm::mix(from.uv, to.uv, share)};
}

glm::vec2 OnScreen(const DeepVertex& vertex) {
    return glm::vec2(vertex.position) / vertex.position.z;
}

/// A triangle cut by up to six sides has at most nine corners, and a band of it between two depths two more; kept on
/// the stack, as this runs for every deep triangle.
struct Polygon {
    static constexpr std::size_t kMostCorners = 3 + kSideCount + 2;

    std::array<DeepVertex, kMostCorners> corners;
    std::size_t size = 0;

    void Add(const DeepVertex& corner) {
        if (size < corners.size())
            corners[size++] = corner;
    }
};

/// Keeps the part of a polygon where `margin` is not negative, cutting its edges where the margin is zero.
template <class Margin>
Polygon Cut(const Polygon& polygon, Margin margin) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const DeepVertex& from = polygon.corners[i];
        const DeepVertex& to = polygon.corners[(i + 1) % polygon.size];
        const float fromMargin = margin(from.position);
        const float toMargin = margin(to.position);
        // Always measured from the inner end, so that the polygon across the edge is cut at the very same point. A
        // corner on the cut is kept once, and no second corner is made beside it.
        if (fromMargin >= 0) {
            kept.Add(from);
            if (fromMargin > 0 && toMargin < 0) {
                kept.Add(Between(from, to, fromMargin / (fromMargin - toMargin)));
            }
        } else if (toMargin > 0) {
            kept.Add(Between(to, from, toMargin / (toMargin - fromMargin)));
        }
    }
    return kept;
}

Polygon CutTo(int side, const Polygon& polygon, const PixelRect& clip) {
    return Cut(polygon, [&](glm::vec3 point) { return Margins(point, clip)[side]; });
}

/// Where a polygon's corners fall on the screen.
using ScreenCorners = std::array<glm::vec2, Polygon::kMostCorners>;

ScreenCorners OnScreen(const Polygon& polygon) {
    ScreenCorners corners;
    for (std::size_t i = 0; i < polygon.size; ++i)
        corners[i] = OnScreen(polygon.corners[i]);
    return corners;
}

/// Whether even stretching draws the polygon, as a fan from its first corner, right to within the tolerance: no
/// edge's middle lands that far from where it belongs, which is its length times its change in depth over twice the
/// sum of its depths.
bool IsEven(const Polygon& polygon, const ScreenCorners& screen) {
    const auto fits = [&](std::size_t from, std::size_t to) {
        const float fromDepth = polygon.corners[from].position.z;
        const float toDepth = polygon.corners[to].position.z;
        const glm::vec2 edge = screen[from] - screen[to];
        const float lean = fromDepth - toDepth;
        const float room = 2 * kTolerancePixels * (fromDepth + toDepth);
        return glm::dot(edge, edge) * lean * lean < room * room;
    };
    for (std::size_t i = 1; i < polygon.size; ++i) {
        if (!fits(i - 1, i) || !fits(0, i))
            return false;
    }
    return true;
}

/// A depth between the polygon's nearest and farthest, near the middle of their ratio. It is taken from a fixed
/// ladder of depths, each rung half as far from the next as the rung above, so that triangles sharing an edge tend
/// to cut it at the same points and leave no slits between their pieces.
float DepthBetween(const Polygon& polygon) {
    float nearest = kFarthestDepth;
    float farthest = 0;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        nearest = std::min(nearest, polygon.corners[i].position.z);
        farthest = std::max(farthest, polygon.corners[i].position.z);
    }
    const float low = std::log2(nearest);
    const float high = std::log2(farthest);
    const float middle = (low + high) / 2;
    for (float rung = std::exp2(std::floor(std::log2(high - low))); rung > (high - low) / 16; rung /= 2) {
        const float depth = std::round(middle / rung) * rung;
        if (depth > low && depth < high)
            return std::exp2(depth);
    }
    return std::exp2(middle);
}

PixelVertex Flatten(const DeepVertex& vertex) {
    const glm::vec<4, std::uint8_t> color(glm::clamp(vertex.color + 0.5f, 0.0f, 255.0f));
    return {OnScreen(vertex), {color.r, color.g, color.b, color.a}, glm::clamp(vertex.uv, 0.0f, 1.0f)};
}

/// The flat triangles that one deep triangle becomes, handed to the list together.
struct Pieces {
    std::vector<PixelVertex> vertices;
    std::vector<int> indices;

    void AddFan(const Polygon& polygon) {
        if (polygon.size < 3)
            return;
        const std::size_t first = vertices.size();
        const std::size_t firstIndex = indices.size();
        vertices.resize(first + polygon.size);
        indices.resize(firstIndex + 3 * (polygon.size - 2));
        for (std::size_t i = 0; i < polygon.size; ++i)
            vertices[first + i] = Flatten(polygon.corners[i]);
        int* index = indices.data() + firstIndex;
        for (std::size_t i = 2; i < polygon.size; ++i) {
            *index++ = static_cast<int>(first);
            *index++ = static_cast<int>(first + i - 1);
            *index++ = static_cast<int>(first + i);
        }
    }
};

/// Devices stretch a texture evenly across the screen, where it should thin out with depth. Along a line of one depth
/// the two agree, so the polygon is cut into bands between depths, and a band that is much wider on the screen than it
/// is high is cut across as well, until each piece is right to within a pixel. Cuts are flat in the deep coordinates,
/// so the corners that they make are where they belong.
void Split(Pieces& pieces, const Polygon& polygon, int splitsLeft) {
    if (splitsLeft == 0) {
        pieces.AddFan(polygon);
        return;
    }
    const ScreenCorners screen = OnScreen(polygon);
    if (IsEven(polygon, screen)) {
        pieces.AddFan(polygon);
        return;
    }
    glm::vec2 least(std::numeric_limits<float>::max());
    glm::vec2 most = -least;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        least = glm::min(least, screen[i]);
        most = glm::max(most, screen[i]);
    }
    const auto halves = [&](auto margin) {
        Split(pieces, Cut(polygon, margin), splitsLeft - 1);
        Split(pieces, Cut(polygon, [&](glm::vec3 point) { return -margin(point); }), splitsLeft - 1);
    };
    if (most.x - least.x > 4 * (most.y - least.y)) {
        const float across = (least.x + most.x) / 2;
        halves([across](glm::vec3 point) { return across * point.z - point.x; });
    } else {
        const float depth = DepthBetween(polygon);
        halves([depth](glm::vec3 point) { return depth - point.z; });
    }
}

} // namespace

void AddDeepTriangles(DrawList& list, std::span<const DeepVertex> vertices, std::span<const int> indices,
                      const Texture* texture, const PixelRect& clip) {
    // Kept from one call to the next, so that a frame of them allocates nothing.
    static thread_local Pieces pieces;
    pieces.vertices.clear();
    pieces.indices.clear();

    // Most deep triangles, such as a figure's, lie wholly in view and hardly recede: they keep their shared corners.
    unsigned anyBeyond = 0;
    for (const DeepVertex& vertex : vertices)
        anyBeyond |= SidesBeyond(vertex.position, clip);
    bool isEven = anyBeyond == 0;
    for (std::size_t i = 0; isEven && texture && i + 2 < indices.size(); i += 3) {
        Polygon triangle;
        for (std::size_t corner = i; corner < i + 3; ++corner)
            triangle.Add(vertices[indices[corner]]);
        isEven = IsEven(triangle, OnScreen(triangle));
    }
    if (isEven) {
        std::ranges::transform(vertices, std::back_inserter(pieces.vertices), Flatten);
        list.Add(pieces.vertices, indices.first(indices.size() / 3 * 3), texture, clip);
        return;
    }

    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Polygon polygon;
        unsigned beyond = 0;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            polygon.Add(vertices[indices[corner]]);
            beyond |= SidesBeyond(vertices[indices[corner]].position, clip);
        }
        for (int side = 0; side < kSideCount; ++side) {
            if ((beyond >> (kSideCount - 1 - side) & 1U) != 0)
                polygon = CutTo(side, polygon, clip);
        }
        Split(pieces, polygon, texture ? kMostSplits : 0);
    }
    list.Add(pieces.vertices, pieces.indices, texture, clip);
}

} // namespace paddock
