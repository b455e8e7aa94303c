#include "widgets/ShownNumbers.h"

#include <gtest/gtest.h>

#include <utility>

namespace paddock {
namespace {

TEST(ShownNumbersTest, NumbersAreShortened) {
    for (const auto& [number, text] : {std::pair<std::int64_t, const char*>{-20'000, "-20000"},
                                       {9999, "9999"},
                                       {10'000, "1m"},
                                       {25'999, "2.5m"},
                                       {99'999'999, "10000m"},
                                       {123'456'789, "1.2b"}})
        EXPECT_EQ(GameFunction::GetScienceNumber(number), text);
}

} // namespace
} // namespace paddock
