#pragma once

#include <string>
#include <string_view>

namespace paddock {

/// The standard alphabet with "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);

/// Skips white space; throws std::invalid_argument on anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

} // namespace paddock
