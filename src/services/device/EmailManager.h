#pragma once

#include <string>

/// Feedback by mail to the developers' own account, at most once a day. The server and the account are settings.
namespace paddock::EmailManager {

inline constexpr char SAVE_KEY_SEND_EMAIL_KEY[] = "SAVE_KEY_SEND_EMAIL_KEY";

/// Returns at once; a mail that then fails is logged and still counts as today's. Sends nothing while the settings
/// hold no password.
void SendEmail(const std::string& subject, const std::string& content);

void _sendEmail(const std::string& smtpAddress, int port, const std::string& subject, const std::string& toEmail,
                const std::string& fromEmail, const std::string& password, const std::string& content);

} // namespace paddock::EmailManager
