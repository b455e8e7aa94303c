#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The client's side of SNTP (RFC 4330).
namespace paddock::Sntp {

/// A request that carries `token` as its transmit time, which a true answer sends back as its originate time.
std::string Request(uint64_t token);

/// The server's time in milliseconds since 1970 UTC. Throws unless the packet is a whole answer to this request from
/// a server that knows the time.
int64_t ReadTime(std::string_view reply, std::string_view request);

} // namespace paddock::Sntp
