#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Log.h"

namespace paddock::drive {

/// Turns an error in the log, from any thread, into a failed step.
class ErrorTrap {
public:
    void Check() {
        const std::scoped_lock lock(mMutex);
        if (mFirstError)
            throw StepFailure("an error was logged: " + *mFirstError);
    }

private:
    void Hear(Log::Level level, std::string_view message) {
        const std::scoped_lock lock(mMutex);
        if (level == Log::Level::Error && !mFirstError)
            mFirstError = message;
    }

    std::mutex mMutex;
    std::optional<std::string> mFirstError;
    Log::Listener mListener{[this](Log::Level level, std::string_view message) { Hear(level, message); }};
};

} // namespace paddock::drive
