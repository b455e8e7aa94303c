/*
 * Queues what the window reports and applies it when `Update` runs, not at the moment it arrives.
 * `Update` clears the frame's record, applies the reports in order until it meets a second button
 * change, and then routes whatever movement is still pending. Pointer reports reach components
 * through the router, while keys and text go to the typist if there is one. All the functions
 * share one `State`.
 */
#include "engine/ui/Input.h"

#include <bitset>
#include <deque>

#include "engine/core/Facility.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "engine/ui/PointerRouter.h"

namespace paddock::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Other) + 1>;

/// Something that the window has reported, waiting for its frame.
struct Report {
    bool changesButton;
    std::function<void()> apply;
};

struct State {
    std::deque<Report> reports;
    PointerRouter router;
    Vec2 position{};
    Vec2 routedPosition{};
    Keys heldKeys;
    Ref<Component> typist;

    struct {
        Vec2 delta{};
        bool pressed = false;
        bool released = false;
        Keys keys;
    } frame;
};

State& The() {
    return Single<State>();
}

void Queue(std::function<void()> apply, bool changesButton = false) {
    The().reports.push_back({changesButton, std::move(apply)});
}

TypingHandler* Typist() {
    return dynamic_cast<TypingHandler*>(The().typist.Get());
}

/// Hands all the movement since the last call over as one.
void RouteMovement() {
    State& the = The();
    // Moves from (5, 0) to (10, 0) and then to (15, 0) in one frame reach the router as a single
    // movement of (10, 0).
    const Vec2 delta = the.position - std::exchange(the.routedPosition, the.position);
    the.frame.delta += delta;
    if (delta != Vec2(0))
        the.router.Move(the.position, delta);
}

void LetGo(bool mayClick) {
    State& the = The();
    the.frame.released |= the.router.IsHeld();
    the.router.Release(the.position, mayClick);
}

void TakeHold(Vec2 point) {
    State& the = The();
    the.router.Release(the.position, false);
    // Both are set together, so that the jump to a new touch does not count as movement.
    the.position = the.routedPosition = point;
    the.frame.pressed = true;
    if (the.typist) {
        const Ref<Node> hit = FrontHitAt(point);
        if (!hit || !hit->IsWithin(the.typist->GetNode()))
            EndTyping();
    }
    the.router.Press(point);
}

} // namespace

Vec2 PointerPosition() {
    return The().position;
}

Vec2 PointerDelta() {
    return The().frame.delta;
}

bool IsPointerHeld() {
    return The().router.IsHeld();
}

bool WasPointerPressed() {
    return The().frame.pressed;
}

bool WasPointerReleased() {
    return The().frame.released;
}

bool WasKeyPressed(Key key) {
    return The().frame.keys[static_cast<size_t>(key)];
}

bool IsKeyHeld(Key key) {
    return The().heldKeys[static_cast<size_t>(key)];
}

bool IsAnythingHeld() {
    // A key that went down and up within one update is no longer held, but still counts through
    // the frame's keys.
    return IsPointerHeld() || The().heldKeys.any() || The().frame.keys.any();
}

void BeginTyping(Component& handler) {
    // Without this, another click on the field being typed in would end its typing and so submit
    // it.
    if (The().typist == &handler)
        return;
    EndTyping();
    The().typist = &handler;
}

void EndTyping() {
    TypingHandler* typist = Typist();
    // Cleared before the call, so that a handler that ends typing again from `OnTypingEnded` finds
    // no typist and does not recurse.
    The().typist = nullptr;
    if (typist)
        Guarded("the end of typing", [&] { typist->OnTypingEnded(); });
}

void MovePointer(Vec2 point) {
    Queue([point] { The().position = point; });
}

void PressPointer(Vec2 point) {
    Queue([point] { TakeHold(point); }, true);
}

void ReleasePointer(Vec2 point) {
    const auto release = [point] {
        The().position = point;
        // A drag has to get its last movement before the release ends it.
        RouteMovement();
        LetGo(true);
    };
    Queue(release, true);
}

void TurnWheel(float notches) {
    Queue([notches] {
        Deliver(HandlerNode<WheelHandler>(FrontHitAt(PointerPosition())), &WheelHandler::OnWheel, notches);
    });
}

void PressKey(Key key) {
    Queue([key] {
        The().heldKeys.set(static_cast<size_t>(key));
        if (TypingHandler* typist = Typist())
            typist->OnKey(key);
        else
            The().frame.keys.set(static_cast<size_t>(key));
    });
}

void ReleaseKey(Key key) {
    Queue([key] { The().heldKeys.reset(static_cast<size_t>(key)); });
}

void TypeText(std::string_view text) {
    Queue([text = std::string(text)] {
        if (TypingHandler* typist = Typist())
            typist->OnType(text);
    });
}

void Compose(std::string_view text) {
    Queue([text = std::string(text)] {
        if (TypingHandler* typist = Typist())
            typist->OnCompose(text);
    });
}

void CancelAll() {
    const auto cancel = [] {
        The().heldKeys.reset();
        LetGo(false);
    };
    Queue(cancel, true);
}

std::optional<Rect> TextEntryArea() {
    const Ref<Component>& typist = The().typist;
    return typist ? std::optional(ScreenRectOf(typist->GetNode())) : std::nullopt;
}

void Update() {
    State& the = The();
    the.frame = {};
    if (the.typist && !the.typist->IsRunning())
        EndTyping();

    for (bool buttonChanged = false; !the.reports.empty(); the.reports.pop_front()) {
        const Report& report = the.reports.front();
        // The break skips `pop_front`, so the second button change stays queued with all that
        // follows it. If a press, a move and a release are reported together, the press and the
        // move are applied now and the release in the next frame.
        if (report.changesButton && std::exchange(buttonChanged, true))
            break;
        Guarded("input", report.apply);
    }
    Guarded("input", RouteMovement);
}

} // namespace paddock::Input
