/*
 * Relays clicks to connected code and, where passing is enabled, to the next object, unless the
 * shared blocker forbids it.
 */
#include "framework/widgets/EventTriggerListener.h"

#include "engine/core/Facility.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"

namespace paddock {

REGISTER_CLASS(EventTriggerListener)

namespace {

struct PassBlocker {
    Ref<const Object> owner;
    std::function<bool()> isBlocking;
};

} // namespace

void EventTriggerListener::BlockPassingWhile(const Object& owner, std::function<bool()> isBlocking) {
    // One slot serves all listeners, so a new blocker replaces the last.
    Single<PassBlocker>() = {&owner, std::move(isBlocking)};
}

void EventTriggerListener::OnClick(const PointerEvent& event) {
    onClick.Emit(GetNode(), event);
    const PassBlocker& blocker = Single<PassBlocker>();
    // The owner is tested first, so isBlocking is not called once the owner is gone.
    if (enablePass && !(blocker.owner && blocker.isBlocking()))
        PassThrough(event, &ClickHandler::OnClick);
}

} // namespace paddock
