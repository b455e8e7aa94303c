/*
 * Turns a pointer drag or held keys into one offset, and reports it through Dragged and Released.
 * Both sources move the knob through Push and come to rest through Let. mIsHeld gives the pointer
 * precedence, since Update skips the keys while it is set, and mIsKeyed remembers that the keys
 * still owe a Released.
 */
#include "widgets/Joystick.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

namespace paddock {

REGISTER_CLASS(Joystick)

namespace {

/// The keys' push, straight or diagonal, at full length.
Vec2 KeyedDirection() {
    const auto held = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b); };
    Vec2 direction{};
    if (held(Key::Left, Key::A))
        direction.x -= 1;
    if (held(Key::Right, Key::D))
        direction.x += 1;
    if (held(Key::Up, Key::W))
        direction.y += 1;
    if (held(Key::Down, Key::S))
        direction.y -= 1;
    // Opposite keys have cancelled out by now, which can leave a length of 0 that must not be
    // divided by. A diagonal (1, 1) becomes about (0.71, 0.71).
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

} // namespace

void Joystick::OnPointerDown(const PointerEvent& event) {
    mIsHeld = true;
    // The pointer takes over from the keys, so keys let go during the drag cause no Released of
    // their own.
    mIsKeyed = false;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), event.position);
    if (!point || mRadius <= 0)
        return;
    Vec2 offset = *point / mRadius;
    // With a radius of 120, a pointer 180 to the right gives 1.5, which is cut to 1; the direction
    // is kept.
    if (const float length = glm::length(offset); length > 1)
        offset = offset / length;
    Push(offset);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    mIsHeld = false;
    Let();
}

// A stick at rest says nothing, so the keys only speak while one is down and once as the last goes up.
void Joystick::Update() {
    if (mIsHeld)
        return;
    const Vec2 direction = KeyedDirection();
    if (direction != Vec2{}) {
        mIsKeyed = true;
        Push(direction);
    } else if (mIsKeyed) {
        mIsKeyed = false;
        Let();
    }
}

// Puts the stick at rest without emitting Released.
void Joystick::OnDisable() {
    mIsHeld = false;
    mIsKeyed = false;
    mOffset = {};
    if (mKnob)
        mKnob->SetLocalPosition({});
}

void Joystick::Push(Vec2 offset) {
    mOffset = offset;
    if (mKnob)
        mKnob->SetLocalPosition(Vec3(offset * mRadius, 0));
    if (offset != Vec2{})
        Dragged.Emit(offset);
}

void Joystick::Let() {
    mOffset = {};
    if (mKnob)
        mKnob->SetLocalPosition({});
    Released.Emit();
}

} // namespace paddock
