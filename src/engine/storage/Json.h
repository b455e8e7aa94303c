#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace paddock {

/// Members keep the order in which they were added.
using Json = nlohmann::ordered_json;

/// For text that is not trusted. Throws SerializationError, quoting none of it, unless it is JSON of a sane depth.
Json ParseJson(std::string_view text);
/// For the text of a file of our own: what it throws names the file and the line of the fault.
Json ParseJson(std::string_view text, std::string_view file);

/// On one line; bytes that are not UTF-8 are replaced.
std::string CompactText(const Json& value);

/// A string's characters, a number's digits, nothing for null, and "True" or "False" for a boolean, which therefore
/// never equals the string "true".
std::string PlainText(const Json& value);

} // namespace paddock
