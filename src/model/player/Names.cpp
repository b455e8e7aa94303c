#include "model/player/Names.h"

#include "engine/core/Strings.h"
#include "engine/render/text/Font.h"
#include "model/internal/Commands.h"

#include <algorithm>
#include <array>
#include <span>

namespace paddock::Names {
namespace {

constexpr char kUndrawableTip[] = "名字里有显示不出的字符，请换一个";

struct Range {
    char32_t first;
    char32_t last;
};

bool IsIn(char32_t character, std::span<const Range> ranges) {
    return std::ranges::any_of(ranges,
                               [&](Range range) { return character >= range.first && character <= range.last; });
}

/// What a name may begin or end with and still look the same without it: white space of every width, and the
/// characters that take no room at all.
constexpr Range kSpaces[] = {
    {U'\t', U'\r'},         {U' ', U' '},           {U'\u0085', U'\u0085'}, {U'\u00A0', U'\u00A0'},
    {U'\u1680', U'\u1680'}, {U'\u180E', U'\u180E'}, {U'\u2000', U'\u200D'}, {U'\u2028', U'\u2029'},
    {U'\u202F', U'\u202F'}, {U'\u205F', U'\u2060'}, {U'\u3000', U'\u3000'}, {U'\u3164', U'\u3164'},
    {U'\uFEFF', U'\uFEFF'}, {U'\uFFA0', U'\uFFA0'},
};

/// What the typeface may have a glyph for and yet cannot show as typed: controls, the characters that only steer
/// others (joiners, direction marks and overrides, variation selectors, tags), and marks that the text layout, which
/// sets each character on its own, would not put over their letter.
constexpr Range kUndrawable[] = {
    {U'\0', U'\x1F'},
    {U'\x7F', U'\x9F'},
    {U'\u00AD', U'\u00AD'},
    {U'\u0300', U'\u036F'},
    {U'\u0483', U'\u0489'},
    {U'\u0600', U'\u0605'},
    {U'\u061C', U'\u061C'},
    {U'\u06DD', U'\u06DD'},
    {U'\u070F', U'\u070F'},
    {U'\u115F', U'\u1160'},
    {U'\u17B4', U'\u17B5'},
    {U'\u180B', U'\u180F'},
    {U'\u1AB0', U'\u1AFF'},
    {U'\u1DC0', U'\u1DFF'},
    {U'\u200B', U'\u200F'},
    {U'\u2028', U'\u202E'},
    {U'\u2060', U'\u206F'},
    {U'\u20D0', U'\u20FF'},
    {U'\u302A', U'\u302F'},
    {U'\u3099', U'\u309A'},
    {U'\u3164', U'\u3164'},
    {0xD800, 0xDFFF},
    {U'\uE000', U'\uF8FF'},
    {U'\uFE00', U'\uFE0F'},
    {U'\uFE20', U'\uFE2F'},
    {U'\uFEFF', U'\uFEFF'},
    {U'\uFFA0', U'\uFFA0'},
    {U'\uFFF0', U'\uFFFD'},
    {U'\U0001F3FB', U'\U0001F3FF'},
    {U'\U000E0000', U'\U000E0FFF'},
    {U'\U000F0000', U'\U0010FFFF'},
};

bool IsDrawable(char32_t character) {
    return !IsIn(character, kUndrawable) && Font::Instance().HasGlyph(character);
}

} // namespace

std::string Trimmed(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    const auto isSpace = [](char32_t character) { return IsIn(character, kSpaces); };
    const auto first = std::ranges::find_if_not(characters, isSpace);
    const auto last = std::ranges::find_if_not(characters.rbegin(), characters.rend(), isSpace).base();
    return first < last ? EncodeUtf8(std::u32string_view(first, last)) : std::string();
}

std::string TooLongTip(size_t maxLength) {
    constexpr std::array<std::string_view, 11> kNumerals = {"零", "一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
    const std::string count =
        maxLength < kNumerals.size() ? std::string(kNumerals[maxLength]) : std::to_string(maxLength);
    return "名字最多" + count + "个字";
}

Verdict Check(std::string_view typed, size_t maxLength) {
    Verdict verdict{.name = Trimmed(typed)};
    const std::u32string characters = DecodeUtf8(verdict.name);
    if (characters.empty())
        verdict.refusal = rules::kEmptyNameTip;
    else if (!std::ranges::all_of(characters, IsDrawable))
        verdict.refusal = kUndrawableTip;
    else if (characters.size() > maxLength)
        verdict.refusal = TooLongTip(maxLength);
    return verdict;
}

} // namespace paddock::Names
