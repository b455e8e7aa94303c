/*
 * Turns a piece of feedback into one JSON mail and marks the day as used. SendEmail first checks
 * the password and today's flag in ReflashDataManager, then builds the report with
 * AddDeviceDetails and passes it on through _sendEmail. The flag is set last, once the mail has
 * been handed over.
 */
#include "services/device/EmailManager.h"

#include "engine/core/Log.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/saving/ReflashDataManager.h"
#include "framework/settings/GameSettings.h"
#include "services/device/DeviceDetails.h"
#include "services/sdk/SDKManager.h"

#include <nlohmann/json.hpp>

namespace paddock::EmailManager {

void SendEmail(const std::string& subject, const std::string& content) {
    const GameSettings& settings = GameSettings::Instance();
    // Neither early return sets the flag, so a call without a password does not use up the day.
    if (settings.DEV_EMAIL_PASSWORD.empty())
        return Log::Warning("未设置邮箱授权码，邮件未发送");
    if (ReflashDataManager::Instance()->GetBool(SAVE_KEY_SEND_EMAIL_KEY))
        return Log::Warning("今日已上报，不再重复上报");

    Json report{{"did", SDKManager::Instance()->GetDeviceId()}};
    AddDeviceDetails(report);
    report["content"] = content;
    // DEV_EMAIL fills both toEmail and fromEmail, as the account writes to itself.
    _sendEmail(settings.SMTP_SERVER, settings.DEV_EMAIL_PORT, subject, settings.DEV_EMAIL, settings.DEV_EMAIL,
               settings.DEV_EMAIL_PASSWORD, CompactText(report));
    ReflashDataManager::Instance()->SetBool(SAVE_KEY_SEND_EMAIL_KEY, true);
}

void _sendEmail(const std::string& smtpAddress, int port, const std::string& subject, const std::string& toEmail,
                const std::string& fromEmail, const std::string& password, const std::string& content) {
    EngineHelper::SendEmail(smtpAddress, port, subject, toEmail, fromEmail, password, content);
}

} // namespace paddock::EmailManager
