/*
 * Clears daily counters and lists at the change of day and starts a new ladder season when one is
 * due. Each group of counters has a key that is marked when it is used, and only groups whose key
 * is unmarked today are cleared. RefreshNextDayData can therefore run again on the same day
 * without wiping what has been used since.
 */
#include "framework/saving/ReflashDataManager.h"
#include "model/UserModel.h"
#include "model/internal/Commands.h"
#include "model/internal/Tables.h"
#include "model/ladder/Ladder.h"
#include "model/player/FarmClock.h"

namespace paddock {

using namespace rules;

namespace {

// A new counter needs its key marked wherever it changes, or the next refresh clears it the same
// day.
bool IsUnusedToday(const char* dayFlag) {
    return !ReflashDataManager::Instance()->GetBool(dayFlag);
}

// Each counter is set to its type's empty value: 0, false or an empty list.
template <class... Counters>
void ResetIfUnused(const char* dayFlag, Counters&... counters) {
    if (IsUnusedToday(dayFlag))
        ((counters = {}), ...);
}

void StartSeasonIfDue(UserModel& player) {
    const bool isMonday =
        Utils::TimestampToDateTime(FarmClock::Now(), Utils::kCalendarHourOffset).Weekday() == DayOfWeek::Monday;
    const std::int64_t seasonEnd = GameFunction::GetPvpEndSeasonTimeSpan();
    // The stored season end is raised below, so later refreshes on the same Monday stop here and
    // leave the score alone.
    if (!isMonday || player.mPvpOverTimeSpan >= seasonEnd)
        return;
    player.mPvpScore = ConfigInt("StartPvpScore");
    // Sets the tickets to the starting number, so any left from the last season are not added to
    // it.
    player.mProps.Set(Constant::Pvp_Ticket_ID, ConfigInt("PvpTicketCount"));
    player.mPvpTicketDownTime = ConfigLong("PvpTicketDownTime");
    player.mPvpOverTimeSpan = seasonEnd;
    player.mPvpRankLevelRewards.clear();
}

} // namespace

void UserModel::RefreshNextDayData() {
    using namespace Constant;
    // Once the five star step is completed, its flag is no longer cleared each day.
    if (!mIsCompleteFiveStar)
        ResetIfUnused(KEY_SHOW_FIVE_STAR, mIsShowFiveStar);
    ResetIfUnused(KEY_SIGN_IN, mIsSignIn);
    if (IsUnusedToday(KEY_DAILY_TASK))
        ClearDailyTask();
    ResetIfUnused(KEY_GOLD_IS_NOT_ENOUGH_ADS_TIMES, mPropIsNotEnoughTimes);
    ResetIfUnused(KEY_BOOK_TALENT_IS_NOT_ENOUGH_ADS_TIMES, mAddBookTalenAdsTimes);
    // The wait goes with the count, so a new day's first meeting can start at once.
    ResetIfUnused(KEY_HORSE_MEETING_TIMES, mHorseMeetingTimes, mHorseMeetingDownTime);
    ResetIfUnused(KEY_HORSE_MEETING_ADS_RECEIVE_TICKET_TIMES, mHorseMeetingAdsTimes);
    StartSeasonIfDue(*this);
    ResetIfUnused(KEY_PVP_ADS_RECEIVE_TICKET_TIMES, mPvpAdsReceiveTicketTimes);
    ResetIfUnused(KEY_TOLVANE_ADS_RECEIVE_TICKET_TIMES, mTolvaneAdsReceiveTicketTimes);
    if (IsUnusedToday(KEY_7_DAY_CHALLENGE_TASK))
        RefreshChallengeDayIndex();
    if (IsUnusedToday(KEY_PART_GAME)) {
        mPartReceiveRewardTimes = 0;
        InitPartData();
    }
    ResetIfUnused(KEY_XIANGMA_CHANGE_ONCE, mXiangMaChangeAdsTimes);
    ResetIfUnused(KEY_TRAIN_ADD_ADS_ONCE, mTrainAdsAddTimes);
    ResetIfUnused(KEY_DAY_LOTTERY, mIsLotteryed, mLottryCount);
    ResetIfUnused(KEY_MAINTAIN_TIMES, mMainTainTimes);
    ResetIfUnused(KEY_DAY_ONLINE_REWARD, mDayOnLineTime, mDayOnLineRewardIds);
    mDataIsChanged = true;
}

void UserModel::ClearDailyTask() {
    mDailyTaskInfos.clear();
    mDailyTaskRewards.clear();
    mDataIsChanged = true;
}

void UserModel::ClearSignInData() {
    mIsSignIn = false;
    mDataIsChanged = true;
}

} // namespace paddock
