#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// Relays a node's clicks and drag ends to whoever connects, beside the node's own handlers.
class EventTriggerListener final : public Component, public ClickHandler, public DragHandler {
public:
    /// The node's listener, added if it has none.
    static EventTriggerListener& GetListener(Node& object) { return object.GetOrAdd<EventTriggerListener>(); }

    /// For as long as `owner` lives, no listener passes a click on while `isBlocking` holds. The tutorial uses it.
    static void BlockPassingWhile(const Object& owner, std::function<bool()> isBlocking);

    void OnClick(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(GetNode(), event); }

    Signal<Node&, const PointerEvent&> onClick;
    Signal<Node&, const PointerEvent&> onEndDrag;

    /// After its own listeners, a click also goes to the next object under the pointer.
    bool enablePass = false;

    DESCRIBE(EventTriggerListener, Component, enablePass)
};

} // namespace paddock
