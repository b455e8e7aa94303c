#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/KeptDrawing.h"

namespace paddock {

/// A flat outline or band of any size that costs no texture: a field, a pond, a road, a track.
///
///     <Shape points="0 0; 4 1; 5 6" smooth="true" stroke="#efd5a0" width="1.5"/>
///
/// Without points it is its node's rectangle.
class Shape final : public Drawable {
public:
    void SetPoints(std::vector<Vec2> points);
    void SetFill(Color color) { mFill = color; }
    void SetStroke(Color color) { mStroke = color; }

    void Draw(Painter& painter) override;

private:
    void SetPath(std::span<const Vec2> points, bool closed);

    /// All that what a shape draws follows from, besides where it lies.
    struct Look {
        std::vector<Vec2> points;
        Color fill;
        Color stroke;
        float width = 0;
        bool closed = false;
        bool smooth = false;
        Rect rect;
        bool operator==(const Look&) const = default;
    };
    bool IsAsDrawn() const;

    std::vector<Vec2> mPoints;
    Color mFill{1, 1, 1, 0};
    Color mStroke{1, 1, 1, 0};
    float mWidth = 0.06f;
    bool mClosed = false; ///< A filled shape is closed anyway.
    bool mSmooth = false; ///< Curves through the points.

    std::vector<Vec2> mPath;
    std::vector<int> mTriangles;
    /// A field or a fence looks the same from one frame to the next: it is drawn again from what it added last time.
    Look mDrawnLook;
    KeptDrawing mKept;

    DESCRIBE(Shape, Drawable, mPoints, mFill, mStroke, mWidth, mClosed, mSmooth)
};

} // namespace paddock
