#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/entities/Component.h"
#include "combat/executions/ExecData.h"

namespace paddock::inline Velmo::Combat {

/// The facts of one trigger; each kind of trigger derives its own.
struct TriggerDataBase {
    virtual ~TriggerDataBase() = default;

    ActionExcutionReason mReason = ActionExcutionReason::None;
    ExecData mExecData;
};

/// Whoever hears a unit's events, such as a buff. It removes itself from every list when it ends.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) = 0;
};

/// A unit's event dispatcher: a trigger calls the handlers of its name, the newest first.
class EventComponent final : public Component {
public:
    /// Subscribes a handler once per name.
    void AddListener(const std::string& eventType, IEventHandler* handler);
    void RemoveListener(const std::string& eventType, IEventHandler* handler);
    void RemoveAllListener(IEventHandler* handler);
    /// Calls each handler of the name, the last subscribed first. A handler added meanwhile waits for the next
    /// trigger; one that fails stops the trigger and reaches the caller.
    void TriggerEvent(const std::string& eventType, TriggerDataBase* triggerData);

    /// Lists are made on first subscription and kept, empty or not.
    std::unordered_map<std::string, std::vector<IEventHandler*>> mListen;
};

} // namespace paddock::inline Velmo::Combat
