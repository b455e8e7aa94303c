#pragma once

#include "engine/animation/FigureMesh.h"
#include "engine/animation/rig/Figure.h"

namespace paddock {

/// Turns a figure's shapes into feathered fans: a soft rim in place of anti-aliasing.
class FigureMesher final : public FigureSink {
public:
    /// Meshes into `mesh`, feathered for drawing at so many pixels a unit.
    void Begin(FigureMesh& mesh, float pixelsPerUnit, const Color& tint);
    /// Ends the last run.
    void Finish();

    void Fill(const Contour& contour, const Brush& brush) override;
    void Picture(const std::string& sprite, Vec2 at, Vec2 across, Vec2 up, glm::vec4 color) override;

private:
    Color Tinted(glm::vec4 color) const { return Color{color.r, color.g, color.b, color.a} * mTint; }
    void EndRun(std::optional<FigureMesh::Picture> picture);

    FigureMesh* mMesh = nullptr;
    Color mTint;
    float mPixel = 1;
    /// The box round the present run's vertices.
    Vec2 mRunLeast;
    Vec2 mRunMost;
};

} // namespace paddock
