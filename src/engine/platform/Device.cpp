/*
 * Reads what Linux publishes about the machine: its routing table and its product name.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace paddock::Device {

Reachability NetworkReachability() {
    std::ifstream routes("/proc/net/route");
    for (std::string line; std::getline(routes, line);) {
        std::string device;
        std::string destination;
        std::istringstream(line) >> device >> destination;
        // This destination marks the default route, and the first one listed decides. Mobile
        // broadband devices have names such as wwan0.
        if (destination == "00000000")
            return device.starts_with("ww") ? Reachability::Carrier : Reachability::LocalNetwork;
    }
    return Reachability::None;
}

std::string ModelName() {
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    // Reached when the file is missing or its first line is empty; it then gives a name such as
    // "Linux x86_64".
    if (utsname system{}; name.empty() && uname(&system) == 0)
        name = std::string(system.sysname) + " " + system.machine;
    return name;
}

} // namespace paddock::Device
