/*
 * Returns the PADDOCK_VERSION macro as a string, a fresh copy each call.
 */
#include "engine/Version.h"

namespace paddock {

std::string VersionText() {
    return PADDOCK_VERSION;
}

} // namespace paddock
