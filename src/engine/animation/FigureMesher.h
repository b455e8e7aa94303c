#pragma once

#include "engine/animation/FigureMesh.h"
#include "engine/animation/rig/Figure.h"

namespace paddock {

/// Turns a figure's shapes into feathered fans: a soft rim in place of anti-aliasing.
class FigureMesher final : public FigureSink {
public:
    /// Meshes into `mesh`, in the node's coordinates, feathered for drawing at so many pixels a unit.
    void Begin(FigureMesh& mesh, float pixelsPerUnit, const Color& tint);
    /// Meshes straight into the painter's list instead, placed as `Painter::FlatPlacing` says, keeping in `mesh` only
    /// the boxes round its runs.
    void BeginPlaced(FigureMesh& mesh, Painter& painter, const AffineMap& placing, float pixelsPerUnit,
                     const Color& tint);
    /// Ends the last run.
    void Finish();

    void Fill(const Contour& contour, const Brush& brush) override;
    void Picture(const std::string& sprite, Vec2 at, Vec2 across, Vec2 up, glm::vec4 color) override;

private:
    /// How far in and out a shape's edge is feathered, and its colours there.
    struct Rim {
        float inner;
        float outer;
        Pixel solid;
        Pixel clear;
    };

    void Start(float pixelsPerUnit, const Color& tint);
    void BeginFans();
    /// Hands `write` each vertex of the shape's rim, in the node's coordinates, and widens the run's box round them.
    template <class Write>
    void WriteRim(std::span<const Contour::Point> points, const Rim& rim, Write write);
    Color Tinted(glm::vec4 color) const { return Color{color.r, color.g, color.b, color.a} * mTint; }
    void EndRun(std::optional<FigureMesh::Picture> picture);

    FigureMesh* mMesh = nullptr;
    /// Where the triangles go, if not into the mesh.
    Painter* mPainter = nullptr;
    AffineMap mPlacing;
    /// The boxes of the runs meshed last time, and how many runs have been begun since.
    std::vector<DrawList::Box> mLastBoxes;
    size_t mRuns = 0;
    Color mTint;
    float mPixel = 1;
    /// The box round the present run's vertices.
    Vec2 mRunLeast;
    Vec2 mRunMost;
};

} // namespace paddock
