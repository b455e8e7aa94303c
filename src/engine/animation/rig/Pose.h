#pragma once

#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/animation/rig/Rig.h"

namespace paddock {

/// A rig at one moment: how far each bone has moved from rest, and what each slot shows.
struct Pose {
    struct Joint {
        glm::vec3 move{0};
        /// Degrees about x, y and z.
        glm::vec3 angles{0};
        glm::vec3 scale{1};

        bool operator==(const Joint&) const = default;
    };

    /// Takes points from where they are at rest to where a bone has carried them.
    struct Placement {
        glm::mat3 basis{1};
        glm::vec3 origin{0};
        /// What radii are multiplied by.
        float size = 1;

        glm::vec3 operator()(glm::vec3 point) const { return basis * point + origin; }
    };

    Pose() = default;
    /// The rig at rest, wearing a skin's attachments.
    Pose(const Rig& rig, const Rig::Skin& skin);

    /// Adds a clip's movement to what the pose already holds.
    void Add(const Rig::Clip& clip, float time);
    /// Moves the bones a share of the way to another pose of the same rig.
    void MixWith(const Pose& other, float share);
    /// Works out every bone's placement in the rig's space.
    void Place(const Rig& rig, std::vector<Placement>& placements) const;

    bool operator==(const Pose&) const = default;

    std::vector<Joint> joints;
    std::vector<int> attachments;
    std::vector<float> alphas;
    bool sunk = false;
};

/// Takes the rig's space to a view's: x right, y up, z towards the viewer.
glm::mat3 ViewBasis(const Rig::View& view);

} // namespace paddock
