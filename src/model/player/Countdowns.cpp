// A second of play is, for most countdowns, the same as a second away, so both go through one calculation.
#include "framework/helpers/Utils.h"
#include "framework/saving/ReflashDataManager.h"
#include "model/UserModel.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/ladder/Ladder.h"
#include "model/player/Guide.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Rewards.h"
#include "model/tolvane/Tolvane.h"
#include "model/training/Training.h"
#include "model/training/TrainingPace.h"

namespace paddock {

using namespace rules;

namespace {

/// Training counts frames, not time.
constexpr float kSecondsPerFrame = 0.016666668f;

// Stops at 0, so any time beyond the end of the countdown is dropped.
void CountDown(std::int64_t& left, std::int64_t seconds) {
    left = std::max<std::int64_t>(0, left - seconds);
}

/// Runs the countdown of a stock that comes back one unit an interval, and answers the units gained.
std::int64_t Refill(std::int64_t& left, std::int64_t missing, std::int64_t interval, std::int64_t seconds) {
    // A full or overfull stock leaves its countdown where it was, so the wait does not run until a
    // unit is used.
    if (missing <= 0)
        return 0;
    // Time that exactly reaches the end falls through and gains a unit.
    if (seconds < left) {
        left -= seconds;
        return 0;
    }
    // With 10 seconds left, an interval of 60, 5 units missing and 135 seconds gone, 125 lie
    // beyond the first unit. That gives 125 / 60 + 1 = 3 units, and 60 - 5 = 55 seconds until the
    // next.
    const std::int64_t beyond = seconds - left;
    const std::int64_t gained = interval > 0 ? beyond / interval + 1 : missing;
    // Once the stock is full the leftover time is dropped and a whole interval is set. An interval
    // of 0 fills the stock at once and takes this branch too, which avoids a remainder by 0.
    left = gained < missing ? interval - beyond % interval : interval;
    return std::min(gained, missing);
}

void RefillTrainTimes(UserModel& player, std::int64_t seconds) {
    const std::int64_t missing = TrainingPace::Current().mTrainMaxTimes - player.mTrainTimes;
    player.mTrainTimes += Refill(player.mTrainTimesRecoveryDownTime, missing, ConfigLong("TrainCoolTime"), seconds);
    player.mDataIsChanged = true;
}

void RefillTrainPoints(UserModel& player, std::int64_t seconds) {
    const int missing = TrainingPace::Current().mTrainMaxPoint - player.mTrainPointCount;
    const std::int64_t gained = Refill(player.mTrainPointDownTime, missing, ConfigInt("EventPointCD"), seconds);
    // The cast loses nothing, as Refill answers no more than the missing units, which are an int.
    player.UpdateTrainPoint(static_cast<int>(gained));
}

void RunTraining(UserModel& player, float seconds) {
    if (Guide::Instance().HoldsTraining())
        return;
    // Speed multiplies the time: 10 seconds at speed 2 take 20 off. The result may fall below 0,
    // and the event update below sees it before any caller raises it to 0.
    player.mTrainDownTime -= player.mTrainSpeed * seconds;
    player.UpdateTrainEventInfo();
    player.mDataIsChanged = true;
}

} // namespace

// Applies a stretch of time to every countdown at once. The ticks further down mostly send a
// single second through the same methods, so a change there affects play and absence alike.
void UserModel::UpdateOffLineData(std::int64_t seconds) {
    if (!IsTimeTrusted())
        return;
    OffLineAdsBoxDownTime(seconds);
    UpdateOffLineBreed(seconds);
    UpdateOffLineOnShelf(seconds);
    UpdateOffLineTrainDownTime(seconds);
    RefillTrainPoints(*this, seconds);
    UpdateOffLineTrainTimesRecoveryDownTime(seconds);
    UpdateOffLineOnHookCumulativeTime(seconds);
    UpdateOffLineHorseRecoveryTired(seconds);
    UpdatOffLinePvpTicketDownTime(seconds);
    UpdatOffLineTolvaneTicketDownTime(seconds);
    UpdatOffLineHorseMeetingDownTime(seconds);
    UpdateOffLinePartCDDownTime(seconds);
    UpdateReflashTime();
}

void UserModel::UpdateOffLineSinceLastTick() {
    if (!IsTimeTrusted())
        return;
    // What the farm had lived through before the clock was set back pays nothing when the clock skips over it again.
    const std::int64_t now = Now();
    // The count starts at the latest time already lived, but not later than now. If the last tick
    // is at 400, the farm has lived to 1000 and the clock says 1200, only 200 is paid; at 700
    // nothing is.
    std::int64_t lastTick = std::max(mLastReflashTime, std::min(mLatestLivedTime, now));
    // A step so far ahead that the day begun after it is forgotten once the clock comes back behind it: so is the time.
    // Such a step was forgiven once already if it reaches where a forgiven one had been, and that stretch stays paid.
    const bool isFarAhead = Utils::GetLocalDaysInterval(now, lastTick) > ReflashDataManager::kDaysAheadTakenAsAMistake;
    if (isFarAhead) {
        // Starting from the forgiven time, capped at now, keeps a second leap over the same
        // stretch from paying for it again.
        lastTick = std::max(lastTick, std::min(mForgivenAheadTime, now));
        mFarAheadStepTime = now;
    }
    // Stored even if less than a second is left to pay, since the return below would otherwise
    // lose the correction.
    if (lastTick != mLastReflashTime) {
        mLastReflashTime = lastTick;
        mDataIsChanged = true;
    }
    // A clock that stands behind the last tick gives 0 or less here, and nothing runs.
    const std::int64_t seconds = (now - lastTick) / kMillisecondsPerSecond;
    if (seconds <= 0)
        return;
    UpdateOffLineData(seconds);
    // UpdateOffLineData has just moved the last tick to now. Setting it back to the whole seconds
    // paid keeps the rest for next time: after 2700 ms, 2 seconds are paid and 700 ms carry over.
    mLastReflashTime = lastTick + seconds * kMillisecondsPerSecond;
}

void UserModel::OffLineAdsBoxDownTime(std::int64_t seconds) {
    // A box that ran out while away is hidden, and its next countdown starts from that moment.
    // With 10 seconds left, a configured 300 and 40 gone, 310 - 40 = 270 remain. If the time runs
    // out exactly, the box stays up at 0 and the next live tick hides it.
    if (mAdsBoxStatus == AdsBoxStatus::Appear && mAdsBoxDownTime < seconds) {
        mAdsBoxStatus = AdsBoxStatus::Hide;
        mAdsBoxIsOpen = false;
        mAdsBoxDownTime += ConfigLong("AdsDownTime");
    }
    CountDown(mAdsBoxDownTime, seconds);
    mDataIsChanged = true;
}

// Only lowers the times; a breeding that reaches 0 stays in the map.
void UserModel::UpdateOffLineBreed(std::int64_t seconds) {
    for (const auto& [house, breeding] : mBreedInfos)
        CountDown(breeding->downTime, seconds);
    mDataIsChanged = true;
}

void UserModel::UpdateOffLineOnShelf(std::int64_t seconds) {
    for (const auto& [uid, sale] : mOnShelfHorseInfos)
        CountDown(sale->downTime, seconds);
    mDataIsChanged = true;
}

void UserModel::UpdateOffLineTrainDownTime(std::int64_t seconds) {
    if (mTrainDownTime > 0) {
        RunTraining(*this, ToFloat(seconds));
        // A long absence can overshoot the end by far, so the remainder is raised to 0.
        mTrainDownTime = std::max(mTrainDownTime, 0.0f);
    }
}

// Restores two things, the energy for speeding up and the number of trainings, each up to its own
// limit.
void UserModel::UpdateOffLineTrainTimesRecoveryDownTime(std::int64_t seconds) {
    const float regained = ConfigFloat("SpeedTrainResumeEnergy") * ToFloat(seconds);
    mTrainEnergy = std::min(ConfigFloat("SpeedTrainMaxEnergy"), mTrainEnergy + regained);
    RefillTrainTimes(*this, seconds);
}

void UserModel::UpdateOffLineOnHookCumulativeTime(std::int64_t seconds) {
    mOnHookCumulativeTime = std::min(mOnHookCumulativeTime + seconds, GameFunction::GetOnHookMaxTime());
    mDataIsChanged = true;
}

void UserModel::UpdateOffLineHorseRecoveryTired(std::int64_t seconds) {
    // The change is added, so the sign of the configured rate decides its direction, and both
    // bounds are applied either way. A horse at exactly 0 is passed over.
    const float change = TrainingPace::Current().RecoverTiredValue * ToFloat(seconds);
    const float limit = GameFunction::GetTiredValueLimit();
    // The same bounds as `AddHorseTiredValue`, applied in place: looking each horse up again would make a large
    // stable's catch-up grow with the square of its size.
    for (const auto& [uid, horse] : mMyHorseInfos)
        if (horse->tiredValue != 0)
            horse->tiredValue = std::max(0.0f, std::min(horse->tiredValue + change, limit));
    mDataIsChanged = true;
}

void UserModel::UpdatOffLinePvpTicketDownTime(std::int64_t seconds) {
    // Tickets held beyond the cap make this negative, which Refill treats as a full stock: none
    // are added or taken away.
    const std::int64_t missing = GameFunction::GetPvpTicketCap() - GetPropCount(Constant::Pvp_Ticket_ID);
    AddPvpTicket(Refill(mPvpTicketDownTime, missing, ConfigLong("PvpTicketDownTime"), seconds));
    mDataIsChanged = true;
}

void UserModel::UpdatOffLineTolvaneTicketDownTime(std::int64_t seconds) {
    const std::int64_t missing = GameFunction::GetTolvaneTicketCap() - GetPropCount(Constant::TolvaneSaiMa_Ticket_ID);
    AddTolvaneTicket(Refill(mTolvaneSaimaTicketDownTime, missing, ConfigLong("TolvaneTicketRecoveTime"), seconds));
    mDataIsChanged = true;
}

// An ended wait changes nothing, so it does not mark the data as changed each second.
void UserModel::UpdatOffLineHorseMeetingDownTime(std::int64_t seconds) {
    if (mHorseMeetingDownTime > 0) {
        CountDown(mHorseMeetingDownTime, seconds);
        mDataIsChanged = true;
    }
}

void UserModel::UpdateOffLinePartCDDownTime(std::int64_t seconds) {
    if (mPartGameCD > 0) {
        CountDown(mPartGameCD, seconds);
        mDataIsChanged = true;
    }
}

// The live tick moves one second at a time, so it meets 0 exactly and can set a fresh countdown
// with nothing to carry over. Unlike the catch-up, it also adds to mAdsBoxNumber.
void UserModel::AdsBoxDownTime() {
    CountDown(mAdsBoxDownTime, 1);
    if (mAdsBoxStatus == AdsBoxStatus::Appear && mAdsBoxDownTime == 0) {
        mAdsBoxStatus = AdsBoxStatus::Hide;
        ++mAdsBoxNumber;
        mAdsBoxIsOpen = false;
        mAdsBoxDownTime = ConfigLong("AdsDownTime");
    }
    mDataIsChanged = true;
}

void UserModel::BreedDownTime() {
    UpdateOffLineBreed(1);
}

void UserModel::OnShelfHorseDownTime() {
    UpdateOffLineOnShelf(1);
}

void UserModel::TrainTimesRecoveryDownTime() {
    // Goes straight to the refill because the catch-up method also restores energy, which
    // TrainEnergyRecoery does during play.
    RefillTrainTimes(*this, 1);
}

void UserModel::TrainPointDownTime() {
    RefillTrainPoints(*this, 1);
}

void UserModel::UpdateOnHookCumulativeTime() {
    UpdateOffLineOnHookCumulativeTime(1);
}

void UserModel::HorseTiredRecoveryDownTime() {
    UpdateOffLineHorseRecoveryTired(1);
}

void UserModel::PvpTicketDownTime() {
    UpdatOffLinePvpTicketDownTime(1);
}

void UserModel::TolvaneTicketDownTime() {
    UpdatOffLineTolvaneTicketDownTime(1);
}

void UserModel::HorseMeetingDownTime() {
    UpdatOffLineHorseMeetingDownTime(1);
}

void UserModel::PartCDDownTime() {
    UpdateOffLinePartCDDownTime(1);
}

void UserModel::DayOnLineTime() {
    if (GameFunction::IsUnLockDailyOnlineFunction()) {
        ++mDayOnLineTime;
        // Without the mark, the next RefreshNextDayData would clear the time counted so far today.
        MarkUsedToday(Constant::KEY_DAY_ONLINE_REWARD);
    }
}

void UserModel::ActiveHorseOnLineTime() {
    // Counting stops for good once the reward has been received.
    if (!mActiveOnLineRewardIsReceived && GameFunction::IsUnLockGoldOnLinenFunction()) {
        ++mActiveOnLineTime;
        mDataIsChanged = true;
    }
}

void UserModel::UpdateReflashTime() {
    // The larger value wins, so a clock set back does not move the last tick back and have the
    // same time paid twice.
    mLastReflashTime = std::max(mLastReflashTime, Now());
    mDataIsChanged = true;
}

void UserModel::TrainEnergyRecoery() {
    const TrainingPace& pace = TrainingPace::Current();
    if (!pace.TrainIsPressSpeedUp && mTrainEnergy < pace.mTrainMaxEnergy) {
        mTrainEnergy = std::min(pace.mTrainMaxEnergy, mTrainEnergy + pace.mTrainEnergyRecovery);
        mDataIsChanged = true;
    }
}

void UserModel::TrainEnergyConsume() {
    TrainingPace& pace = TrainingPace::Current();
    if (!pace.TrainIsPressSpeedUp)
        return;
    // Checked before the energy is taken, so the call that uses up the last of it still leaves the
    // speed-up on. The next call releases it and returns the speed to 1.
    if (mTrainEnergy <= 0) {
        pace.HoldSpeedUp(false);
        ApiHelper::TrainAddSpeed(1);
        return;
    }
    mTrainEnergy = std::max(0.0f, mTrainEnergy - pace.mTrainEnergyConsume);
    mDataIsChanged = true;
}

void UserModel::TrainDownTime() {
    // Takes one sixtieth of a second for each call, so it must be called once a frame. The last
    // step may leave the time slightly below 0, which counts as ended here.
    if (mTrainDownTime > 0)
        RunTraining(*this, kSecondsPerFrame);
}

} // namespace paddock
