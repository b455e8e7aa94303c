/*
 * Maps each event name to its handlers in subscription order and walks them backwards on a
 * trigger. The lists hold plain pointers and own nothing, so a handler must be removed before it
 * is destroyed.
 */
#include "combat/events/EventComponent.h"

#include <algorithm>

namespace paddock::inline Velmo::Combat {

void EventComponent::AddListener(const std::string& eventType, IEventHandler* handler) {
    std::vector<IEventHandler*>& handlers = mListen[eventType];
    if (std::ranges::find(handlers, handler) == handlers.end())
        handlers.push_back(handler);
}

void EventComponent::RemoveListener(const std::string& eventType, IEventHandler* handler) {
    // Indexing here would add an empty list for an unknown name.
    if (auto handlers = mListen.find(eventType); handlers != mListen.end())
        std::erase(handlers->second, handler);
}

void EventComponent::RemoveAllListener(IEventHandler* handler) {
    for (auto& [name, handlers] : mListen)
        std::erase(handlers, handler);
}

void EventComponent::TriggerEvent(const std::string& eventType, TriggerDataBase* triggerData) {
    auto found = mListen.find(eventType);
    if (found == mListen.end())
        return;
    // Read afresh at each step: handlers may leave the list while it is walked, and the map may grow.
    for (size_t i = found->second.size(); i-- > 0;) {
        std::vector<IEventHandler*>& handlers = mListen.at(eventType);
        // If the last of three removes itself and the second, index 1 is skipped and index 0 still
        // runs.
        if (i < handlers.size())
            handlers[i]->EventHandler(eventType, triggerData);
    }
}

} // namespace paddock::inline Velmo::Combat
