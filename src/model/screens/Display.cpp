/*
 * Turns raw values into what a screen can use: shortened numbers, colours by index, and distances
 * and angles in the x-y plane.
 */
#include "model/screens/Display.h"

#include "model/internal/Numbers.h"

#include <array>
#include <cmath>
#include <numbers>

namespace paddock::GameFunction {

namespace {

constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredMillion = 100'000'000;
constexpr float kHalfTurn = 180;

// Keeps one decimal by going through whole tenths: 12,340 in units of ten thousand is 12 tenths,
// shown as 1.2m.
std::string InUnits(std::int64_t number, std::int64_t unit, char mark) {
    const std::int64_t tenths = rules::ToLong(rules::ToFloat(number) / rules::ToFloat(unit) * 10);
    return fmt::format("{}{}", rules::ToFloat(tenths) / 10, mark);
}

} // namespace

std::string GetScienceNumber(std::int64_t number) {
    if (number < kTenThousand)
        return std::to_string(number);
    // Here m stands for ten thousands and b for hundred millions.
    return number < kHundredMillion ? InUnits(number, kTenThousand, 'm') : InUnits(number, kHundredMillion, 'b');
}

Color GetColor(int index) {
    static const std::array kColors{Color::Bytes(220, 202, 153), Color::Bytes(122, 217, 175),
                                    Color::Bytes(132, 191, 205), Color::Bytes(228, 172, 231)};
    // An index outside 0 to 3 throws; a negative one becomes a huge number in the cast.
    return kColors.at(static_cast<size_t>(index));
}

float getDistanceByPoint(Vec3 p1, Vec3 p2) {
    return std::hypot(p1.x - p2.x, p1.y - p2.y);
}

// The direction from `p2` to `p1` in degrees, above -180 and up to 180, negative when `p1` has the
// smaller y: an offset of (0, -2) gives -90. Equal points use a length of 1 to avoid dividing by
// 0, and give 90.
float GetAngleByPoint(Vec3 p1, Vec3 p2) {
    const Vec3 offset = p1 - p2;
    if (offset.y == 0 && offset.x < 0)
        return kHalfTurn;
    const float length = getDistanceByPoint(p1, p2);
    const float radians = std::acos(offset.x / (length == 0 ? 1 : length));
    const float degrees = radians == 0 ? 0 : kHalfTurn / (std::numbers::pi_v<float> / radians);
    return offset.y < 0 ? -degrees : degrees;
}

} // namespace paddock::GameFunction
