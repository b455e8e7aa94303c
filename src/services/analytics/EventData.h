#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace paddock {

using EventValue = std::variant<std::string, int32_t, int64_t, float>;

/// The parameters of an analytics event, in the order in which they are sent.
using EventData = std::vector<std::pair<std::string, EventValue>>;

} // namespace paddock
