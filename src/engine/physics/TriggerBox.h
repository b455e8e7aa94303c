#pragma once

#include <array>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace paddock {

/// A box that follows its node's position, turn and scale, in the world or in UI, and tells when it starts and stops
/// overlapping another. Boxes are tested once a frame, after the tweens, while they are running.
class TriggerBox final : public Component {
public:
    using Corners = std::array<Vec2, 4>;

    Corners WorldCorners() const;

    Signal<TriggerBox&> entered;

    /// Not raised for a box that was destroyed.
    Signal<TriggerBox&> left;

    Vec2 mBoxSize{}; ///< Nothing means the node's own rectangle.
    Vec2 mBoxCentre{};

    /// Fixed boxes are not tested against one another.
    bool mFixed = false;

private:
    friend class Triggers;

    void Wake() override;

    std::vector<Ref<TriggerBox>> mTouching;

    DESCRIBE(TriggerBox, Component, mBoxSize, mBoxCentre, mFixed)
};

/// Tests the trigger boxes against one another.
class Triggers final : public Facility<Triggers> {
public:
    void Step();

private:
    friend class TriggerBox;

    std::vector<Ref<TriggerBox>> mBoxes;
};

} // namespace paddock
