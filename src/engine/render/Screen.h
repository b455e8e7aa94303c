#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace paddock {

class Node;

/// Screen points are design units from the bottom left, whatever the size of the window.
inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr Rect kScreenRect{{0, 0}, kScreenSize};

/// Where on a node's plane a screen point falls, in the node's own coordinates. A node that is not under a screen
/// canvas is seen through the main camera. Empty if the node is scaled to nothing, edge on, or behind the camera.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

/// The upright bounds of a node's rectangle on the screen.
Rect ScreenRectOf(const Node& node);

/// The largest area in the screen's proportions, in the middle of a picture of this size.
PixelRect FitScreen(int width, int height);

/// From screen points to the pixels of the area that shows the screen.
Mat4 ScreenToPixels(const PixelRect& area);

} // namespace paddock
