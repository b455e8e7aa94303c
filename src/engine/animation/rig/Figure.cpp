/*
 * Draws a posed rig as filled contours and pictures, one layer of the view after another. Draw
 * first takes the bones into the view's space and gathers the paint of each surface, as tracing
 * reads both. TraceLayer then builds the layer's shapes in mShapes, and DrawLayer sends them to
 * the sink in passes. Entries of mShapes from mCount on are leftovers, kept for reuse. The subject
 * is only borrowed, and mSubject is set just while Draw runs.
 */
#include "engine/animation/rig/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace paddock {
namespace {

using Form = Rig::Piece::Form;

/// Shade is a warm violet, so that coats darken without going grey.
constexpr glm::vec3 kDeepShade(0.36f, 0.2f, 0.3f);
// Takes a colour 24% of the way to its deep shade: white becomes about (0.85, 0.81, 0.83).
constexpr float kShadeTone = -0.24f;
constexpr float kSmallestRadiusInPixels = 0.55f;
constexpr float kShallowestShadeInPixels = 1.6f;
constexpr float kSeamInPixels = 0.9f;
/// Paint seen at a flatter angle than this would be a mere sliver.
constexpr float kGrazing = 0.18f;

glm::vec4 Toned(glm::vec4 color, float tone) {
    const glm::vec3 plain(color);
    // A positive tone mixes towards white and a negative one towards the deep shade; alpha is left
    // alone.
    return {glm::mix(plain, tone > 0 ? glm::vec3(1) : plain * kDeepShade, std::abs(tone)), color.a};
}

float LargestRadius(const Rig::Piece& piece) {
    return std::ranges::max(piece.balls, {}, &Rig::Ball::radius).radius;
}

int PartsOfBend(std::span<const Contour::Ball> bend, float pixelsPerUnit) {
    constexpr float kLongestPartInPixels = 15;
    constexpr float kMostParts = 6;
    const float length = glm::distance(bend[0].at, bend[1].at) * pixelsPerUnit;
    // A bend of 40 pixels gets 3 parts, and from 75 pixels on it stays at 6.
    return static_cast<int>(std::min(kMostParts, 1 + length / kLongestPartInPixels));
}

/// A Catmull-Rom spline through the balls' centres and radii.
Contour::Ball AlongBend(std::span<const Contour::Ball> bend, int step, int steps) {
    // The radius travels as the fourth coordinate, so it follows the same spline as the centre.
    const auto packed = [&](int i) { return glm::vec4(bend[i].at, bend[i].radius); };
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // The curve runs from ball 0 to ball 1. Balls 2 and 3 only steer it, as the neighbours before
    // the start and after the end, so the order along the spline is 2, 0, 1, 3.
    const glm::vec4 ball = glm::mix(packed(0), packed(1), t * t * (3 - 2 * t)) +
                           t * (1 - t) / 2 * ((1 - t) * (packed(1) - packed(2)) - t * (packed(3) - packed(0)));
    // The spline can swing below zero between small radii.
    return {ball, std::max(ball.w, 0.0f)};
}

} // namespace

void Figure::Draw(const Subject& subject, FigureSink& sink) {
    mSubject = &subject;
    const glm::mat3 view = ViewBasis(subject.view);
    // WrapAbove needs a normal of unit length.
    mUp = glm::normalize(view[1]);
    subject.pose.Place(subject.rig, mBones);
    for (Pose::Placement& bone : mBones) {
        // Sizes are scaled on their own, as ball radii are multiplied by them and never pass
        // through the basis.
        bone = {view * bone.basis, view * bone.origin, subject.view.scale * bone.size};
    }
    GatherPaint();
    for (const auto& layer : subject.view.layers) {
        TraceLayer(layer);
        DrawLayer(sink);
    }
    mSubject = nullptr;
}

const std::vector<Rig::Piece>& Figure::PiecesIn(int slot) const {
    // Lets an empty slot return a reference too.
    static const std::vector<Rig::Piece> kNothing;
    const int attachment = mSubject->pose.attachments[slot];
    return attachment == Rig::kNone ? kNothing : mSubject->rig.slots[slot].attachments[attachment].pieces;
}

void Figure::GatherPaint() {
    // Never shrinks, so the lists keep their memory when a rig with fewer surfaces is drawn.
    mPaintOn.resize(std::max<size_t>(mPaintOn.size(), mSubject->rig.surfaceCount));
    for (auto& paints : mPaintOn) {
        paints.clear();
    }
    for (int slot = 0; slot < std::ssize(mSubject->rig.slots); ++slot) {
        for (const Rig::Piece& piece : PiecesIn(slot)) {
            if (piece.within != Rig::kNone) {
                // The slot is kept because paint may belong to another slot than its surface, and
                // takes its alpha from its own.
                mPaintOn[piece.within].push_back({&piece, slot});
            }
        }
    }
}

void Figure::TraceLayer(const std::vector<Rig::View::Entry>& layer) {
    mCount = 0;
    for (const auto [slot, inShade] : layer) {
        for (const Rig::Piece& piece : PiecesIn(slot)) {
            // Paint is traced along with its surface, so it appears in the surface's layer
            // whichever layer lists its own slot.
            if (piece.within != Rig::kNone)
                continue;
            const size_t first = mCount;
            Trace(piece, slot, inShade);
            // One piece may have added several shapes, as a bend does, or none.
            for (Shape& shape : std::span(mShapes).subspan(first, mCount - first)) {
                // The depth of the shade in pixels: a share of 0.2 on a radius of 10 gives 2 and
                // is drawn, on a radius of 7 it gives 1.4 and is not. A slot already in shade is
                // dark all over.
                shape.reachesShade = !inShade && piece.shade * shape.pixelRadius > kShallowestShadeInPixels;
                if (shape.reachesShade)
                    shape.lit.Light(shape.whole, piece.shade);
            }
            if (piece.surface != Rig::kNone && mCount > first)
                TracePaint(first, inShade);
        }
    }
}

void Figure::TracePaint(size_t host, bool inShade) {
    for (const auto [piece, slot] : mPaintOn[mShapes[host].piece->surface])
        Trace(*piece, slot, inShade);
    // Taken only after the paint is traced, as Trace may grow mShapes and move its elements. The
    // host is passed as an index for the same reason.
    const Shape& surface = mShapes[host];
    for (Shape& paint : std::span(mShapes).subspan(host + 1, mCount - host - 1)) {
        const bool cut = paint.lit.Intersect(paint.whole, surface.reachesShade ? surface.lit : surface.whole);
        paint.host = host;
        // Paint that was not cut lies wholly on the lit part and needs no pass in the shade.
        paint.reachesShade = cut && surface.reachesShade;
    }
}

void Figure::Trace(const Rig::Piece& piece, int slot, bool inShade) {
    glm::vec4 color = mSubject->skin.colors[piece.color];
    color.a *= piece.alpha * mSubject->pose.alphas[slot];
    // The first ball's bone decides facing and size for the whole piece, though each ball is
    // placed by its own bone.
    const Pose::Placement& bone = mBones[piece.balls[0].bone];
    const float least = piece.within == Rig::kNone ? 0 : kGrazing;
    // A zero facing marks a piece that has no front, which is never turned away.
    const bool turnedAway = piece.facing != glm::vec3(0) && (bone.basis * piece.facing).z <= least * bone.size;
    if (color.a <= 0 || bone.size <= 0 || turnedAway)
        return;
    const float pixelsPerUnit = bone.size * mSubject->pixelsPerUnit;
    const float pixelRadius = LargestRadius(piece) * pixelsPerUnit;
    // An outline may still show round a tiny piece, and a picture takes its extent from its axes,
    // not from a radius.
    if (piece.form != Form::Picture && pixelRadius < kSmallestRadiusInPixels && piece.line == 0)
        return;

    // Written in place, as a ball built aside and copied in would keep the processor waiting for it.
    mBalls.resize(piece.balls.size());
    Contour::Ball* placed = mBalls.data();
    for (const Rig::Ball& ball : piece.balls) {
        placed->at = mBones[ball.bone](ball.at);
        placed->radius = ball.radius * mBones[ball.bone].size;
        ++placed;
    }
    color = Toned(color, piece.tone);
    // The outline is the same contour grown outwards, so its width counts towards the roundness:
    // 16 pixels in all give 14 points.
    const int points = Contour::PointsFor(pixelRadius + piece.line * pixelsPerUnit);
    // The balls already carry their bones' sizes, so the plain scale of the subject applies here.
    const int parts = piece.form == Form::Bend ? PartsOfBend(mBalls, mSubject->pixelsPerUnit) : 1;
    // Each length of a bend begins where the one before it ended.
    Contour::Ball bendFrom = piece.form == Form::Bend ? AlongBend(mBalls, 0, parts) : Contour::Ball{};
    for (int part = 0; part < parts; ++part) {
        Shape& shape = mCount < mShapes.size() ? mShapes[mCount] : mShapes.emplace_back();
        shape.piece = &piece;
        shape.slot = slot;
        shape.color = inShade ? Toned(color, kShadeTone) : color;
        shape.pixelRadius = pixelRadius;
        // A reused entry may still hold the answer of an earlier layer.
        shape.reachesShade = false;
        if (piece.form == Form::Disc)
            shape.whole.Ellipse(mBalls[0].at, bone.basis * piece.across, bone.basis * piece.up, points);
        else if (piece.form == Form::Bend) {
            const Contour::Ball bendTo = AlongBend(mBalls, part + 1, parts);
            // Neighbouring parts share a ball, which leaves no gap at the joint.
            Wrap(std::array{bendFrom, bendTo}, points, shape);
            bendFrom = bendTo;
        } else if (piece.form == Form::Hull)
            Wrap(mBalls, points, shape);
        // An entry that is not counted is overwritten by the next shape. This drops pieces sunk
        // entirely below the plane, while a picture needs no contour.
        if (piece.form == Form::Picture || !shape.whole.IsEmpty())
            ++mCount;
    }
}

void Figure::Wrap(std::span<const Contour::Ball> balls, int points, Shape& shape) const {
    // Paint is not cut at the plane, as TracePaint confines it to its surface's contour anyway.
    if (mSubject->pose.sunk && shape.piece->within == Rig::kNone)
        shape.whole.WrapAbove(balls, points, mUp);
    else
        shape.whole.Wrap(balls, points);
}

void Figure::DrawLayer(FigureSink& sink) {
    const std::span<const Shape> shapes(mShapes.data(), mCount);
    const auto isPaint = [](const Shape& shape) { return shape.piece->within != Rig::kNone; };
    const auto fill = [&](const Shape& shape, const Contour& contour, glm::vec4 color, float grow = 0) {
        if (!contour.IsEmpty()) {
            sink.Fill(contour, {color, grow, shape.piece->blur * mSubject->view.scale, shape.slot});
        }
    };

    // Outlines go first, so the fills cover the ink between pieces and it shows only round the
    // layer.
    for (const Shape& shape : shapes) {
        if (shape.piece->line > 0) {
            const float width = shape.piece->line * mSubject->view.line * mSubject->view.scale;
            fill(shape, shape.whole, mSubject->rig.ink * glm::vec4(1, 1, 1, shape.color.a), width);
        }
    }
    // All the shade goes down before any lit part, so shade shows only along the edge of the layer as a whole.
    for (const Shape& shape : shapes) {
        if (shape.reachesShade && !isPaint(shape)) {
            fill(shape, shape.whole, Toned(shape.color, kShadeTone));
        }
    }
    for (const Shape& shape : shapes) {
        if (shape.reachesShade && isPaint(shape)) {
            // A separate contour, as the shape's own `lit` already holds its part on the lit side
            // and is needed below.
            mCut.Intersect(shape.whole, mShapes[shape.host].whole);
            fill(shape, mCut, Toned(shape.color, kShadeTone));
        }
    }
    // Shapes go out in the order they were traced, which puts a surface before its paint.
    for (const Shape& shape : shapes) {
        if (shape.piece->form == Form::Picture) {
            DrawPicture(shape, sink);
        } else {
            // Paint that runs on into the shade overlaps it a little, or the coat would show along the seam.
            const float overlap = isPaint(shape) && shape.reachesShade ? kSeamInPixels / mSubject->pixelsPerUnit : 0;
            // For paint, `lit` holds the part within its surface even when no shade is reached, so
            // `whole` would spill over the edge.
            fill(shape, shape.reachesShade || isPaint(shape) ? shape.lit : shape.whole, shape.color, overlap);
        }
    }
}

void Figure::DrawPicture(const Shape& shape, FigureSink& sink) const {
    const Rig::Piece& piece = *shape.piece;
    const Pose::Placement& bone = mBones[piece.balls[0].bone];
    // Only the first ball's centre matters here. The bone is already in the view's space, so
    // position and axes need no further turning.
    sink.Picture(piece.sprite, bone(piece.balls[0].at), bone.basis * piece.across, bone.basis * piece.up, shape.color);
}

} // namespace paddock
