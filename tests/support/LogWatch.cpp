/*
 * Gathers logged errors through a listener while the object lives; each one left in the list on
 * destruction becomes a test failure.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace paddock {

LogWatch::LogWatch()
    : mListener([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error)
              mErrors.emplace_back(message);
      }) {
    Log::SetConsoleLevel(Log::Level::Warning);
}

LogWatch::~LogWatch() {
    for (const std::string& error : mErrors)
        ADD_FAILURE() << "logged: " << error;
}

} // namespace paddock
