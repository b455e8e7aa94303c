/*
 * Converts between screen points, points on a node's plane and picture pixels. ScreenToLocal and
 * LocalToScreen share one 3x3 matrix per node, the first inverting it, the second applying it and
 * dividing by w. ScreenToPixels maps into an area such as FitScreen returns.
 */
#include "engine/render/Screen.h"

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Paths.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// From a node's plane to screen points times w, and w.
glm::mat3 PlaneToScreen(const Node& node) {
    const Ref<Canvas> canvas = Canvas::Of(node);
    const Mat4 matrix =
        canvas && canvas->IsOnScreen() ? node.WorldMatrix() : View::Main().Projection(kScreenRect) * node.WorldMatrix();
    // Points on the plane have z = 0, so column 2 would add nothing; the depth row is not needed
    // either.
    const auto column = [&](int index) { return Vec3(matrix[index].x, matrix[index].y, matrix[index].w); };
    return {column(0), column(1), column(3)};
}

} // namespace

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const glm::dmat3 toScreen = PlaneToScreen(node);
    // Also turns away subnormal, infinite and NaN determinants, before the inverse divides by one.
    if (!std::isnormal(glm::determinant(toScreen)))
        return std::nullopt;
    const glm::dvec3 local = glm::inverse(toScreen) * glm::dvec3(screenPoint, 1);
    return local.z > 0 ? std::optional(Vec2(local / local.z)) : std::nullopt;
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    const Vec3 point = PlaneToScreen(node) * Vec3(localPoint, 1);
    return point.z != 0 ? Vec2(point) / point.z : Vec2(point);
}

Rect ScreenRectOf(const Node& node) {
    const Rect local = node.LocalRect();
    const Vec2 first = LocalToScreen(node, local.min);
    Rect bounds{first, first};
    for (const Vec2 corner : Corners(local))
        bounds = bounds.Including(LocalToScreen(node, corner));
    return bounds;
}

PixelRect FitScreen(int width, int height) {
    const Vec2 scales = Vec2(width, height) / kScreenSize;
    // For 960 by 960 the smaller scale is 0.5: 540 by 960, from x = 210 to 750.
    const glm::ivec2 size = glm::max(glm::round(kScreenSize * std::min(scales.x, scales.y)), 1.0f);
    const glm::ivec2 corner = (glm::ivec2(width, height) - size) / 2;
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

Mat4 ScreenToPixels(const PixelRect& area) {
    Mat4 matrix(1);
    matrix[0].x = static_cast<float>(area.Width()) / kScreenSize.x;
    // Negative as pixel rows run downwards: y = 0 lands on the area's bottom, 1920 on its top.
    matrix[1].y = static_cast<float>(-area.Height()) / kScreenSize.y;
    matrix[3] = {area.left, area.bottom, 0, 1};
    return matrix;
}

} // namespace paddock
