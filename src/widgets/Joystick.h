#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// An on-screen stick: pressed and dragged, its knob follows the pointer within its radius and it reports the knob's
/// offset as a share of the radius, each part in [-1, 1]. The arrow keys and W, A, S and D push it too, whenever the
/// pointer is not holding it.
class Joystick final : public Component, public DragHandler, public PressHandler {
public:
    Signal<Vec2> Dragged;
    Signal<> Released;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The offset shown now; zero at rest.
    Vec2 Offset() const { return mOffset; }

private:
    void Update() override;
    void OnDisable() override;
    void Push(Vec2 offset);
    void Let();

    /// The knob, moved within `mRadius` of the stick's middle.
    Ref<Node> mKnob;
    float mRadius = 120;

    Vec2 mOffset{};
    bool mIsHeld = false;
    bool mIsKeyed = false;

    DESCRIBE(Joystick, Component, mKnob, mRadius)
};

} // namespace paddock
