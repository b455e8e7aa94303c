/*
 * Runs a small TCP or UDP server on the loopback address for tests. Bind() takes a free port
 * before the constructor starts the thread, so a client can use Port() or Url() at once. The
 * stream form gives each client a thread of its own, and the datagram form answers in turn on one
 * thread. The destructor stops the loop and joins it before closing the socket.
 */
#include "support/LocalServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace paddock {
namespace {

constexpr int kPollMs = 5;

/// Appends what arrives next; false once the client has hung up.
bool Receive(int socket, std::string& text) {
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    // recv gives -1 on failure, which would turn into a huge size without the lower bound of 0.
    text.append(buffer.data(), static_cast<size_t>(std::max<ssize_t>(count, 0)));
    return count > 0;
}

} // namespace

LocalServer::LocalServer(StreamHandler handler) {
    Bind(SOCK_STREAM);
    listen(mSocket, SOMAXCONN);
    mThread = std::thread([this, handler = std::move(handler)] {
        std::vector<std::pair<int, std::thread>> clients;
        while (WaitForClient()) {
            const int client = accept(mSocket, nullptr, nullptr);
            clients.emplace_back(client, [&handler, client] {
                handler(client);
                shutdown(client, SHUT_RDWR);
            });
        }
        // The shutdown wakes a handler still blocked in recv. Closing waits for the join, so that
        // the descriptor's number cannot be reused while a handler holds it.
        for (auto& [client, thread] : clients) {
            shutdown(client, SHUT_RDWR);
            thread.join();
            close(client);
        }
    });
}

LocalServer::LocalServer(DatagramHandler handler) {
    Bind(SOCK_DGRAM);
    mThread = std::thread([this, handler = std::move(handler)] {
        while (WaitForClient()) {
            std::string datagram(2048, '\0');
            sockaddr sender{};
            socklen_t size = sizeof(sender);
            datagram.resize(
                static_cast<size_t>(recvfrom(mSocket, datagram.data(), datagram.size(), 0, &sender, &size)));
            // An empty reply sends nothing, which lets a handler leave a request unanswered.
            if (const std::string reply = handler(datagram); !reply.empty())
                sendto(mSocket, reply.data(), reply.size(), 0, &sender, size);
        }
    });
}

LocalServer::~LocalServer() {
    mStopping = true;
    mThread.join();
    close(mSocket);
}

void LocalServer::Bind(int type) {
    // A proxy named in the environment would take the traffic off this machine.
    [[maybe_unused]] static const int kDirect = setenv("no_proxy", "127.0.0.1", 1);
    // Otherwise a write to a client that has hung up would end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);

    mSocket = socket(AF_INET, type, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port in the address is 0, so the system picks a free one, and getsockname then tells
    // which.
    if (bind(mSocket, generic, size) != 0 || getsockname(mSocket, generic, &size) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    mPort = ntohs(address.sin_port);
}

bool LocalServer::WaitForClient() const {
    pollfd readable{.fd = mSocket, .events = POLLIN};
    // The short time-out lets the loop look at mStopping again even when no client comes.
    while (!mStopping)
        if (poll(&readable, 1, kPollMs) > 0)
            return true;
    return false;
}

std::string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", mPort);
}

uint16_t LocalServer::ClosedPort() {
    // The temporary server is gone once its port has been read, so nothing of ours listens there
    // any more.
    return LocalServer(StaySilent).Port();
}

void SendText(int socket, std::string_view text) {
    send(socket, text.data(), text.size(), 0);
}

void StaySilent(int socket) {
    for (std::string ignored; Receive(socket, ignored);) {
    }
}

std::string ReadHttpRequest(int socket) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    std::string request;
    while (Receive(socket, request)) {
        const size_t headEnd = request.find(kEndOfHead);
        if (headEnd == std::string::npos)
            continue;
        const size_t field = request.find(kLength);
        // A missing field gives npos, which is never below headEnd, so the body counts as empty.
        // With the head's end at 100 and a length of 20, reading stops at 124 bytes.
        const size_t bodySize = field < headEnd ? std::stoul(request.substr(field + kLength.size())) : 0;
        if (request.size() >= headEnd + kEndOfHead.size() + bodySize)
            break;
    }
    return request;
}

std::string HttpReply(int status, std::string_view body) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

} // namespace paddock
