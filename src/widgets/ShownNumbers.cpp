/*
 * Turns raw numbers, times, shares and grades into what the screens show; the functions are
 * independent and keep no changing state.
 */
#include "widgets/ShownNumbers.h"

#include "engine/core/Math.h"
#include "framework/helpers/Utils.h"

#include <array>

#include <fmt/format.h>

namespace paddock::GameFunction {

namespace {

constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredMillion = 100'000'000;

std::string InUnits(std::int64_t number, std::int64_t unit, char mark) {
    // Counting in whole tenths leaves one decimal: 12,345 in units of 10,000 is 12.345 tenths,
    // taken as 12 and printed as 1.2.
    const auto tenths = ToInt<std::int64_t>(static_cast<float>(number) / static_cast<float>(unit) * 10);
    return fmt::format("{}{}", static_cast<float>(tenths) / 10, mark);
}

} // namespace

std::string GetScienceNumber(std::int64_t number) {
    if (number < kTenThousand)
        return std::to_string(number);
    return number < kHundredMillion ? InUnits(number, kTenThousand, 'm') : InUnits(number, kHundredMillion, 'b');
}

std::string GetTimeLeftText(std::optional<std::int64_t> milliseconds) {
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kDay = std::int64_t{24} * 3600 * kSecond;
    if (!milliseconds)
        return "正在获取时间";
    // The extra second keeps a full day on the clock: 86,400,000 ms still goes to GetTimeHMS, and
    // 86,401,000 is the first to read as 1 day. Days are cut, not rounded.
    if (*milliseconds < kDay + kSecond)
        return Utils::GetTimeHMS(*milliseconds / kSecond);
    return fmt::format("{}天", *milliseconds / kDay);
}

int WholePercent(float share) {
    // Rounding matters because 0.29f lies slightly below 0.29; cutting would print 28.
    return RoundToInt(static_cast<double>(share) * 100);
}

Color GetColor(int index) {
    static const std::array kColors{Color::Bytes(220, 202, 153), Color::Bytes(122, 217, 175),
                                    Color::Bytes(132, 191, 205), Color::Bytes(228, 172, 231)};
    // Any other index, negative ones included, makes at() throw.
    return kColors.at(static_cast<size_t>(index));
}

} // namespace paddock::GameFunction
