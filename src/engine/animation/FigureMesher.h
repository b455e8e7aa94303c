#pragma once

#include "engine/animation/rig/Figure.h"
#include "engine/render/Painter.h"

namespace paddock {

/// Hands a figure's shapes to a painter as triangles: each a fan, with a feathered rim in place of anti-aliasing.
class FigureMesher final : public FigureSink {
public:
    void Begin(Painter& painter, const Color& tint);
    /// Draws what has gathered.
    void Flush();

    void Fill(const Contour& contour, const Brush& brush) override;
    void Picture(const std::string& sprite, Vec2 at, Vec2 across, Vec2 up, glm::vec4 color) override;

private:
    const std::vector<int>& PatternFor(int points);
    Color Tinted(glm::vec4 color) const { return Color{color.r, color.g, color.b, color.a} * mTint; }

    Painter* mPainter = nullptr;
    Color mTint;
    float mPixel = 1;
    /// These only ever grow; the counts say how much of them is in use.
    std::vector<PixelVertex> mVertices;
    std::vector<int> mIndices;
    size_t mVertexCount = 0;
    size_t mIndexCount = 0;
    /// By number of points.
    std::vector<std::vector<int>> mPatterns;
};

} // namespace paddock
