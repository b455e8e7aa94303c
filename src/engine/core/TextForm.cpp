#include "engine/core/TextForm.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace paddock {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

} // namespace

std::vector<float> ParseFloats(std::string_view text, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text))
        numbers.push_back(TextForm<float>::Parse(word));
    if (numbers.size() < least || numbers.size() > most)
        throw std::invalid_argument(fmt::format("\"{}\" should be {} to {} numbers", text, least, most));
    return numbers;
}

#define NUMBER_TEXT_FORM(T, expected)                                                                                  \
    T TextForm<T>::Parse(std::string_view text) {                                                                      \
        return Require(ParseNumber<T>(Trim(text)), text, expected);                                                    \
    }                                                                                                                  \
    std::string TextForm<T>::Print(const T& value) {                                                                   \
        return fmt::to_string(value);                                                                                  \
    }

NUMBER_TEXT_FORM(std::int32_t, "a whole number")
NUMBER_TEXT_FORM(std::int64_t, "a whole number")
NUMBER_TEXT_FORM(float, "a number")
NUMBER_TEXT_FORM(double, "a number")

bool TextForm<bool>::Parse(std::string_view text) {
    return Require(text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt, text,
                   "true or false");
}

std::string TextForm<bool>::Print(const bool& value) {
    return value ? "true" : "false";
}

std::string TextForm<std::string>::Parse(std::string_view text) {
    return std::string(text);
}

std::string TextForm<std::string>::Print(const std::string& value) {
    return value;
}

Color TextForm<Color>::Parse(std::string_view text) {
    return Require(Color::Parse(text), text, "a colour");
}

std::string TextForm<Color>::Print(const Color& value) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

Vec2 TextForm<Vec2>::Parse(std::string_view text) {
    const auto numbers = ParseFloats(text, 1, 2);
    return {numbers.front(), numbers.back()};
}

std::string TextForm<Vec2>::Print(const Vec2& value) {
    return fmt::format("{} {}", value.x, value.y);
}

Vec3 TextForm<Vec3>::Parse(std::string_view text) {
    const auto numbers = ParseFloats(text, 2, 3);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

std::string TextForm<Vec3>::Print(const Vec3& value) {
    return fmt::format("{} {} {}", value.x, value.y, value.z);
}

Insets TextForm<Insets>::Parse(std::string_view text) {
    const auto numbers = ParseFloats(text, 1, 4);
    const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
    if (numbers.size() == 3)
        throw std::invalid_argument(fmt::format("\"{}\" should be 1, 2 or 4 numbers", text));
    return {side(0), side(1), side(2), side(3)};
}

std::string TextForm<Insets>::Print(const Insets& value) {
    return fmt::format("{} {} {} {}", value.left, value.top, value.right, value.bottom);
}

} // namespace paddock
