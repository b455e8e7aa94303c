/*
 * Decodes UTF-8 into letters in one pass, keeping a stack of the colours whose tags are open. At
 * each offset the reader first tries a tag, which changes the stack and yields no letter, and
 * otherwise decodes one character and gives it the colour on top. A letter keeps its byte offset
 * in the source, which lets the stripping function copy the original bytes back out.
 */
#include "engine/render/text/Markup.h"

#include <bit>

namespace paddock {

namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr char32_t kReplacement = U'\ufffd';

std::optional<Color> ReadColor(std::string_view value) {
    const bool isQuoted = value.size() > 2 && value.front() == '"' && value.back() == '"';
    return Color::Parse(isQuoted ? value.substr(1, value.size() - 2) : value);
}

/// Acts on a colour tag at the start of `text` and answers its length, or 0 when there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
    if (text.starts_with(kClosingTag)) {
        // A closing tag with nothing open is still swallowed, so it never shows as text.
        if (!colors.empty()) {
            colors.pop_back();
        }
        return kClosingTag.size();
    }
    const std::size_t end = text.starts_with(kOpeningTag) ? text.find('>') : std::string_view::npos;
    // Without a '>' the answer is 0, and the caller reads the '<' as an ordinary character.
    if (end == std::string_view::npos) {
        return 0;
    }
    const std::optional<Color> color = ReadColor(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
    if (!color) {
        return 0;
    }
    colors.push_back(*color);
    // For `<color=red>` the '>' is at 10, so the value is the 3 bytes from 7 and the tag's length
    // is 11.
    return end + 1;
}

/// The first character of a text that is not empty, and its length in bytes.
std::pair<char32_t, std::size_t> ReadCharacter(std::string_view text) {
    if (text.front() == '\r') {
        return {U'\n', text.starts_with("\r\n") ? 2 : 1};
    }
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The leading ones of the first byte give the length: 0xE4 is 11100100, so 3 bytes. None means
    // ASCII, and exactly one marks a continuation byte, which cannot come first.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return {lead == '\t' ? U' ' : lead, 1};
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return {kReplacement, 1};
    }
    char32_t character = lead & (0x7fU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) {
            return {kReplacement, 1};
        }
        // Each further byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
        character = character << 6U | (byte & 0x3f);
    }
    return {character, length};
}

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool readTags) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        if (const std::size_t tagLength = readTags && rest.front() == '<' ? ReadTag(rest, colors) : 0) {
            offset += tagLength;
            continue;
        }
        const auto [character, length] = ReadCharacter(rest);
        // Offsets rise strictly from letter to letter, which the binary search in
        // `TextLayout::CaretAt` relies on.
        letters.push_back({character, offset, colors.empty() ? std::nullopt : std::optional(colors.back())});
        offset += length;
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const Letter& letter : ReadLetters(text, true)) {
        // Copies the source bytes rather than the decoded character, so tabs, "\r\n" and stray
        // bytes stay as they were.
        const std::string_view rest = text.substr(letter.offset);
        plain += rest.substr(0, ReadCharacter(rest).second);
    }
    return plain;
}

} // namespace paddock
