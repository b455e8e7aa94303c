#pragma once

#include <cstdint>
#include <string>

namespace paddock {

/// Whole minutes in words, such as "1小时30分钟". Any other time is logged as an error and gives no text.
std::string ConvertTimeFormat(std::int64_t seconds);

} // namespace paddock
