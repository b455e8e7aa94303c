#pragma once

#include <string>

/// What the machine says about itself.
namespace paddock::Device {

enum class Reachability { None, Carrier, LocalNetwork };

/// By the routing table alone: no socket is opened.
Reachability NetworkReachability();

/// The maker's name for the machine, or failing that the system's and the processor's.
std::string ModelName();

} // namespace paddock::Device
