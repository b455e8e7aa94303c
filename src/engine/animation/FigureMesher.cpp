#include "engine/animation/FigureMesher.h"

#include "engine/render/Shortcuts.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace paddock {
namespace {

/// A number for a run of triangles that no run meshed before it has had, so that the draw list tells a run meshed anew
/// from the last without reading it.
std::uint64_t NewRunIdentity() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

constexpr float kFarthest = std::numeric_limits<float>::max();

/// Room for `more` after the `used` elements. Stores only ever grow, so that a figure meshed again allocates nothing.
template <class T>
T* Extend(std::vector<T>& store, size_t& used, size_t more) {
    used += more;
    if (used > store.size())
        store.resize(2 * used);
    return store.data() + used - more;
}

/// `ToPixel` of the colour tinted, worked out as `ToPixel` does it, for each of the thousands of shapes a frame meshes.
Pixel TintedPixel(glm::vec4 color, const Color& tint) {
#if defined(__x86_64__)
    const __m128 tinted =
        _mm_mul_ps(_mm_setr_ps(color.r, color.g, color.b, color.a), _mm_setr_ps(tint.r, tint.g, tint.b, tint.a));
    const __m128 share = _mm_min_ps(_mm_and_ps(_mm_cmpgt_ps(tinted, _mm_setzero_ps()), tinted), _mm_set1_ps(1));
    const __m128i channels = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(share, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(channels, channels);
    const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    Pixel pixel;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
#else
    return ToPixel(Color{color.r, color.g, color.b, color.a} * tint);
#endif
}

#if defined(__x86_64__)
/// Writes a rim point's two vertices, whose positions `placed` holds side by side.
inline void StoreRimPoint(__m128 placed, Pixel solid, Pixel clear, glm::vec2 uv, PixelVertex* out) {
    _mm_storel_pi(reinterpret_cast<__m64*>(&out[0].position), placed);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&out[1].position), placed);
    out[0].color = solid;
    out[0].uv = uv;
    out[1].color = clear;
    out[1].uv = uv;
}

/// Places the rim's vertices with the same sums as `AffineMap`, in the same order, so that they land exactly where it
/// would put them, but with a point's two vertices side by side in one register: the vertices of a moving figure are
/// most of what a frame writes. Widens the box round them, in the node's coordinates.
void PlaceRim(std::span<const Contour::Point> points, glm::vec4 reach, const AffineMap& placing, Pixel solid,
              Pixel clear, glm::vec2 uv, PixelVertex* out, glm::vec2& least, glm::vec2& most) {
    const auto twice = [](glm::vec2 pair) { return _mm_setr_ps(pair.x, pair.y, pair.x, pair.y); };
    const __m128 reaches = _mm_setr_ps(reach.x, reach.y, reach.z, reach.w);
    const __m128 origin = twice(placing.origin);
    const __m128 axisX = twice(placing.axisX);
    const __m128 axisY = twice(placing.axisY);
    __m128 low = twice(least);
    __m128 high = twice(most);
    for (const Contour::Point& point : points) {
        static_assert(offsetof(Contour::Point, normal) == offsetof(Contour::Point, at) + sizeof(glm::vec2));
        const __m128 atAndNormal = _mm_loadu_ps(&point.at.x);
        const __m128 at = _mm_shuffle_ps(atAndNormal, atAndNormal, _MM_SHUFFLE(1, 0, 1, 0));
        const __m128 normal = _mm_shuffle_ps(atAndNormal, atAndNormal, _MM_SHUFFLE(3, 2, 3, 2));
        const __m128 edges = _mm_add_ps(at, _mm_mul_ps(normal, reaches));
        low = _mm_min_ps(low, edges);
        high = _mm_max_ps(high, edges);
        const __m128 xs = _mm_shuffle_ps(edges, edges, _MM_SHUFFLE(2, 2, 0, 0));
        const __m128 ys = _mm_shuffle_ps(edges, edges, _MM_SHUFFLE(3, 3, 1, 1));
        const __m128 placed = _mm_add_ps(_mm_add_ps(origin, _mm_mul_ps(axisX, xs)), _mm_mul_ps(axisY, ys));
        StoreRimPoint(placed, solid, clear, uv, out);
        out += 2;
    }
    alignas(16) std::array<float, 4> lows{};
    alignas(16) std::array<float, 4> highs{};
    _mm_store_ps(lows.data(), low);
    _mm_store_ps(highs.data(), high);
    least = glm::min(glm::vec2(lows[0], lows[1]), glm::vec2(lows[2], lows[3]));
    most = glm::max(glm::vec2(highs[0], highs[1]), glm::vec2(highs[2], highs[3]));
}

#endif

} // namespace

void FigureMesher::Begin(FigureMesh& mesh, float pixelsPerUnit, const Color& tint) {
    mMesh = &mesh;
    Start(pixelsPerUnit, tint);
}

void FigureMesher::BeginPlaced(FigureMesh& mesh, Painter& painter, const AffineMap& placing, float pixelsPerUnit,
                               const Color& tint) {
    mMesh = &mesh;
    mPainter = &painter;
    mPlacing = placing;
    Start(pixelsPerUnit, tint);
    BeginFans();
}

void FigureMesher::BeginFans() {
    // Where the run lay last frame is only where its vertices are first written: they move if its own box says so.
    const std::optional<DrawList::Box> likely =
        mRuns < mLastBoxes.size() && !IsDrawnWhole() ? std::optional(mLastBoxes[mRuns]) : std::nullopt;
    mPainter->List().BeginFans(mPainter->Setting().clip, mPlacing, likely);
    ++mRuns;
}

void FigureMesher::Start(float pixelsPerUnit, const Color& tint) {
    mMesh->Clear();
    mLastBoxes.swap(mMesh->lastBoxes);
    mMesh->lastBoxes.clear();
    mRuns = 0;
    mTint = tint;
    mPixel = 1 / pixelsPerUnit;
    mRunLeast = Vec2(kFarthest);
    mRunMost = Vec2(-kFarthest);
}

void FigureMesher::Finish() {
    EndRun(std::nullopt);
    mMesh = nullptr;
    mPainter = nullptr;
}

void FigureMesher::EndRun(std::optional<FigureMesh::Picture> picture) {
    const KnownTriangles known{mRunLeast, mRunMost, NewRunIdentity()};
    mMesh->lastBoxes.emplace_back(mRunLeast, mRunMost);
    mRunLeast = Vec2(kFarthest);
    mRunMost = Vec2(-kFarthest);
    if (!mPainter) {
        mMesh->runs.push_back({mMesh->vertexCount, mMesh->fans.size(), known, std::move(picture)});
        return;
    }
    DrawList& list = mPainter->List();
    list.EndFans(known, mPlacing);
    if (picture) {
        static constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
        mPainter->Triangles(picture->corners, kQuad, picture->sprite.get());
        BeginFans();
    }
}

void FigureMesher::Fill(const Contour& contour, const Brush& brush) {
    const std::span<const Contour::Point> points = contour.Points();
    const Pixel solid = TintedPixel(brush.color, mTint);
    const Rim rim{brush.grow - mPixel / 2, brush.grow + brush.blur + mPixel / 2, solid, {solid.r, solid.g, solid.b, 0}};
    if (!mPainter) {
        mMesh->fans.push_back(static_cast<int>(points.size()));
        PlainVertex* vertex = Extend(mMesh->vertices, mMesh->vertexCount, 2 * points.size());
        WriteRim(points, rim, [&vertex](Vec2 at, Pixel color) { *vertex++ = {at, color}; });
    } else {
        PixelVertex* vertex = mPainter->List().AddFan(static_cast<int>(points.size()));
        const glm::vec2 uv = mPainter->List().FanUv();
#if defined(__x86_64__)
        const glm::vec4 reach{rim.inner, rim.inner, rim.outer, rim.outer};
        PlaceRim(points, reach, mPlacing, rim.solid, rim.clear, uv, vertex, mRunLeast, mRunMost);
#else
        const AffineMap placing = mPlacing;
        WriteRim(points, rim, [&vertex, placing, uv](Vec2 at, Pixel color) { *vertex++ = {placing(at), color, uv}; });
#endif
    }
}

template <class Write>
void FigureMesher::WriteRim(std::span<const Contour::Point> points, const Rim& rim, Write write) {
    Vec2 least = mRunLeast;
    Vec2 most = mRunMost;
    for (const Contour::Point point : points) {
        const Vec2 within = point.at + point.normal * rim.inner;
        const Vec2 without = point.at + point.normal * rim.outer;
        least = glm::min(least, glm::min(within, without));
        most = glm::max(most, glm::max(within, without));
        write(within, rim.solid);
        write(without, rim.clear);
    }
    mRunLeast = least;
    mRunMost = most;
}

void FigureMesher::Picture(const std::string& address, Vec2 at, Vec2 across, Vec2 up, glm::vec4 color) {
    SpritePtr sprite = Sprite::Load(address);
    const auto corner = [&](float u, float v) {
        const Vec2 offset = (Vec2(u, v) - sprite->Pivot()) * sprite->Size();
        return Vertex{at + across * offset.x + up * offset.y, Tinted(color), {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    EndRun(FigureMesh::Picture{std::move(sprite), corners});
}

} // namespace paddock
