#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace paddock {

/// A server on a free port of 127.0.0.1, for as long as the object lives. Its handler runs on other threads.
class LocalServer {
public:
    /// Talks to one client over the given socket, which is closed afterwards.
    using StreamHandler = std::function<void(int socket)>;
    /// Answers one datagram; the empty text sends nothing back.
    using DatagramHandler = std::function<std::string(const std::string& datagram)>;

    explicit LocalServer(StreamHandler handler);
    explicit LocalServer(DatagramHandler handler);
    ~LocalServer();

    uint16_t Port() const { return mPort; }
    /// "http://127.0.0.1:PORT/".
    std::string Url() const;

    /// A port on which nothing listens.
    static uint16_t ClosedPort();

private:
    void Bind(int type);
    bool WaitForClient() const;

    int mSocket = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping = false;
    std::thread mThread;
};

void SendText(int socket, std::string_view text);

/// Says nothing until the client hangs up or the server stops.
void StaySilent(int socket);

/// A whole HTTP request, head and body.
std::string ReadHttpRequest(int socket);

std::string HttpReply(int status, std::string_view body);

} // namespace paddock
