/*
 * Delivers messages by route to handlers and to callbacks bound to an owner. Unsubscribing a
 * handler blanks its entry instead of erasing it, and an entry whose owner has gone counts as
 * blank too. Sending skips blank entries, and the next subscription to the route sweeps them out.
 */
#include "framework/MessageManager.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"

namespace paddock {

IMessageHandler::~IMessageHandler() {
    // Entries hold raw handler pointers, so they must be blanked before the handler's memory goes.
    MessageManager::Instance().RemoveListenerAll(this);
}

MessageManager& MessageManager::Instance() {
    return Single<MessageManager>();
}

void MessageManager::AddListener(std::string_view route, IMessageHandler* handler) {
    Listeners& listeners = LiveListeners(route);
    if (std::ranges::none_of(listeners, [handler](const auto& listener) { return listener->handler == handler; }))
        listeners.push_back(std::make_shared<Listener>(Listener{handler, nullptr, nullptr}));
}

void MessageManager::RemoveListener(std::string_view route, const IMessageHandler* handler) {
    if (const auto found = handlerLists.find(route); found != handlerLists.end())
        Remove(found->second, handler);
}

void MessageManager::RemoveListenerAll(const IMessageHandler* handler) {
    for (auto& [route, listeners] : handlerLists)
        Remove(listeners, handler);
}

void MessageManager::Subscribe(std::string_view route, const Object& owner,
                               std::function<void(const Value&)> callback) {
    // Nothing is checked for duplicates here: a callback subscribed twice is called twice per
    // message.
    LiveListeners(route).push_back(std::make_shared<Listener>(Listener{nullptr, &owner, std::move(callback)}));
}

void MessageManager::EmitMessage(std::string_view route, const Value& msg) {
    const auto found = handlerLists.find(route);
    if (found == handlerLists.end())
        return;
    // Walks a copy of the list, because a listener may subscribe to this route and so reallocate
    // or sweep the original. The copy shares its entries, so a removal made during delivery still
    // takes effect.
    for (const auto& listener : Listeners(found->second)) {
        Guarded(route, [&] {
            if (listener->handler)
                listener->handler->MessageCallbackHandler(route, msg);
            else if (listener->owner)
                listener->callback(msg);
        });
    }
}

MessageManager::Listeners& MessageManager::LiveListeners(std::string_view route) {
    Listeners& listeners = handlerLists[std::string(route)];
    // The returned reference is for immediate use.
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsSubscribed(); });
    return listeners;
}

// The entry is only emptied, which a delivery that is under way sees too. It is dropped at the next subscription.
void MessageManager::Remove(Listeners& listeners, const IMessageHandler* handler) {
    for (const auto& listener : listeners) {
        if (listener->handler == handler)
            listener->handler = nullptr;
    }
}

} // namespace paddock
