#include "model/player/FarmClock.h"

#include "engine/core/Facility.h"
#include "framework/helpers/Utils.h"
#include "model/ScreenHooks.h"
#include "model/internal/Commands.h"

#include <algorithm>

namespace paddock::FarmClock {
namespace {

/// Network time may correct the clock by a few seconds, which is worth no word.
constexpr std::int64_t kToldWhenBehindMs = 60'000;

struct Notice {
    bool isTold = false;
};

} // namespace

std::int64_t Now() {
    return std::max(rules::Now(), rules::Player().mLastReflashTime);
}

bool IsBehind() {
    return rules::Now() < rules::Player().mLastReflashTime;
}

bool HoldWhileBehind() {
    const std::int64_t farm = rules::Player().mLastReflashTime;
    const std::int64_t behind = farm - rules::Now();
    bool& isTold = Single<Notice>().isTold;
    if (behind <= 0) {
        isTold = false;
        return false;
    }
    if (!isTold && behind >= kToldWhenBehindMs) {
        isTold = true;
        const DateTime seen = Utils::TimestampToDateTime(farm, Utils::kCalendarHourOffset);
        ScreenHooks::Instance().Ask(
            fmt::format("设备的时间早于马场已经过到的时间（{}）。\n时间追上之前，马场的计时都会暂停。",
                        seen.Format("yyyy年M月d日 H:mm")),
            [] {});
    }
    return true;
}

} // namespace paddock::FarmClock
