/*
 * Turns the pointer's presses, moves and releases into events for components. An admitted press
 * fixes which nodes get its press, click and drag events, wherever the pointer goes next, while
 * hovering is worked out afresh each time. `Release` must come before another `Press`, since a
 * press that is turned away does not clear earlier targets.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"

namespace paddock {
namespace {

/// How far a finger may slip and still be tapping.
constexpr float kDragThreshold = 20;

} // namespace

void PointerRouter::Press(Vec2 point) {
    mIsHeld = true;
    mPressPosition = point;
    const PointerEvent event = EventAt(point);
    if (!AdmitsPress(event.hit.Get())) {
        Hover(event);
        return;
    }
    mPressed = HandlerNode<PressHandler>(event.hit);
    mClicked = HandlerNode<ClickHandler>(event.hit);
    mDragged = HandlerNode<DragHandler>(event.hit);
    Hover(event);
    Deliver(mDragged, &DragHandler::OnGrab, event);
    Deliver(mPressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Vec2 point, Vec2 delta) {
    const PointerEvent event = EventAt(point, delta);
    Hover(event);
    // Measured from the press, not from the last move: 12 across and then 16 up make 20 and begin
    // a drag, which goes on even if the pointer comes back.
    if (mDragged && (mIsDragging || glm::distance(point, mPressPosition) >= kDragThreshold))
        Drag(event);
}

void PointerRouter::Release(Vec2 point, bool mayClick) {
    if (!std::exchange(mIsHeld, false))
        return;
    const PointerEvent event = EventAt(point);
    const Ref<Node> clicked = std::exchange(mClicked, nullptr);
    const Ref<Node> dragged = std::exchange(mDragged, nullptr);
    // Decided before `OnPointerUp`, whose handler may change what lies under the pointer.
    const bool clicks = mayClick && clicked == HandlerNode<ClickHandler>(event.hit);

    Deliver(std::exchange(mPressed, nullptr), &PressHandler::OnPointerUp, event);
    if (clicks)
        Deliver(clicked, &ClickHandler::OnClick, event);
    if (std::exchange(mIsDragging, false))
        Deliver(dragged, &DragHandler::OnEndDrag, event);
}

PointerEvent PointerRouter::EventAt(Vec2 point, Vec2 delta) const {
    return {point, mPressPosition, delta, FrontHitAt(point)};
}

void PointerRouter::Hover(const PointerEvent& event) {
    std::vector<Ref<Node>> under;
    for (Ref<Node> node = event.hit; (node = HandlerNode<HoverHandler>(node)); node = node->Parent())
        under.push_back(node);

    const std::vector<Ref<Node>> before = std::exchange(mHovered, under);
    for (const Ref<Node>& node : before) {
        // Between two buttons in one hovered panel, the panel is in both lists and gets neither
        // event.
        if (!std::ranges::count(under, node))
            Deliver(node, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : under) {
        if (!std::ranges::count(before, node))
            Deliver(node, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Drag(const PointerEvent& event) {
    if (!std::exchange(mIsDragging, true)) {
        // A node that takes both clicks and drags keeps its click. Otherwise the drag takes over,
        // and clearing `mPressed` keeps `Release` from sending a second `OnPointerUp`.
        if (mClicked != mDragged)
            mClicked = nullptr;
        if (mPressed != mDragged)
            Deliver(std::exchange(mPressed, nullptr), &PressHandler::OnPointerUp, event);
        Deliver(mDragged, &DragHandler::OnBeginDrag, event);
    }
    Deliver(mDragged, &DragHandler::OnDrag, event);
}

} // namespace paddock
