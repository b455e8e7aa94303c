/*
 * Answers a permission request with a log line and an empty coroutine, and on gaining focus calls
 * ScheduleDefaultNotification, whose body is empty.
 */
#include "services/device/LocalNotificationManager.h"

#include "engine/core/Log.h"

namespace paddock {

REGISTER_CLASS(LocalNotificationManager)

void LocalNotificationManager::RequestNotificationPermission() {
    Log::Info("请求权限");
    Run(_RequestNotificationPermission());
}

Task<> LocalNotificationManager::_RequestNotificationPermission() {
    co_return;
}

void LocalNotificationManager::OnFocus(bool focused) {
    if (focused)
        ScheduleDefaultNotification();
}

} // namespace paddock
