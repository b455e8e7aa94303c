#include "model/player/FarmClock.h"

#include "engine/core/Facility.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/ReflashDataManager.h"
#include "model/ScreenHooks.h"
#include "model/internal/Commands.h"
#include "model/ladder/Ladder.h"

#include <algorithm>

namespace paddock::FarmClock {
namespace {

/// Network time may correct the clock by a few seconds, which is worth no word.
constexpr std::int64_t kToldWhenBehindMs = 60'000;
constexpr std::int64_t kDayMs = 86'400'000;

struct Notice {
    bool isTold = false;
};

std::string FarmDate(std::int64_t farm) {
    return Utils::TimestampToDateTime(farm, Utils::kCalendarHourOffset).Format("yyyy年M月d日 H:mm");
}

/// The farm's time had run ahead with a clock set wrong: it goes on from the clock's. What was left of each countdown
/// stays, since the time away is counted from here; the season in play ends with the clock's week at the latest, so
/// that a new one can begin. The time that the farm had lived through stays lived, unless a step too far ahead brought
/// it there on the same date: that step is forgiven, and only a later step as far pays nothing for it again.
void GoOnFromTheClock(UserModel& player) {
    const std::int64_t farm = player.mLastReflashTime;
    const bool isAheadByMistake =
        player.mFarAheadStepTime > 0 && Utils::GetLocalDaysInterval(farm, player.mFarAheadStepTime) < 1;
    if (isAheadByMistake)
        player.mForgivenAheadTime = std::max(player.mForgivenAheadTime, farm);
    else
        player.mLatestLivedTime = std::max(player.mLatestLivedTime, farm);
    player.mFarAheadStepTime = 0;
    player.mLastReflashTime = rules::Now();
    player.mPvpOverTimeSpan = std::min(player.mPvpOverTimeSpan, GameFunction::GetPvpEndSeasonTimeSpan());
    player.mDataIsChanged = true;
    ReflashDataManager::Instance()->CkeckReflash();
    ScreenHooks::Instance().Ask(fmt::format("设备的时间比马场已经过到的时间（{}）早了一天多。\n马场从设备的时间接着过："
                                            "各项计时留着剩下的时间，中间的时间不计。",
                                            FarmDate(farm)),
                                [] {});
}

} // namespace

std::int64_t Now() {
    return std::max(rules::Now(), rules::Player().mLastReflashTime);
}

bool IsBehind() {
    return rules::Now() < rules::Player().mLastReflashTime;
}

bool HoldWhileBehind() {
    UserModel& player = rules::Player();
    const std::int64_t behind = player.mLastReflashTime - rules::Now();
    bool& isTold = Single<Notice>().isTold;
    if (behind > ReflashDataManager::kClockSetRightWhenBehindMs) {
        GoOnFromTheClock(player);
        isTold = false;
        return false;
    }
    if (behind <= 0) {
        isTold = false;
        return false;
    }
    if (!isTold && behind >= kToldWhenBehindMs) {
        isTold = true;
        ScreenHooks::Instance().Ask(
            fmt::format("设备的时间早于马场已经过到的时间（{}）。\n时间追上之前，马场的计时都会暂停。",
                        FarmDate(player.mLastReflashTime)),
            [] {});
    }
    return true;
}

std::optional<std::int64_t> DayRewardsWaitUntil() {
    const auto begun = ReflashDataManager::Instance()->LatestDayBegun();
    if (!rules::IsTimeTrusted() || !begun || Utils::GetLocalDaysInterval(rules::Now(), *begun) >= 0)
        return std::nullopt;
    return *begun + kDayMs;
}

void RecoverDamagedDayTimes() {
    const UserModel& player = rules::Player();
    ReflashDataManager::Instance()->RecoverDamagedTimes(std::max(player.mLastReflashTime, player.mLatestLivedTime),
                                                        player.mForgivenAheadTime);
}

} // namespace paddock::FarmClock
