#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace paddock {

/// How a value is written in content files. Specialising it makes a type usable as a described member.
/// `Parse` throws `std::invalid_argument` for text that is not such a value.
template <class T>
struct TextForm;

#define DECLARE_TEXT_FORM(T)                                                                                           \
    template <>                                                                                                        \
    struct TextForm<T> {                                                                                               \
        static T Parse(std::string_view text);                                                                         \
        static std::string Print(const T& value);                                                                      \
    }

DECLARE_TEXT_FORM(bool);
DECLARE_TEXT_FORM(std::int32_t);
DECLARE_TEXT_FORM(std::int64_t);
DECLARE_TEXT_FORM(float);
DECLARE_TEXT_FORM(double);
DECLARE_TEXT_FORM(std::string);
DECLARE_TEXT_FORM(Color);
DECLARE_TEXT_FORM(Vec2);   // "x y", or one number for both
DECLARE_TEXT_FORM(Vec3);   // "x y z" or "x y"
DECLARE_TEXT_FORM(Insets); // "left top right bottom", "across down", or one number for all

/// Numbers separated by spaces; throws unless there are from `least` to `most` of them.
std::vector<float> ParseFloats(std::string_view text, size_t least, size_t most);

} // namespace paddock
