#pragma once

#include <string>
#include <string_view>

namespace paddock {

/// A table's text with `value` in place of every `marker`, such as "<number>".
inline std::string FillMarker(std::string text, std::string_view marker, std::string_view value) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

} // namespace paddock
