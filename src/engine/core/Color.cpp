/*
 * Turns a colour's name or its hexadecimal digits into a Color, trying the names first, and
 * answers nullopt for anything else.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace paddock {
namespace {

constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", Color::Hex(0xffffff)},  {"black", Color::Hex(0x000000)},  {"clear", {1, 1, 1, 0}},
    {"grey", Color::Hex(0x808080)},   {"red", Color::Hex(0xe0394b)},    {"green", Color::Hex(0x4f9a36)},
    {"blue", Color::Hex(0x3585bf)},   {"yellow", Color::Hex(0xffc247)}, {"orange", Color::Hex(0xde7a20)},
    {"purple", Color::Hex(0x9b5fd0)}, {"brown", Color::Hex(0x4a2c1a)},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamed) {
        if (text == name)
            return color;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    // Up to four characters mean one digit per channel; five give two, and then fail the length
    // check below.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;
    // Alpha stays 255 when the text gives only three channels.
    unsigned channels[] = {255, 255, 255, 255};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // A bad digit stops the parser early, so "1g" is refused.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        // A lone digit stands for itself twice: 8 * 17 = 136, which is 0x88.
        channels[i] *= digits == 1 ? 17 : 1;
    }
    return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace paddock
