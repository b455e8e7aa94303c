/*
 * Pins down how numbers and remaining times are written, with rows close to the points where the
 * format changes.
 */
#include "widgets/ShownNumbers.h"

#include <gtest/gtest.h>

#include <utility>

namespace paddock {
namespace {

// 25'999 is 2.5999 ten-thousands and reads 2.5m, cut and not rounded, yet 99'999'999 reads 10000m.
// Negative numbers stay in full.
TEST(ShownNumbersTest, NumbersAreShortened) {
    for (const auto& [number, text] : {std::pair<std::int64_t, const char*>{-20'000, "-20000"},
                                       {9999, "9999"},
                                       {10'000, "1m"},
                                       {25'999, "2.5m"},
                                       {99'999'999, "10000m"},
                                       {123'456'789, "1.2b"}})
        EXPECT_EQ(GameFunction::GetScienceNumber(number), text);
}

// Exactly one day is still shown as a clock, and one second more turns it into days. Days are cut
// to whole ones: a millisecond short of seven reads 6. No value at all gives the waiting text.
TEST(ShownNumbersTest, TimeLeftIsDaysUntilTheLastDayAndThenTheClock) {
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kDay = std::int64_t{24} * 3600 * kSecond;
    for (const auto& [left, text] : {std::pair<std::optional<std::int64_t>, const char*>{std::nullopt, "正在获取时间"},
                                     {0, "00:00:00"},
                                     {((11 * 60 + 59) * 60 + 58) * kSecond, "11:59:58"},
                                     {kDay, "24:00:00"},
                                     {kDay + kSecond, "1天"},
                                     {6 * kDay + kDay - 1, "6天"}})
        EXPECT_EQ(GameFunction::GetTimeLeftText(left), text);
}

} // namespace
} // namespace paddock
