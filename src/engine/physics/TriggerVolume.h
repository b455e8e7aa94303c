#pragma once

#include <optional>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace paddock {

/// A box in the three-dimensional world that follows its node's position and scale (not its turn) and tells when it
/// starts and stops meeting another. Each test sweeps both boxes from where they were at the last test to where they
/// are, so a box that moves farther in a frame than either box is deep still meets what it passed through.
class TriggerVolume final : public Component {
public:
    struct Box {
        Vec3 centre;
        Vec3 half;
    };

    Box WorldBox() const;

    Signal<TriggerVolume&> entered;

    /// Not raised for a volume that was destroyed.
    Signal<TriggerVolume&> left;

    Vec3 mVolumeSize{1};
    Vec3 mVolumeCentre{};

    /// Fixed volumes are not tested against one another.
    bool mFixed = false;

private:
    friend class TriggerVolumes;

    void Wake() override;

    std::vector<Ref<TriggerVolume>> mTouching;
    /// Where the box was at the last test; none before its first, or while it was not running.
    std::optional<Vec3> mLastCentre;

    DESCRIBE(TriggerVolume, Component, mVolumeSize, mVolumeCentre, mFixed)
};

/// Tests the trigger volumes against one another, once a frame after the tweens.
class TriggerVolumes final : public Facility<TriggerVolumes> {
public:
    void Step();

private:
    friend class TriggerVolume;

    std::vector<Ref<TriggerVolume>> mVolumes;
};

} // namespace paddock
