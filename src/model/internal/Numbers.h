/*
 * Supplies 64-bit sums and products that saturate, together with conversions between float and
 * integer and a linear membership test.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic that stops at the limits instead of overflowing.
namespace paddock::rules {

inline constexpr std::int64_t kMillisecondsPerSecond = 1000;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;

inline std::int64_t ToLong(float value) {
    return ToInt<std::int64_t>(value);
}

template <class Number>
float ToFloat(Number value) {
    return static_cast<float>(value);
}

inline std::int64_t Plus(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    // Addition overflows only when both operands have the same sign, so the sign of b alone picks
    // the limit: max + 1 gives max.
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Limits::min() : Limits::max()) : sum;
}

inline std::int64_t Times(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t product = 0;
    // Operands of unlike sign overflow downwards: max * -2 gives min, whereas min * -1 gives max.
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? Limits::min() : Limits::max()) : product;
}

template <class Range, class Item>
bool Contains(const Range& range, const Item& item) {
    return std::find(range.begin(), range.end(), item) != range.end();
}

} // namespace paddock::rules
