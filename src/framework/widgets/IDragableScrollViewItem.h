#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace paddock {

class ScrollView;

/// A cell that can be pulled out of its list. A drag that begins more up or down than sideways carries the cell, which
/// goes back when it is let go; any other drag scrolls the list.
class IDragableScrollViewItem : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    virtual void InitializeData() { _isDragItem = false; }
    virtual void OnItemBeginDrag(const PointerEvent& event);
    virtual void OnItemDrag(const PointerEvent& event) { SetDraggedPosition(event); }
    virtual void OnItemEndDrag(const PointerEvent& event);
    virtual void SetDraggedPosition(const PointerEvent& event);

private:
    void Wake() override { InitializeData(); }

    /// The cell slides over whatever is under the pointer.
    bool dragOnSurfaces = true;
    Ref<Node> DragParent;
    Ref<Node> OriginParent;
    Ref<ScrollView> Scroll;
    bool _isDragItem = false;
    Ref<Node> _draggingPlanes;

    DESCRIBE(IDragableScrollViewItem, Component, dragOnSurfaces, DragParent, OriginParent, Scroll)
};

} // namespace paddock
