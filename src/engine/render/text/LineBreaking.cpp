/*
 * Decides from two neighbouring characters alone whether a line may end between them. What forbids
 * a break is checked before what allows one.
 */
#include "engine/render/text/LineBreaking.h"

#include <string_view>

namespace paddock {

namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）】》」』〉〕”’…—～·％℃,.;:!?)]}%~";
constexpr std::u32string_view kNeverLast = U"（【《「『〈〔“‘￥([{$+";

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

/// Chinese characters, kana, full-width forms and the punctuation that goes with them.
bool StandsAlone(char32_t character) {
    // Letters of Latin words lie below this, so they hold together.
    return character >= U'\u2010';
}

} // namespace

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool IsClosing(char32_t character) {
    return IsAmong(character, kNeverFirst);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) {
        return false;
    }
    // A line may end after the hyphen of "well-known", but "-5" keeps its sign.
    const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
    return IsSpace(before) || isHyphen || StandsAlone(before) || StandsAlone(after);
}

} // namespace paddock
