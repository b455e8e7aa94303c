#pragma once

#include <cstdint>
#include <string>

namespace paddock {

/// Whole minutes in words, such as "1小时30分钟". Any other time is logged as an error and gives no text.
std::string ConvertTimeFormat(std::int64_t seconds);

/// How much of a wait is over, from 0 to 1.
float ShareOfWait(std::int64_t waited, std::int64_t target);

} // namespace paddock
