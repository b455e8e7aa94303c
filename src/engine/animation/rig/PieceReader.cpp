/*
 * Turns one drawing element at a time into the pieces that a rig is drawn with. Read settles the
 * style that an element's pieces share, then passes a sprite to Picture and anything else to
 * Shape, which takes balls from ReadDabs and groups them into pieces. Named surfaces are kept with
 * their balls, so that later elements can be laid on them by Stick or painted within them. Names
 * are looked up as they are met, so bones and surfaces must be read before the elements that refer
 * to them.
 */
#include "engine/animation/rig/PieceReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace paddock {
namespace {

// Normalizing a zero vector would give NaN, so a vector of almost no length yields the fallback.
glm::vec3 UnitOr(glm::vec3 vector, glm::vec3 fallback) {
    return glm::length(vector) > 1e-4f ? glm::normalize(vector) : fallback;
}

/// Lays a flat piece across `normal`, upright but for its tilt.
void Orient(Rig::Piece& piece, const RigElement& element, glm::vec3 normal, glm::vec2 size) {
    // A normal along y makes this cross product zero, and x then serves as the across axis.
    const glm::vec3 across = UnitOr(glm::cross(glm::vec3(0, 1, 0), normal), {1, 0, 0});
    const glm::vec3 up = glm::cross(normal, across);
    // Mirroring a disc's facing reverses `across`, and the negated tilt makes up for it: 30
    // degrees facing +z gives the direction (0.87, 0.5, 0), and the image facing -z gets (-0.87,
    // -0.5, 0), the same slant.
    const float tilt = glm::radians(element.Number("tilt", 0)) * (element.mirrored ? -1.0f : 1.0f);
    piece.across = (across * std::cos(tilt) + up * std::sin(tilt)) * size.x;
    piece.up = (up * std::cos(tilt) - across * std::sin(tilt)) * size.y;
}

} // namespace

void PieceReader::Read(const RigElement& element, int color, std::vector<Rig::Piece>& pieces) {
    const bool isPicture = element.Tag() == "sprite";
    element.Allow(fmt::format("{} {}", kAttributes, isPicture ? "src at scale" : "surface"));
    // Both attributes paint the shape on a surface, but only `on` also moves its balls there, in
    // ReadDabs. `within` wins here when both are set.
    const auto hosts = SplitList(element.Text(element.Text("within").empty() ? "on" : "within"));
    Rig::Piece style{.color = color,
                     .tone = element.Number("tone", 0),
                     .alpha = element.Number("alpha", 1),
                     .blur = element.Number("blur", 0)};
    if (isPicture) {
        pieces.push_back(Picture(element, style));
        return;
    }
    // A painted shape keeps shade and line at 0, even if an element around it sets them.
    if (hosts.empty()) {
        style.shade = element.Number("shade", 0);
        style.line = element.Number("line", 0);
    }
    std::vector<Rig::Piece> shapes = Shape(element, style);
    if (const std::string_view name = element.Own("surface"); !name.empty()) {
        if (shapes.size() != 1 || !hosts.empty()) {
            throw std::invalid_argument("a surface is a single shape, and is not itself painted on another");
        }
        // This number must equal the surface's place in mSurfaces, because `within` is looked up
        // there. So the two grow together, from a count of 0.
        shapes[0].surface = mRig.surfaceCount++;
        mSurfaces.push_back({element.Name(name), shapes[0].balls});
    }
    for (Rig::Piece& shape : shapes) {
        // A piece lies within one surface at most, so a shape with two hosts is added twice.
        for (const std::string_view host : hosts) {
            shape.within = element.Index(mSurfaces, host, "surface");
            pieces.push_back(shape);
        }
        if (hosts.empty()) {
            pieces.push_back(shape);
        }
    }
}

int PieceReader::BoneOf(const RigElement& element) const {
    const std::string_view name = element.Text("bone");
    return name.empty() ? 0 : element.Index(mRig.bones, name, "bone");
}

std::vector<PieceReader::Dab> PieceReader::ReadDabs(const RigElement& element) const {
    const std::string_view on = element.Text("on");
    const std::string_view facing = element.Text("facing");
    std::vector<Dab> dabs;
    for (std::string_view text : SplitList(element.node.text().get(), ',')) {
        const auto words = SplitList(text);
        if (words.size() != 4 && words.size() != 5) {
            throw std::invalid_argument(fmt::format("'{}' is not a ball: x y z radius, and perhaps a bone", text));
        }
        const bool namesBone = words.size() == 5;
        const int bone = namesBone ? element.Index(mRig.bones, words[4], "bone") : BoneOf(element);
        // The bone's name is the last word, so its length comes off the end before the rest is
        // read as numbers.
        text.remove_suffix(namesBone ? words[4].size() : 0);
        Dab dab{{element.Point(text), std::abs(Curve::Numbers(text).w), bone}};
        if (!on.empty()) {
            dab = Stick(dab.ball, mSurfaces[element.Index(mSurfaces, on, "surface")]);
            // A ball laid on a surface moves with the nearest part of it, unless it names a bone
            // of its own.
            dab.ball.bone = namesBone ? bone : dab.ball.bone;
        }
        // A written facing replaces the surface's normal. Writing a zero vector clears it, so the
        // ball no longer helps to hide the piece.
        if (!facing.empty()) {
            dab.normal = UnitOr(element.Point(facing), glm::vec3(0));
        }
        dabs.push_back(dab);
    }
    if (dabs.empty()) {
        throw std::invalid_argument(fmt::format("<{}> needs a ball", element.Tag()));
    }
    return dabs;
}

// Treats the surface as tapered rods between its balls and moves the ball's centre to the nearest
// one. With radius 2 at x = 0 and radius 4 at x = 10, a ball at (2, 10, 0) has share 0.2, radius
// 2.4 and height 7.6; it lands at (2, 2.4, 0) on the first ball's bone. Height is negative inside
// a rod, so there the deepest fit wins.
PieceReader::Dab PieceReader::Stick(Rig::Ball ball, const Surface& surface) {
    Dab best;
    float nearest = std::numeric_limits<float>::max();
    for (const Rig::Ball& from : surface.balls) {
        for (const Rig::Ball& to : surface.balls) {
            const glm::vec3 axis = to.at - from.at;
            // A ball is also paired with itself, which lets a surface of one ball work. The axis
            // is then zero, and the small term keeps the division finite.
            const float share =
                std::clamp(glm::dot(ball.at - from.at, axis) / (glm::dot(axis, axis) + 1e-6f), 0.f, 1.f);
            const glm::vec3 core = from.at + axis * share;
            const float radius = glm::mix(from.radius, to.radius, share);
            if (const float height = glm::distance(ball.at, core) - radius; height < nearest) {
                nearest = height;
                best.normal = UnitOr(ball.at - core, {0, 0, 1});
                best.ball = {core + best.normal * radius, ball.radius, share < 0.5f ? from.bone : to.bone};
            }
        }
    }
    return best;
}

std::vector<Rig::Piece> PieceReader::Shape(const RigElement& element, const Rig::Piece& style) const {
    const std::vector<Dab> dabs = ReadDabs(element);
    const bool isDisc = element.Tag() == "disc";
    if (!isDisc && element.Tag() != "hull" && element.Tag() != "strand") {
        throw std::invalid_argument(fmt::format("<{}> is not a shape", element.Tag()));
    }
    // A hull takes all its balls at once, a strand each neighbouring pair, and discs one each.
    const size_t run = isDisc ? 1 : element.Tag() == "strand" ? std::min<size_t>(2, dabs.size()) : dabs.size();
    std::vector<Rig::Piece> shapes;
    for (size_t first = 0; first + run <= dabs.size(); ++first) {
        Rig::Piece& piece = shapes.emplace_back(style);
        for (const Dab& dab : std::span(dabs).subspan(first, run)) {
            piece.balls.push_back(dab.ball);
            piece.facing += dab.normal;
        }
        // Opposite normals cancel out, and the zero facing that results leaves the piece visible
        // from every side.
        piece.facing = UnitOr(piece.facing, glm::vec3(0));
        if (element.Tag() == "strand" && dabs.size() > 2) {
            piece.form = Rig::Piece::Form::Bend;
            // The neighbours on either side guide the curve, and an end ball stands in for a
            // missing one: balls a b c d give (a b a c), (b c a d) and (c d b d).
            piece.balls.push_back(dabs[first > 0 ? first - 1 : 0].ball);
            piece.balls.push_back(dabs[std::min(first + 2, dabs.size() - 1)].ball);
        } else if (isDisc) {
            const std::string_view stretch = element.Text("stretch");
            piece.form = Rig::Piece::Form::Disc;
            // A disc without a facing lies across z, but its own facing stays zero, so it is not
            // hidden.
            Orient(piece, element, UnitOr(piece.facing, {0, 0, 1}),
                   glm::vec2(Curve::Scale(stretch.empty() ? "1" : stretch)) * piece.balls[0].radius);
        }
    }
    return shapes;
}

Rig::Piece PieceReader::Picture(const RigElement& element, Rig::Piece piece) const {
    const int bone = BoneOf(element);
    const std::string_view at = element.Own("at");
    const std::string_view scale = element.Own("scale");
    piece.form = Rig::Piece::Form::Picture;
    piece.sprite = element.Own("src");
    // Without `at`, the picture sits at its bone's rest position, which is already in rig space
    // and so does not pass through Point.
    piece.balls = {{at.empty() ? mRig.bones[bone].at : element.Point(at), 0, bone}};
    Orient(piece, element, {0, 0, 1}, Curve::Scale(scale.empty() ? "1" : scale));
    return piece;
}

} // namespace paddock
