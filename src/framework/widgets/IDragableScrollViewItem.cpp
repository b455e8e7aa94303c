/*
 * Decides at the start of a drag whether it carries the cell or scrolls the list, and sends the
 * later events of that drag the same way. A carried cell moves under DragParent, follows the
 * pointer and returns to OriginParent on release.
 */
#include "framework/widgets/IDragableScrollViewItem.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace paddock {

REGISTER_CLASS(IDragableScrollViewItem)

void IDragableScrollViewItem::OnBeginDrag(const PointerEvent& event) {
    // A delta of (3, 5) carries the cell; (5, 3) and the tie (4, 4) scroll.
    _isDragItem = std::abs(event.delta.x) < std::abs(event.delta.y);
    if (_isDragItem)
        OnItemBeginDrag(event);
    else if (Scroll)
        Scroll->OnBeginDrag(event);
}

void IDragableScrollViewItem::OnDrag(const PointerEvent& event) {
    if (_isDragItem)
        OnItemDrag(event);
    else if (Scroll)
        Scroll->OnDrag(event);
}

void IDragableScrollViewItem::OnEndDrag(const PointerEvent& event) {
    if (_isDragItem)
        OnItemEndDrag(event);
    else if (Scroll)
        Scroll->OnEndDrag(event);
}

void IDragableScrollViewItem::OnItemBeginDrag(const PointerEvent& event) {
    // Keeping the world pose stops the cell from jumping as its parent changes.
    GetNode().SetParent(DragParent, Node::Keep::WorldPose);
    SetDraggedPosition(event);
}

void IDragableScrollViewItem::OnItemEndDrag(const PointerEvent&) {
    GetNode().SetParent(OriginParent, Node::Keep::WorldPose);
    GetNode().SetOffset({0, 0});
}

void IDragableScrollViewItem::SetDraggedPosition(const PointerEvent& event) {
    // With nothing under the pointer the last surface stays in use; before any hit, DragParent is
    // the plane.
    if (dragOnSurfaces && event.hit)
        _draggingPlanes = event.hit;
    const Node& plane = _draggingPlanes ? *_draggingPlanes : *DragParent;
    if (const std::optional<Vec2> point = ScreenToLocal(plane, event.position))
        GetNode().SetPosition(plane.ToWorld(Vec3(*point, 0)));
}

} // namespace paddock
