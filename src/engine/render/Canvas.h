#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"

namespace paddock {

enum class CanvasSpace { Screen, World };
DESCRIBE_ENUM(CanvasSpace, Screen, World)

/// The root of some UI, which is drawn in tree order. A screen canvas covers the screen, in front of the world, and
/// the world positions of the nodes under it are screen points. A world canvas is seen through the camera, sorted as
/// one thing. A canvas under another is simply part of it, unless it overrides the order of a screen canvas.
class Canvas final : public Sorted {
public:
    /// The canvas on a node or nearest above it.
    static Ref<Canvas> Of(const Node& node);

    /// Every running canvas that is a layer, back to front: those in the world first. Of one space only, if given.
    static std::vector<Ref<Canvas>> Layers(std::optional<CanvasSpace> space = {});

    /// Whether it is drawn by itself, and not where it stands in another canvas's tree.
    bool IsLayer() const;
    bool IsOnScreen() const;

    void SetSpace(CanvasSpace space);
    /// Scales a screen canvas, or the outermost one that it lies in, to be at least this many of its own units wide and
    /// high. It still covers the screen.
    void SetReferenceResolution(Vec2 resolution);
    void SetOverrideOrder(bool overrideOrder) { mOverrideOrder = overrideOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> Outer() const;
    void CoverScreen();

    CanvasSpace mSpace = CanvasSpace::Screen;
    bool mOverrideOrder = false;
    /// Screen points to one unit of the canvas.
    float mUnit = 1;

    DESCRIBE(Canvas, Sorted, mSpace, mOverrideOrder)
};

} // namespace paddock
