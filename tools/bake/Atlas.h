#pragma once

#include "bake/Picture.h"

namespace paddock::bake {

/// Adds a job for each atlas that the plan's sprites name. It writes atlases/NAME.atlas and its pages, as lines of
///
///     page FILE WIDTH HEIGHT
///     sprite STEM x y w h DESIGN_W DESIGN_H pivotX pivotY left top right bottom
///
/// where each sprite lies on the page above it, at x y from that page's top left.
void PlanAtlases(Plan& plan);

/// Lays sprites out side by side over their names, for a quick look.
Picture DrawPreview(const std::vector<SpriteDrawing>& sprites);

} // namespace paddock::bake
