#pragma once

#include "engine/core/TextForm.h"

namespace paddock {

/// A choice of directions, written "x", "y", "both" or "none".
struct Axes {
    bool x = false;
    bool y = false;

    bool operator[](int axis) const { return axis == 0 ? x : y; }
    bool operator==(const Axes&) const = default;
};

/// Where something lies in the room it has, in shares from the bottom left. Written like an anchor: "top-left".
struct Alignment {
    Vec2 share{0.5f};
};

DECLARE_TEXT_FORM(Axes);
DECLARE_TEXT_FORM(Alignment);

} // namespace paddock
