#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace paddock {

class Component;

/// W, A, S and D steer as the arrows do wherever nothing is being typed; F is the arcade games' second button.
enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Console,
    Space,
    W,
    A,
    S,
    D,
    F,
    Other
};
DESCRIBE_ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Console, Space, W, A, S, D, F,
              Other)

/// A component that can have the keyboard to itself.
class TypingHandler {
public:
    virtual void OnType(std::string_view text) = 0;

    /// What the input method has so far, which replaces what it had before.
    virtual void OnCompose(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnTypingEnded() = 0;

protected:
    virtual ~TypingHandler() = default;
};

/// The one pointer, be it mouse or finger, and the keys. Points are screen points. See Pointer.h for the events that
/// components get, and Hits.h for what lies under a point.
namespace Input {

Vec2 PointerPosition();

/// The movement in this frame.
Vec2 PointerDelta();
bool IsPointerHeld();

/// These three hold for one frame. Keys that go to a `TypingHandler` are not reported.
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(Key key);
/// Down now, whether or not it was pressed in this frame.
bool IsKeyHeld(Key key);

/// The pointer or any key.
bool IsAnythingHeld();

/// Gives the keyboard to a component that is a `TypingHandler`, until a press elsewhere, or until it stops running.
void BeginTyping(Component& handler);
void EndTyping();

// For the window and the driver. What they report takes effect in the next frame.

void MovePointer(Vec2 point);
void PressPointer(Vec2 point);
void ReleasePointer(Vec2 point);
void TurnWheel(float notches);
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string_view text);
void Compose(std::string_view text);

/// Lets go of everything, without a click.
void CancelAll();

/// Where on the screen text is being typed, if anywhere.
std::optional<Rect> TextEntryArea();

/// Delivers what has been reported. A press and its release never fall in one frame.
void Update();

} // namespace Input
} // namespace paddock
