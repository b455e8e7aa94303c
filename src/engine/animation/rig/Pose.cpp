/*
 * Builds poses out of clips and turns them into placements that carry rest positions to posed
 * ones. A pose starts from a rig and skin, Add layers tracks onto it, and MixWith blends its
 * joints with another pose's. Place then walks the bones in order, using Carry for ordinary bones
 * and Bend for knees, and both read placements worked out earlier in the same walk. ViewBasis
 * supplies the separate step from rig space to a view.
 */
#include "engine/animation/rig/Pose.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace paddock {
namespace {

// Glm matrices are indexed by column, so a positive angle turns x towards y about z, y towards z
// about x, and z towards x about y.
glm::mat3 Rotation(int axis, float radians) {
    const int from = (axis + 1) % 3;
    const int to = (axis + 2) % 3;
    glm::mat3 rotation(1);
    rotation[from][from] = rotation[to][to] = std::cos(radians);
    rotation[from][to] = std::sin(radians);
    rotation[to][from] = -rotation[from][to];
    return rotation;
}

float Heading(glm::vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

Pose::Placement Carry(const Pose::Placement& parent, const Rig::Bone& bone, const Pose::Joint& joint) {
    glm::mat3 basis = parent.basis;
    // Each factor goes on the right, so a point is rolled about x first, then turned about z and
    // last about y, before the parent's basis applies.
    for (const int axis : {1, 2, 0}) {
        if (joint.angles[axis] != 0) {
            basis = basis * Rotation(axis, glm::radians(joint.angles[axis]));
        }
    }
    // Scaling the columns stretches along the bone's rest axes, before any rotation.
    for (int axis = 0; axis < 3; ++axis) {
        basis[axis] *= joint.scale[axis];
    }
    // Radii have no direction, so they take the mean of the x and y scales: 2 and 1 give 1.5.
    const float size = parent.size * (std::abs(joint.scale.x) + std::abs(joint.scale.y)) / 2;
    // The origin is chosen so that the bone's rest point lands on parent(bone.at + joint.move),
    // making that point the pivot of rotation and scale.
    return {basis, parent(bone.at + joint.move) - basis * bone.at, size};
}

/// Bends in the x-y plane, to the side that it is bent to at rest; out of reach it straightens and both halves stretch.
Pose::Placement Bend(const Rig& rig, const Rig::Bone& knee, const std::vector<Pose::Placement>& placements) {
    const glm::vec2 thigh = knee.at - rig.bones[knee.parent].at;
    const glm::vec2 shin = rig.bones[knee.reach].at - knee.at;
    const glm::vec3 hip = placements[knee.parent](rig.bones[knee.parent].at);
    const glm::vec3 foot = placements[knee.reach](rig.bones[knee.reach].at);
    const float upper = glm::length(thigh);
    const float lower = glm::length(shin);
    const float span = std::max(glm::length(glm::vec2(foot - hip)), 1e-4f);

    // Within reach this is the law of cosines: halves of 5 and 5 over a span of 6 put the knee 3
    // along and 4 aside. Over a span of 12 it lies 6 along, and the clamped root below leaves it 0
    // aside.
    const float along = span < upper + lower ? (upper * upper - lower * lower + span * span) / (2 * span)
                                             : span * upper / (upper + lower);
    // A leg that is straight at rest has a zero cross product and takes the -1 side.
    const float side = thigh.x * shin.y - thigh.y * shin.x < 0 ? 1.0f : -1.0f;
    const float aside = side * std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const glm::vec3 direction = (foot - hip) / span;
    const glm::vec3 at = hip + direction * along + glm::vec3(-direction.y, direction.x, 0) * aside;

    // Only the shin's change of heading turns this basis; the parent's rotation and scale do not
    // enter it.
    const glm::mat3 basis = Rotation(2, Heading(foot - at) - Heading(shin));
    return {basis, at - basis * knee.at, placements[knee.parent].size};
}

} // namespace

Pose::Pose(const Rig& rig, const Rig::Skin& skin) : attachments(skin.attachments), alphas(rig.slots.size(), 1.0f) {
    for (const Rig::Bone& bone : rig.bones) {
        joints.push_back({.scale = bone.scale});
    }
}

void Pose::Add(const Rig::Clip& clip, float time) {
    using enum Rig::Track::Channel;
    // Once any added clip is sunk, the pose stays sunk.
    sunk = sunk || clip.sunk;
    for (const Rig::Track& track : clip.tracks) {
        float moment = time - track.delay;
        if (track.period > 0) {
            // Floor also wraps times before the delay: at time 0.2 with delay 0.5 and period 2,
            // -0.3 becomes 1.7.
            moment -= track.period * std::floor(moment / track.period);
        }
        const glm::vec4 value = track.curve.At(moment);
        switch (track.channel) {
        case Move:
            joints[track.target].move += glm::vec3(value);
            break;
        case Rotate:
            joints[track.target].angles.z += value.x;
            break;
        case Turn:
            joints[track.target].angles.y += value.x;
            break;
        case Roll:
            joints[track.target].angles.x += value.x;
            break;
        case Scale:
            joints[track.target].scale *= glm::vec3(value);
            break;
        case Alpha:
            // The clamp means that a track can dim a slot but not brighten it.
            alphas[track.target] *= std::clamp(value.x, 0.0f, 1.0f);
            break;
        case Show:
            // Shown attachments cannot be summed, so the last track added wins.
            attachments[track.target] = static_cast<int>(value.x);
            break;
        }
    }
}

// Attachments, alphas and sunk remain this pose's own. Angles mix as plain numbers, so halfway
// from 350 to 10 is 180.
void Pose::MixWith(const Pose& other, float share) {
    for (size_t i = 0; i < joints.size(); ++i) {
        joints[i].move = glm::mix(joints[i].move, other.joints[i].move, share);
        joints[i].angles = glm::mix(joints[i].angles, other.joints[i].angles, share);
        joints[i].scale = glm::mix(joints[i].scale, other.joints[i].scale, share);
    }
}

void Pose::Place(const Rig& rig, std::vector<Placement>& placements) const {
    placements.resize(rig.bones.size());
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        // A knee ignores its own joint. Its parent and the bone it reaches for must both have
        // lower indices, or Bend would read placements not yet worked out.
        if (bone.reach != Rig::kNone) {
            placements[i] = Bend(rig, bone, placements);
        } else {
            placements[i] = Carry(bone.parent == Rig::kNone ? Placement() : placements[bone.parent], bone, joints[i]);
        }
    }
}

glm::mat3 ViewBasis(const Rig::View& view) {
    // Yaw applies before pitch. At yaw 90 and pitch 0 the rig's z points right and its x points
    // away from the viewer.
    return Rotation(0, glm::radians(view.pitch)) * Rotation(1, glm::radians(view.yaw)) * view.scale;
}

} // namespace paddock
