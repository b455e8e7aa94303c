/*
 * Trims, splits, lowers and converts text. Trim, Split and Words return views into their input,
 * which must outlive them. Decoding and UTF-16 counting share TakeCharacter, which consumes at
 * least one byte per call and so brings their loops to an end.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace paddock {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // For the bytes C3 A9 the length is 2, so the mask 1F keeps 3 of the lead, and the next byte's
    // 29 makes it E9 (all in hex).
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value for each length turns away overlong forms, such as C0 80 for zero.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // For a last word that reaches the end of the text, find_first_of gives npos, and substr cuts
    // the huge count down to what is left.
    for (size_t first = 0; (first = text.find_first_not_of(kSpace, first)) != text.npos; first += words.back().size())
        words.push_back(text.substr(first, text.find_first_of(kSpace, first) - first));
    return words;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        // E9 has one trailing byte: FF80 shifted by 1 is 7FC0, the top bits make it 7FC3, and the
        // cast keeps C3.
        bytes += static_cast<char>(trailing == 0 ? c : 0xFF80u >> trailing | c >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty())
        length += TakeCharacter(text) >= 0x10000 ? 2 : 1;
    return length;
}

} // namespace paddock
