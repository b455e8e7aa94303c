#pragma once

#include <string>
#include <vector>

namespace paddock {

/// One of the machine's network adapters.
struct NetworkInterface {
    std::string name;
    /// Upper-case hexadecimal digits with nothing between them; empty if it has none.
    std::string hardwareAddress;
};

/// By name. It opens no socket.
std::vector<NetworkInterface> ListNetworkInterfaces();

} // namespace paddock
