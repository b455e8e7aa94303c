/*
 * Reads the network adapters from the directory in which the kernel lists them. One that cannot be
 * opened gives an empty list, not an exception.
 */
#include "engine/platform/NetworkInterfaces.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace paddock {

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", absent)) {
        std::string address;
        std::ifstream(entry.path() / "address") >> address;
        std::erase(address, ':');
        std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::toupper(c); });
        // An address of zeros alone counts as none: "00:00:00:00:00:00" is "000000000000" by now
        // and is cleared.
        if (address.find_first_not_of('0') == address.npos)
            address.clear();
        interfaces.push_back({entry.path().filename().string(), address});
    }
    std::ranges::sort(interfaces, {}, &NetworkInterface::name);
    return interfaces;
}

} // namespace paddock
