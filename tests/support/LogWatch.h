#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace paddock {

/// Fails the running test for any logged error that the test has not taken.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }

private:
    std::vector<std::string> mErrors;
    Log::Listener mListener;
};

} // namespace paddock
