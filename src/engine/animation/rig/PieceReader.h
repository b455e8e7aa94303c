#pragma once

#include "engine/animation/rig/RigElement.h"

namespace paddock {

/// Reads the drawing elements of a rig file: hull, strand, disc and sprite.
class PieceReader {
public:
    /// The attributes that a piece takes, from itself or from the elements around it.
    static constexpr std::string_view kAttributes =
        "bone color tone alpha shade line blur facing on within stretch tilt mirror";

    explicit PieceReader(Rig& rig) : mRig(rig) {}

    /// `color` is the index of the paint that the element names.
    void Read(const RigElement& element, int color, std::vector<Rig::Piece>& pieces);

private:
    struct Surface {
        std::string name;
        std::vector<Rig::Ball> balls;
    };

    /// A ball with the way that the surface under it faces.
    struct Dab {
        Rig::Ball ball;
        glm::vec3 normal{0};
    };

    int BoneOf(const RigElement& element) const;
    std::vector<Dab> ReadDabs(const RigElement& element) const;
    std::vector<Rig::Piece> Shape(const RigElement& element, const Rig::Piece& style) const;
    Rig::Piece Picture(const RigElement& element, Rig::Piece piece) const;
    static Dab Stick(Rig::Ball ball, const Surface& surface);

    Rig& mRig;
    std::vector<Surface> mSurfaces;
};

} // namespace paddock
