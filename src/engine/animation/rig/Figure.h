#pragma once

#include <vector>

#include "engine/animation/rig/Contour.h"
#include "engine/animation/rig/Pose.h"

namespace paddock {

/// Takes the flat shapes of a figure, back to front: the screen does, and so does the baker.
class FigureSink {
public:
    struct Brush {
        glm::vec4 color;
        /// How far beyond the contour the shape reaches.
        float grow;
        /// How much farther it takes to fade out.
        float blur;
        int slot;
    };

    virtual ~FigureSink() = default;
    virtual void Fill(const Contour& contour, const Brush& brush) = 0;
    /// `across` and `up` are where the sprite's own unit axes end up.
    virtual void Picture(const std::string& sprite, glm::vec2 at, glm::vec2 across, glm::vec2 up, glm::vec4 color) = 0;
};

/// Turns a posed rig into the outlined, shaded, flat shapes of one view. It keeps only working space.
class Figure {
public:
    struct Subject {
        const Rig& rig;
        const Rig::View& view;
        const Rig::Skin& skin;
        const Pose& pose;
        /// Decides how finely curves are cut, and which details are too small to draw.
        float pixelsPerUnit;
    };

    void Draw(const Subject& subject, FigureSink& sink);

private:
    struct Shape {
        const Rig::Piece* piece = nullptr;
        int slot = 0;
        glm::vec4 color{0};
        float pixelRadius = 0;
        Contour whole;
        Contour lit;
        /// For paint: the shape that it lies on.
        size_t host = 0;
        bool reachesShade = false;
    };

    struct Paint {
        const Rig::Piece* piece;
        int slot;
    };

    const std::vector<Rig::Piece>& PiecesIn(int slot) const;
    void GatherPaint();
    void TraceLayer(const std::vector<Rig::View::Entry>& layer);
    /// Adds the piece's shapes, if it can be seen, to the layer in hand.
    void Trace(const Rig::Piece& piece, int slot, bool inShade);
    void Wrap(std::span<const Contour::Ball> balls, int points, Shape& shape) const;
    void TracePaint(size_t host, bool inShade);
    void DrawLayer(FigureSink& sink);
    void DrawPicture(const Shape& shape, FigureSink& sink) const;

    const Subject* mSubject = nullptr;
    glm::vec3 mUp{0, 1, 0};
    std::vector<Pose::Placement> mBones;
    std::vector<std::vector<Paint>> mPaintOn;
    UnfilledVector<Contour::Ball> mBalls;
    /// The layer in hand is the first mCount of these.
    std::vector<Shape> mShapes;
    size_t mCount = 0;
    Contour mCut;
};

} // namespace paddock
