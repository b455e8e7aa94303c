/*
 * Plays the server's side of an SMTP dialogue, far enough for a client to deliver mail. A
 * Conversation per connection reads lines and answers over the bare socket or, once upgraded, over
 * TLS. Serve picks its reply from how a line begins, and adds each line to one text that all
 * connections share under a mutex.
 */
#include "support/MailServer.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

namespace paddock {
namespace {

template <auto Free, class T>
auto Own(T* object) {
    return std::shared_ptr<T>(object, Free);
}

/// One client's connection, plain until it is upgraded.
class Conversation {
public:
    explicit Conversation(int socket) : mSocket(socket) {}

    /// Empty once the client has hung up.
    std::string ReadLine() {
        std::string line;
        char letter = 0;
        // Reads one byte at a time so that nothing past the newline is consumed; after STARTTLS
        // the next bytes belong to the TLS handshake.
        while (letter != '\n' && (mTls ? SSL_read(mTls.get(), &letter, 1) : read(mSocket, &letter, 1)) == 1)
            line += letter;
        return line;
    }

    void Say(std::string_view text) {
        if (mTls)
            SSL_write(mTls.get(), text.data(), static_cast<int>(text.size()));
        else
            SendText(mSocket, text);
    }

    bool Upgrade(SSL_CTX* context) {
        mTls = Own<SSL_free>(SSL_new(context));
        // SSL_free leaves a descriptor set this way open, so closing the socket remains the
        // caller's task.
        SSL_set_fd(mTls.get(), mSocket);
        return SSL_accept(mTls.get()) == 1;
    }

private:
    int mSocket;
    std::shared_ptr<SSL> mTls;
};

} // namespace

struct MailServer::Identity {
    explicit Identity(const std::filesystem::path& certificateFile) {
        constexpr long kHour = 3600;
        const auto key = Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        const auto certificate = Own<X509_free>(X509_new());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
        X509_set_pubkey(certificate.get(), key.get());
        // Comes after the setters, since the signature covers the names, dates and public key.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The temporary BIO is freed at the end of this statement, which flushes and closes the
        // file before the constructor returns.
        PEM_write_bio_X509(Own<BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate.get());
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
    }

    std::shared_ptr<SSL_CTX> context = Own<SSL_CTX_free>(SSL_CTX_new(TLS_server_method()));
};

// mServer is declared last, so it is built after the identity, mode, mutex and text that Serve
// uses, and destroyed before them.
MailServer::MailServer(const std::filesystem::path& certificateFile, Tls tls)
    : mIdentity(std::make_unique<Identity>(certificateFile)),
      mTls(tls),
      mServer([this](int socket) { Serve(socket); }) {}

MailServer::~MailServer() = default;

std::string MailServer::Heard() const {
    const std::scoped_lock lock(mMutex);
    return mHeard;
}

void MailServer::Serve(int socket) {
    Conversation client(socket);
    client.Say("220 ready\r\n");
    bool inMessage = false;
    for (std::string line = client.ReadLine(); !line.empty(); line = client.ReadLine()) {
        {
            const std::scoped_lock lock(mMutex);
            mHeard += line;
        }
        if (inMessage) {
            // Only a line with a single dot ends the message, so a body line such as "QUIT" is not
            // taken for a command.
            inMessage = line != ".\r\n";
            client.Say(inMessage ? "" : "250 queued\r\n");
        } else if (line.starts_with("EHLO")) {
            client.Say(mTls == Tls::Offered ? "250-hello\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n"
                                            : "250-hello\r\n250 AUTH PLAIN\r\n");
        } else if (line.starts_with("STARTTLS")) {
            client.Say("220 go on\r\n");
            if (!client.Upgrade(mIdentity->context.get()))
                return;
        } else if (line.starts_with("AUTH")) {
            client.Say("334 \r\n");
        } else if (line.starts_with("MAIL") || line.starts_with("RCPT") || line.starts_with("QUIT")) {
            client.Say("250 ok\r\n");
        } else if (line.starts_with("DATA")) {
            inMessage = true;
            client.Say("354 go on\r\n");
        } else {
            // The credentials that a client sends after the 334 match no command and so end up
            // here; whatever they are, they are accepted.
            client.Say("235 welcome\r\n");
        }
    }
}

} // namespace paddock
