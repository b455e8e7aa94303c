#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace paddock {

class Node;

/// What the mouse or the finger did. Positions are screen points: design units from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};

    /// The movement in this frame.
    Vec2 delta{};

    /// The frontmost node that takes hits at `position`, if any.
    Ref<Node> hit;
};

/// A component that is any kind of handler makes its node take hits within its rectangle. An event goes to the node
/// that was hit or, if that has no running handler of the kind, to its nearest ancestor that has.
class PointerHandler {
protected:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Wherever the pointer is by then; also when a drag takes the press over, and when the window loses focus.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    /// After `OnPointerUp`, if the press began and ended on this node and no other node dragged it.
    virtual void OnClick(const PointerEvent&) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    /// The pointer has gone down here, or on a button below; a drag may follow.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}

    /// At most once a frame, and only when the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class HoverHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// May turn away a press that lands on its node or below it. A press turned away reaches nothing at all, neither there
/// nor beneath, and its release clicks nothing. Being one does not make a node take hits.
class PressGate {
public:
    virtual bool AdmitsPress() const = 0;

protected:
    virtual ~PressGate() = default;
};

/// Lets the pointer fall through its node, and through everything below that node, wherever it does not accept it.
class HitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

protected:
    virtual ~HitFilter() = default;
};

} // namespace paddock
