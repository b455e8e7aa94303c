#pragma once

#include "engine/net/Udp.h"

namespace paddock::NetHelper {

/// The addresses that the machine's own name resolves to. It waits for the resolver, and throws when that fails.
inline std::vector<std::string> GetAddressIPs() {
    return ResolveHost(OwnHostName());
}

} // namespace paddock::NetHelper
