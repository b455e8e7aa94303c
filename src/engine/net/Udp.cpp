#include "engine/net/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace paddock {
namespace {

constexpr size_t kMaxDatagramBytes = 2048;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses Resolve(const std::string& host, uint16_t port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int result = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found); result != 0)
        throw std::runtime_error(host + ": " + gai_strerror(result));
    return {found, freeaddrinfo};
}

template <class Result>
Result Checked(Result result, const std::string& subject) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), subject);
    return result;
}

/// Closes a socket on every way out.
struct OpenSocket {
    ~OpenSocket() { close(descriptor); }
    int descriptor;
};

} // namespace

std::string ExchangeDatagram(const std::string& host, uint16_t port, std::string_view datagram,
                             std::chrono::milliseconds timeout) {
    const Addresses address = Resolve(host, port);
    const OpenSocket open{Checked(socket(address->ai_family, SOCK_DGRAM, 0), host)};
    Checked(connect(open.descriptor, address->ai_addr, address->ai_addrlen), host);
    Checked(send(open.descriptor, datagram.data(), datagram.size(), 0), host);

    pollfd readable{.fd = open.descriptor, .events = POLLIN, .revents = 0};
    if (Checked(poll(&readable, 1, static_cast<int>(timeout.count())), host) == 0)
        throw std::system_error(std::make_error_code(std::errc::timed_out), host);
    std::string reply(kMaxDatagramBytes, '\0');
    reply.resize(static_cast<size_t>(Checked(recv(open.descriptor, reply.data(), reply.size(), MSG_DONTWAIT), host)));
    return reply;
}

std::vector<std::string> ResolveHost(const std::string& host) {
    std::vector<std::string> texts;
    const Addresses addresses = Resolve(host, 0);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(address->ai_addr, address->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) ==
            0) {
            texts.emplace_back(text.data());
        }
    }
    return texts;
}

std::string OwnHostName() {
    std::array<char, NI_MAXHOST> name{};
    Checked(gethostname(name.data(), name.size() - 1), "host name");
    return name.data();
}

} // namespace paddock
