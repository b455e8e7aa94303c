#include "engine/animation/FigureMesher.h"

#include <atomic>
#include <limits>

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

} // namespace

void FigureMesher::Begin(FigureMesh& mesh, float pixelsPerUnit, const Color& tint) {
    mMesh = &mesh;
    mMesh->Clear();
    mTint = tint;
    mPixel = 1 / pixelsPerUnit;
    mRunLeast = Vec2(kFarthest);
    mRunMost = Vec2(-kFarthest);
}

void FigureMesher::Finish() {
    EndRun(std::nullopt);
    mMesh = nullptr;
}

void FigureMesher::EndRun(std::optional<FigureMesh::Picture> picture) {
    mMesh->runs.push_back(
        {mMesh->vertexCount, mMesh->fans.size(), {mRunLeast, mRunMost, NewRunIdentity()}, std::move(picture)});
    mRunLeast = Vec2(kFarthest);
    mRunMost = Vec2(-kFarthest);
}

void FigureMesher::Fill(const Contour& contour, const Brush& brush) {
    const std::span<const Contour::Point> points = contour.Points();
    mMesh->fans.push_back(static_cast<int>(points.size()));

    const Pixel solid = ToPixel(Tinted(brush.color));
    const Pixel clear{solid.r, solid.g, solid.b, 0};
    const float inner = brush.grow - mPixel / 2;
    const float outer = brush.grow + brush.blur + mPixel / 2;
    PlainVertex* vertex = Extend(mMesh->vertices, mMesh->vertexCount, 2 * points.size());
    Vec2 least = mRunLeast;
    Vec2 most = mRunMost;
    for (const Contour::Point point : points) {
        const Vec2 within = point.at + point.normal * inner;
        const Vec2 without = point.at + point.normal * outer;
        *vertex++ = {within, solid};
        *vertex++ = {without, clear};
        least = glm::min(least, glm::min(within, without));
        most = glm::max(most, glm::max(within, without));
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
