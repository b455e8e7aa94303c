#pragma once

#include "support/LocalServer.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace paddock {

/// An SMTP server on 127.0.0.1 that accepts every mail, with a certificate that it has signed itself.
class MailServer {
public:
    enum class Tls { Offered, NotOffered };

    /// Writes its certificate to the given file, for a client that is to trust it.
    explicit MailServer(const std::filesystem::path& certificateFile, Tls tls = Tls::Offered);
    ~MailServer();

    uint16_t Port() const { return mServer.Port(); }

    /// Every line that clients have sent so far.
    std::string Heard() const;

private:
    struct Identity;

    void Serve(int socket);

    std::unique_ptr<Identity> mIdentity;
    Tls mTls;
    mutable std::mutex mMutex;
    std::string mHeard;
    LocalServer mServer;
};

} // namespace paddock
