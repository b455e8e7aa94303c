#pragma once

namespace paddock {

bool IsSpace(char32_t character);

/// Whether a line may end between two characters: after a space or hyphen and on either side of a Chinese character,
/// but never so that closing punctuation would begin a line or opening punctuation end one.
bool MayBreakBetween(char32_t before, char32_t after);

/// Closing punctuation, which never begins a line.
bool IsClosing(char32_t character);

} // namespace paddock
