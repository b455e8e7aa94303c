#pragma once

#include <string_view>

#include "engine/assets/XmlElement.h"
#include "engine/scene/Placement.h"

namespace paddock {

bool IsPlacementAttribute(std::string_view name);

/// Reads `pos`, `size`, `anchor`, `pivot`, `stretch`, `inset`, `scale` and `rotation`.
Placement ReadPlacement(const XmlElement& element);

/// Shares of a rectangle, from a name such as "top-left" or from numbers.
Vec2 ParseShares(std::string_view text);

} // namespace paddock
