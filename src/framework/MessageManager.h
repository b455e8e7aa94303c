#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "framework/Value.h"

namespace paddock {

/// A listener on the message bus. It leaves every route when it is destroyed.
class IMessageHandler {
public:
    virtual void MessageCallbackHandler(std::string_view route, const Value& msg) = 0;

protected:
    IMessageHandler() = default;
    IMessageHandler(const IMessageHandler&) = default;
    IMessageHandler& operator=(const IMessageHandler&) = default;
    virtual ~IMessageHandler();
};

/// The game's publish-and-subscribe bus. A message reaches, in the order they subscribed and while the sender waits,
/// the listeners that were on its route when it was sent and still are. A listener's error is logged and goes no
/// further.
class MessageManager {
public:
    static MessageManager& Instance();

    /// A second subscription of the same handler to a route is ignored.
    void AddListener(std::string_view route, IMessageHandler* handler);
    void RemoveListener(std::string_view route, const IMessageHandler* handler);
    void RemoveListenerAll(const IMessageHandler* handler);

    /// Subscribes a callback for as long as `owner` lives, shown or hidden.
    void Subscribe(std::string_view route, const Object& owner, std::function<void(const Value&)> callback);

    void EmitMessage(std::string_view route, const Value& msg = {});

private:
    /// Either a handler, or a callback with its owner.
    struct Listener {
        bool IsSubscribed() const { return handler || owner; }

        IMessageHandler* handler = nullptr;
        Ref<const Object> owner;
        std::function<void(const Value&)> callback;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Listeners& LiveListeners(std::string_view route);
    static void Remove(Listeners& listeners, const IMessageHandler* handler);

    StringMap<Listeners> handlerLists;
};

} // namespace paddock
