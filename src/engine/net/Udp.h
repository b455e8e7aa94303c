#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

/// Sends one datagram to the host's first address and answers the first that comes back from there. Throws when the
/// name is unknown, the port refuses or the time runs out. It blocks: run it through Pending::InBackground.
std::string ExchangeDatagram(const std::string& host, uint16_t port, std::string_view datagram,
                             std::chrono::milliseconds timeout);

/// Every address of a host as text, in the resolver's order. Blocks, and throws when the name is unknown.
std::vector<std::string> ResolveHost(const std::string& host);

/// The name that this machine goes by.
std::string OwnHostName();

} // namespace paddock
