#pragma once

#include <cstdint>
#include <string>

#include "framework/helpers/DateTime.h"

/// The device's own clock. It is not checked against network time, so rules that pay for time must not use it.
namespace paddock::TimeHelper {

inline constexpr int64_t epoch = DateTime::kUnixEpochTicks;

/// Milliseconds since 1970 UTC.
int64_t ClientNow();
int64_t ClientNowSeconds();
int64_t Now();

/// "MM:SS" of the whole seconds within the hour.
std::string ToTimeFormat(float time);

} // namespace paddock::TimeHelper
