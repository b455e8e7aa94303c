#pragma once

#include "engine/net/Pending.h"

#include <chrono>
#include <string>

namespace paddock {

/// A plain-text mail and the account that sends it.
struct Mail {
    std::string server;
    int port = 0;
    /// Also the login name.
    std::string from;
    std::string password;
    std::string to;
    std::string subject;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    /// A file of certificates to trust in place of the system's.
    std::string trustedCertificates;
};

/// Submits the mail in the background. The connection is upgraded with STARTTLS and the server's certificate checked
/// before the password is sent. A failure is logged as an error; the result, which may be dropped, says if it went.
Pending<bool> SendMail(Mail mail);

} // namespace paddock
