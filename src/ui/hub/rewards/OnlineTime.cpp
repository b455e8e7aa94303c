/*
 * Turns a number of seconds into hours and minutes, leaving out a part that is zero: 1800 gives
 * "30分钟", 7200 gives "2小时" and 5400 gives "1小时30分钟".
 */
#include "ui/hub/rewards/OnlineTime.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace paddock {

std::string ConvertTimeFormat(std::int64_t seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    // hh_mm_ss splits the absolute value, so without this test -60 would read as one minute.
    if (time.is_negative()) {
        Log::Error("时间小于零");
        return {};
    }
    if (time.seconds().count() != 0) {
        Log::Error("时间不为分钟的整数");
        return {};
    }
    const auto hours = time.hours().count();
    const auto minutes = time.minutes().count();
    if (hours == 0)
        return fmt::format("{}分钟", minutes);
    return minutes == 0 ? fmt::format("{}小时", hours) : fmt::format("{}小时{}分钟", hours, minutes);
}

} // namespace paddock
