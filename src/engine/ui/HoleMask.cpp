/*
 * Paints the whole screen in one colour with a hole over another node, as a mesh of quads around
 * the hole's rim. Without a visible hole it is one plain fill.
 */
#include "engine/ui/HoleMask.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RoundedRect.h"

namespace paddock {

REGISTER_CLASS(HoleMask)

void HoleMask::Draw(Painter& painter) {
    if (Alpha() <= 0)
        return;
    const PaintSetting setting = painter.Setting();
    // The identity matrix makes the vertices screen coordinates, like the rectangle from
    // ScreenRectOf.
    painter.Place(setting, Mat4(1));
    const Rect hole = mHole && mHole->IsShown() ? ScreenRectOf(*mHole) : Rect{};
    if (hole.IsEmpty())
        return painter.Fill(kScreenRect, GetColor());

    // Three rings: clear just inside the rim, solid on it, and solid again beyond the screen's farthest corner.
    constexpr int kRings = 3;
    const float feather = 1 / painter.PixelsPerUnit();
    const float beyond = glm::length(kScreenSize) + glm::distance(hole.Centre(), kScreenRect.Centre());
    std::vector<Vertex> vertices;
    for (const RimPoint& point : RoundedRim(hole, mRound ? hole.Size() : Vec2(mRadius))) {
        vertices.push_back({point.position - point.outward * feather, GetColor().WithAlpha(0)});
        vertices.push_back({point.position, GetColor()});
        vertices.push_back({point.position + point.outward * beyond, GetColor()});
    }

    const int count = static_cast<int>(vertices.size());
    std::vector<int> indices;
    for (int here = 0; here < count; ++here) {
        // Adding three leads to the same ring at the next rim point, and the remainder closes the
        // loop: with 12 vertices, 9 leads to 0, and the quad is 9, 10, 1, 0. The outermost ring
        // starts no quad.
        const int next = (here + kRings) % count;
        if (here % kRings != kRings - 1)
            indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    painter.Triangles(vertices, indices);
}

} // namespace paddock
