/*
 * Runs the HTTP, datagram and mail clients against servers on the local machine, each scripted to
 * answer well, badly or not at all. The exchanges return pending results, and Take waits for the
 * outcome. HTTP failures come back as an error text, datagram failures as exceptions and mail
 * failures as false. The mail tests also read what the server heard, to check the order of the
 * conversation and what was kept back. The last test ends a whole process while exchanges are
 * still waiting.
 */
#include "drive/TemporaryFolder.h"
#include "engine/net/Http.h"
#include "engine/net/Mail.h"
#include "engine/net/Udp.h"
#include "engine/storage/Base64.h"
#include "support/LocalServer.h"
#include "support/MailServer.h"

#include <gmock/gmock.h>

#include <system_error>

namespace paddock {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The long limit is for exchanges that should end by themselves, so that a slow machine does not
// fail them. The short one is for those that are meant to run out of time.
constexpr auto kPatient = 60s;
constexpr auto kImpatient = 100ms;

HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = kPatient) {
    return HttpClient().Send({.url = url, .contentType = "text/plain", .timeout = timeout}).Take();
}

LocalServer Answering(const std::string& reply) {
    // The reply is captured by value, since the handler is used after this function has returned.
    // The request is read before the answer is sent.
    return LocalServer([reply](int socket) {
        ReadHttpRequest(socket);
        SendText(socket, reply);
    });
}

TEST(HttpTest, PostsTheBodyAndReadsTheReply) {
    // The server sends the request back as the reply's body, so the checks on response.body are
    // checks on what the client sent.
    const LocalServer echo([](int socket) { SendText(socket, HttpReply(200, ReadHttpRequest(socket))); });
    const HttpResponse response =
        HttpClient()
            .Send({.url = echo.Url() + "a/b", .contentType = "x/y", .body = "追风", .timeout = kPatient})
            .Take();
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_THAT(response.body, testing::AllOf(testing::StartsWith("POST /a/b "), HasSubstr("Content-Type: x/y\r\n"),
                                              testing::EndsWith("\r\n\r\n追风")));
}

TEST(HttpTest, EveryKindOfFailureIsAnError) {
    // The temporary server lives to the end of the full expression, and so through the whole
    // request.
    EXPECT_THAT(Get(LocalServer(StaySilent).Url(), kImpatient).error, HasSubstr("timed out"));
    EXPECT_NE(Get(fmt::format("http://127.0.0.1:{}/", LocalServer::ClosedPort())).error, "");
    EXPECT_NE(Get("file:///etc/hostname").error, "");
    // In turn: a status of 500, no HTTP, a body of 5 bytes where 99 were promised, a redirect to a
    // local file, and a body of 5 MiB, more than the client takes.
    for (const std::string& reply : {HttpReply(500, "sorry"), std::string("not HTTP at all\r\n\r\n"),
                                     std::string("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort"),
                                     std::string("HTTP/1.1 302 X\r\nLocation: file:///etc/hostname\r\n\r\n"),
                                     HttpReply(200, std::string(5 << 20, 'x'))}) {
        EXPECT_NE(Get(Answering(reply).Url()).error, "") << reply.substr(0, 60);
    }
}

TEST(UdpTest, AnswersOrThrows) {
    // The datagram "hush" gets no answer, so the exchange for it ends at its time limit.
    const LocalServer echo([](const std::string& datagram) { return datagram == "hush" ? "" : datagram + "!"; });
    EXPECT_EQ(ExchangeDatagram("127.0.0.1", echo.Port(), "hello", kPatient), "hello!");
    EXPECT_THROW(ExchangeDatagram("127.0.0.1", echo.Port(), "hush", kImpatient), std::system_error);
    EXPECT_THROW(ExchangeDatagram("127.0.0.1", LocalServer::ClosedPort(), "hello", kPatient), std::system_error);
}

class MailTest : public testing::Test {
protected:
    // The subject carries a line break followed by a header of its own, and the body a line with a
    // lone dot, which ends a message in SMTP. Neither may act as such on the way.
    Mail MailTo(uint16_t port) const {
        return {.server = "127.0.0.1",
                .port = port,
                .from = "farm@paddock.invalid",
                .password = "oats",
                .to = "vet@paddock.invalid",
                .subject = "反馈\r\nBcc: spy@paddock.invalid",
                .body = "马跑了\r\n.\r\n",
                .trustedCertificates = mCertificate};
    }

    TemporaryFolder mFolder;
    // Built from mFolder, so it must be declared after it. Client and server are given the same
    // path, which makes that server a trusted one.
    std::string mCertificate = mFolder.Path() / "server.pem";
};

TEST_F(MailTest, LogsInOverTlsAndSubmits) {
    const MailServer server(mCertificate);
    const Mail mail = MailTo(server.Port());
    ASSERT_TRUE(SendMail(mail).Take());
    const std::string heard = server.Heard();
    // Encryption must be asked for before the login. If STARTTLS were absent, find would give the
    // largest value and the comparison would fail.
    EXPECT_LT(heard.find("STARTTLS"), heard.find("AUTH"));
    // The form of AUTH PLAIN: an empty identity, the user and the password, parted by zero bytes.
    EXPECT_THAT(heard, HasSubstr(ToBase64('\0' + mail.from + '\0' + mail.password)));
    EXPECT_THAT(heard, HasSubstr("RCPT TO:<vet@paddock.invalid>"));
    // In Base64 the line break in the subject and the lone dot in the body cannot be taken for
    // protocol.
    EXPECT_THAT(heard, HasSubstr(ToBase64(mail.subject)));
    EXPECT_THAT(heard, HasSubstr(ToBase64(mail.body)));
    EXPECT_THAT(heard, Not(HasSubstr("Bcc")));
}

TEST_F(MailTest, NeverLogsInToAServerItCannotTrust) {
    const MailServer plain(mCertificate, MailServer::Tls::NotOffered);
    EXPECT_FALSE(SendMail(MailTo(plain.Port())).Take());
    // This server does offer TLS, but with a certificate that the mail does not list as trusted.
    const MailServer stranger(mFolder.Path() / "stranger.pem");
    EXPECT_FALSE(SendMail(MailTo(stranger.Port())).Take());
    // Shows that the client got as far as asking for encryption, so it was the certificate that
    // stopped it.
    EXPECT_THAT(stranger.Heard(), HasSubstr("STARTTLS"));
    EXPECT_THAT(plain.Heard() + stranger.Heard(), Not(HasSubstr("AUTH")));
}

TEST_F(MailTest, FailsOnSilenceRefusalNonsenseAndBadAddresses) {
    const LocalServer silent(StaySilent);
    Mail hurried = MailTo(silent.Port());
    hurried.timeout = kImpatient;
    EXPECT_FALSE(SendMail(hurried).Take());
    EXPECT_FALSE(SendMail(MailTo(LocalServer::ClosedPort())).Take());
    const LocalServer nonsense([](int socket) { SendText(socket, "999 what?\r\n"); });
    EXPECT_FALSE(SendMail(MailTo(nonsense.Port())).Take());

    const MailServer server(mCertificate);
    Mail forged = MailTo(server.Port());
    // The address would close its own bracket and add a second recipient command. It is refused
    // before a word reaches the server.
    forged.to += ">\r\nRCPT TO:<spy@paddock.invalid";
    EXPECT_FALSE(SendMail(forged).Take());
    EXPECT_EQ(server.Heard(), "");
}

/// Exits while three exchanges wait for answers that never come. The alarm kills a process that waits for them.
[[noreturn]] void ExitWhileWaiting() {
    const LocalServer stream(StaySilent);
    const LocalServer datagram([](const std::string&) { return ""; });
    alarm(20);
    // The pending results here are dropped at once, and dropping one must not wait for its
    // exchange.
    HttpClient().Send({.url = stream.Url(), .timeout = kPatient});
    SendMail({.server = "127.0.0.1", .port = stream.Port(), .from = "a@paddock.invalid", .to = "b@paddock.invalid"});
    // ExchangeDatagram blocks its caller, so it runs in the background, with the port copied into
    // the lambda.
    Pending<std::string>::InBackground(
        [port = datagram.Port()] { return ExchangeDatagram("127.0.0.1", port, "time?", kPatient); });
    // Gives the exchanges time to get under way, so that the exit really meets them waiting.
    std::this_thread::sleep_for(kImpatient);
    std::exit(0);
}

TEST(NetDeathTest, QuittingWaitsForNoExchange) {
    // In this style the child process runs the test program afresh up to this point, instead of
    // carrying on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A child ended by the alarm dies of a signal, which is not an exit with code 0.
    EXPECT_EXIT(ExitWhileWaiting(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace paddock
