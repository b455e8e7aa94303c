#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace paddock {

class Painter;

/// A component that takes a place in the drawing order. In the world a higher `order` is in front; among equals, a
/// smaller z; and after that, whatever comes later in the tree. Under a canvas only the tree's order counts.
class Sorted : public Component {
public:
    int Order() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }

private:
    int mOrder = 0;

    DESCRIBE(Sorted, Component, mOrder)
};

/// Something that is seen while it is running.
class Drawable : public Sorted {
public:
    /// Draws in the node's own coordinates. It is not called every frame, and must leave the tree as it is.
    virtual void Draw(Painter& painter) = 0;

    DESCRIBE(Drawable, Sorted)
};

/// Sorts its node and everything below it among themselves, and all of them as one thing against the rest of the world.
class SortGroup final : public Sorted {
    DESCRIBE(SortGroup, Sorted)
};

/// While it is running, fades, darkens, zooms or clips whatever is drawn on its node and below it.
class DrawScope : public Component {
public:
    virtual float ScopeAlpha() const { return 1; }
    virtual float ScopeBrightness() const { return 1; }

    /// About the middle of the node's rectangle, and for the eye only.
    virtual float ScopeZoom() const { return 1; }

    /// In the node's own coordinates. A turned node clips to the upright bounds of this.
    virtual std::optional<Rect> ScopeClip() const { return std::nullopt; }

    DESCRIBE(DrawScope, Component)
};

} // namespace paddock
