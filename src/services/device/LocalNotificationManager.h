#pragma once

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// The place for reminders shown while the game is closed. The game has none: permission is never held and nothing
/// is ever scheduled.
class LocalNotificationManager final : public Component, public SingleInstance<LocalNotificationManager> {
public:
    bool IsHasPermission() const { return false; }
    bool IsRequestedPermission() const { return true; }
    bool IsHasScheduled() const { return false; }

    void RequestNotificationPermission();
    void ScheduleDailyNotification(std::string_view /*title*/, std::string_view /*description*/, int /*hour*/,
                                   int /*minute*/) {}
    void ScheduleDefaultNotification() {}
    void ClearAllNotification() {}

private:
    void Wake() override { BecomeLastingInstance(); }
    void OnFocus(bool focused) override;
    /// Ends at once: there is nobody to ask.
    static Task<> _RequestNotificationPermission();

    DESCRIBE(LocalNotificationManager, Component)
};

} // namespace paddock
