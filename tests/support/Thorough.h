#pragma once

#include <cstdlib>

namespace paddock {

/// With PADDOCK_THOROUGH set, the tests that sample seeds and steps take many more than ./check has time for.
inline bool IsThorough() {
    return std::getenv("PADDOCK_THOROUGH") != nullptr;
}

} // namespace paddock
