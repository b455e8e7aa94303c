#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paddock {

/// One character of a text, once its tags have been read.
struct Letter {
    char32_t character = 0;
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
    /// The colour that a tag gives it.
    std::optional<Color> color;
};

/// Decodes UTF-8, making a line feed of every kind of line ending and U+FFFD of every stray byte. With `readTags`,
/// `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=name>` up to `</color>` colours what it encloses; anything else in
/// angle brackets is text.
std::vector<Letter> ReadLetters(std::string_view text, bool readTags);

/// The text as it reads on screen, without its colour tags.
std::string WithoutTags(std::string_view text);

} // namespace paddock
