/*
 * Carries a training run from its start to the collection of its rewards, and handles extra runs,
 * building upgrades and advert milestones beside it. The ApiHelper functions that take a callback
 * test their conditions before they change anything, then call the UserModel method that changes
 * the state, so the model methods rely on their callers for those checks. A run exists as long as
 * mTrainHorseInfos holds records: StartTrainHorse fills it, mTrainDownTime has to reach zero, by
 * itself or through QuicklyCompleteTrainHorses, and EndTrainHorses pays and clears it. A finished
 * run that is not yet collected therefore still blocks a new one.
 */
#include "model/training/Training.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "model/GameHooks.h"
#include "model/horses/RewardHorses.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Ranking.h"
#include "model/internal/Tables.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "model/training/TrainingPace.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// Exp goes to each horse by its own record, but the gold is worked out from all the horses
// together and granted once for the run. It reads mTrainHorseInfos, so it has to run before
// UserModel::EndTrainHorses clears them.
void PayRun(UserModel& player, int multiple) {
    const HorseUIDs uids = player.mTrainHorseInfos.Keys();
    for (const auto& record : player.mTrainHorseInfos.Values()) {
        ApiHelper::AddHorseExp(record->horseUID, GameFunction::GetTrainHorseExp(*record, multiple));
        // The record holds only the UID of the horse, while the species task needs its ID, so a
        // horse that is no longer found gives no task progress.
        if (const MyHorsePtr horse = player.FindHorse(record->horseUID))
            GameFunction::ExecSpeciesTaskEvent(TaskType::TrainOnceByHorseID, horse->ID);
    }
    GrantGold(GameFunction::GetRewardAt(GameFunction::GetTrainGoldReward(uids), multiple));
}

} // namespace

void TrainingPace::ReadPace() {
    mTrainMaxTimes = ConfigLong("TrainMaxCount");
    mTrainMaxEnergy = ConfigFloat("SpeedTrainMaxEnergy");
    // The table gives energy rates per second; dividing by the frame rate makes them the change
    // per frame.
    mTrainEnergyRecovery = ConfigFloat("SpeedTrainResumeEnergy") / Clock::kFrameRate;
    mTrainEnergyConsume = ConfigFloat("SpeedTrainConsumeEnergy") / Clock::kFrameRate;
    mTrainTime = ConfigFloat("TrainTime");
    mTrainMaxPoint = ConfigInt("EventPointMax");
    mTrainPointRecoverDownTime = ConfigInt("EventPointCD");
    // The table value is a recovery per minute. The negative divisor turns it into a loss of
    // tiredness per second, so 30 becomes -0.5.
    RecoverTiredValue = ConfigFloat("TiredTimeResume") / -kSecondsPerMinute;
}

// Uses up one run, also for the tutorial, and does nothing for an empty list. It does not look at
// mTrainTimes or at a run in progress; ApiHelper::StartTrainHorses does that first.
void UserModel::StartTrainHorse(HorseUIDs horseIDs, bool isHasGuide) {
    if (horseIDs.empty())
        return;
    for (const std::int64_t uid : horseIDs)
        mTrainHorseInfos.Set(uid, std::make_shared<TrainHorseInfo>(uid, 0));
    // The move empties horseIDs, so it has to follow the loop, and the code below reads
    // mLastTrainHorseUIDs instead. This list outlives the run, and GetTrainHorses proposes from
    // it.
    mLastTrainHorseUIDs = std::move(horseIDs);
    --mTrainTimes;
    mTrainSpeed = 1;
    mIsSuperSpeedTrain = false;
    mTrainDownTime = isHasGuide ? ConfigFloat("FirstTrainTime") : TrainingPace::Current().mTrainTime;
    mDataIsChanged = true;
    if (!isHasGuide)
        AddTrainEvent(mLastTrainHorseUIDs, mTrainDownTime);
}

void UserModel::StartSuperSpeedTrain() {
    mIsSuperSpeedTrain = true;
    mDataIsChanged = true;
}

void UserModel::TrainAddSpeed(float addSpeed) {
    // The hub lets go of the button every frame that a dialog covers it.
    if (mTrainSpeed == addSpeed)
        return;
    mTrainSpeed = addSpeed;
    mDataIsChanged = true;
}

// The horse records stay, so that the run can still be collected. The countdown is zeroed first so
// that the event update already sees the finished run.
void UserModel::QuicklyCompleteTrainHorses() {
    mTrainDownTime = 0;
    UpdateTrainEventInfo();
    mDataIsChanged = true;
}

// Leaves mLastTrainHorseUIDs alone for the next proposal, and puts the speed back to 1 in case the
// button was still held.
void UserModel::EndTrainHorses() {
    mTrainHorseInfos.clear();
    mIsSuperSpeedTrain = false;
    TrainAddSpeed(1);
}

// Adds without a cap, as the limit is tested in ApiHelper::AddTrainTimes. Only a run gained by
// advert counts towards the advert total and the daily mark.
void UserModel::AddTrainTimes(bool isAds, int times) {
    mTrainTimes += times;
    mDataIsChanged = true;
    if (isAds) {
        ++mTrainAdsAddTimes;
        MarkUsedToday(Constant::KEY_TRAIN_ADD_ADS_ONCE);
    }
}

void UserModel::AddTrainAdsTimes(int times) {
    mTrainAdsTimes += times;
    mDataIsChanged = true;
}

void UserModel::UpLevelTrainBuild(BuildingType buildType) {
    if (const auto building = mTrainBuildInfos.Get(buildType)) {
        ++building->buildLevel;
        mDataIsChanged = true;
    }
}

bool GameFunction::IsAllBuildingReachLevel(int level) {
    // Looks for one building that holds the others back. For level 5, buildings at 0, 5 and 7
    // pass, while an unlocked one at 4 makes the answer false. With no buildings the answer is
    // true.
    return std::ranges::none_of(Player().mTrainBuildInfos.Values(), [level](const auto& building) {
        return building->buildLevel > 0 && building->buildLevel < level && IsUnLockBuilding(building->buildType);
    });
}

// The gold test comes last, so kGoldShort means that gold is the one thing lacking.
Verdict GameFunction::CanUpLevelTrain(BuildingType buildType) {
    const auto building = Player().mTrainBuildInfos.Get(buildType);
    if (!building)
        return Refusal("不存在的训练建筑");
    const int type = static_cast<int>(buildType);
    const auto* row = Tables::BuildingLevel.GetBuild(type, building->buildLevel);
    if (!row)
        return Refusal(fmt::format("不存在的建筑等级：{}", building->buildLevel));
    const auto* next = Tables::BuildingLevel.GetBuild(type, building->buildLevel + 1);
    if (!next)
        return Refusal("已经是最大等级");
    // Only a step into a higher stage waits for the other buildings; a step within the stage does
    // not. The building itself stands at the level asked for, so it cannot block its own upgrade.
    if (next->Stage > row->Stage && !IsAllBuildingReachLevel(building->buildLevel))
        return Refusal("不满足升阶条件");
    // The price goes in as a negative change, whereas Pay in UpLevelTrain takes it as a positive
    // amount.
    if (!ApiHelper::PropsIsEnough(Constant::Gold_ID, -row->UpGradeGold))
        return {ResultCode::kGoldShort, {}};
    return {};
}

Verdict GameFunction::CanUseTrainSlot(int slotNumber) {
    if (slotNumber <= GetTrainSlotCount(Player().mAccountLevel))
        return {};
    return Refusal(
        fmt::format("需要马场等级{}解锁", GetUnLockFunctionLevel(Constant::Key_Train_Slot_Count, slotNumber)));
}

// needCount counts only the horses added to those of the last run. If A and B ran last, B is busy
// now and needCount is 2, the result is A followed by up to two others. Zero or less adds none.
HorseUIDs GameFunction::GetTrainHorses(int needCount) {
    const HorseUIDs& lastRun = Player().mLastTrainHorseUIDs;
    HorseUIDs chosen;
    std::ranges::copy_if(lastRun, std::back_inserter(chosen), HorseIsAvailable);

    // The pair puts quality first, so the max-level flag matters only between horses of equal
    // quality. A horse without a table row ranks as kLowestQuality.
    const auto bestWithRoomToGrow = [](const MyHorsePtr& horse) {
        const Static_Horse_t* row = Tables::Horse.GetSingleDataByID(horse->ID);
        return std::pair(row ? row->Quality : kLowestQuality, HorseIsMaxLevel(horse->level));
    };
    for (const std::int64_t uid : RankAvailableHorses(bestWithRoomToGrow)) {
        if (needCount > 0 && !Contains(lastRun, uid)) {
            chosen.push_back(uid);
            --needCount;
        }
    }
    return chosen;
}

namespace ApiHelper {

void StartTrainHorses(const HorseUIDs& horseUids, bool isHasGuide, const CodeCallback& callback) {
    if (horseUids.empty())
        return RefuseThenTip(callback, "请选择需要训练的马");
    if (!Player().mTrainHorseInfos.empty())
        return Refuse(callback, "训练尚未结束");
    // Slots count from 1, so the number of horses is also the highest slot that the run needs.
    if (const Verdict verdict = GameFunction::CanUseTrainSlot(static_cast<int>(horseUids.size())); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    for (auto uid = horseUids.begin(); uid != horseUids.end(); ++uid) {
        if (!Player().FindHorse(*uid))
            return Refuse(callback, kUnknownHorseTip);
        if (GameFunction::HorseIsBreeding(*uid))
            return Refuse(callback, "该马正在培育");
        if (GameFunction::HorseIsOnShelf(*uid))
            return Refuse(callback, "该马正在出售");
        // Searches only the part of the list before this entry; std::find gives back uid itself
        // when nothing matches. For 7, 9, 7 the third entry finds the first one and the run is
        // refused.
        if (std::find(horseUids.begin(), uid, *uid) != uid)
            return Refuse(callback, "该马已经被选择");
    }
    if (Player().mTrainTimes <= 0)
        return Refuse(callback, "没有训练次数");
    Player().StartTrainHorse(horseUids, isHasGuide);
    DataAnalyticsManager::Train(kStepBegin);
    Succeed(callback);
}

void TrainAddSpeed(float addSpeed) {
    // Exact comparison works here, as 1 and 3 have exact float values.
    if (addSpeed != 1 && addSpeed != kTrainHeldSpeed)
        return;
    Player().TrainAddSpeed(addSpeed);
    GameHooks::Instance().SetTrainAccelerated(addSpeed > 1);
}

void StartSuperSpeedTrain() {
    Player().StartSuperSpeedTrain();
}

void AddTrainTimes(bool isAds, const CodeCallback& callback) {
    // Tested before the payment, so a player at the limit spends neither ticket nor advert.
    if (Player().mTrainTimes >= TrainingPace::Current().mTrainMaxTimes)
        return Refuse(callback, "训练次数已满");
    if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::TrainRun, isAds); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    if (!isAds)
        Pay(GameFunction::GetExtraTicket(PaidExtra::TrainRun), 1);
    Player().AddTrainTimes(isAds, 1);
    Succeed(callback);
}

void QuicklyCompleteTrainHorses() {
    UserModel& player = Player();
    const Static_TrainBubble_t& bubble = Require(Tables::TrainBubble.GetTrainBubble(1), "training bubble");
    // The last frame of a run takes the countdown a little below zero.
    const float minutesLeft = std::max(0.0f, player.mTrainDownTime) / kSecondsPerMinute;
    // Bubbles may be a fraction: with 90 seconds left and 2 bubbles a minute, the payment covers
    // 1.5 * 2 = 3 bubbles.
    const float bubbles = minutesLeft * ToFloat(ConfigInt("TrainEventBubbleTimes"));
    const float gold = bubbles * (bubble.GoldRewardCoefficient * ToFloat(GameFunction::GetBuildingGoldReward()));
    const float exp = bubbles * (GameFunction::GetTrainExpReward() * bubble.ExpRewardCoefficient);
    // The gold is granted inside the loop, so it comes once per horse, unlike the single grant in
    // PayRun.
    for (const std::int64_t uid : player.mTrainHorseInfos.Keys()) {
        AddHorseExp(uid, exp);
        GrantGold(ToLong(gold));
    }
    // This zeroes the countdown from which minutesLeft was read, so it has to come after the
    // calculation.
    player.QuicklyCompleteTrainHorses();
}

void EndTrainHorses(int mulpitle, const CodeCallback& callback) {
    UserModel& player = Player();
    if (player.mTrainHorseInfos.empty())
        return Refuse(callback, "当前没有训练的马");
    if (player.mTrainDownTime > 0)
        return Refuse(callback, "请等待训练结束");
    if (!GameFunction::IsRewardMultiple(mulpitle))
        return Refuse(callback);
    Guarded("训练数据报错", [&] {
        // Payment first: the next call clears the records from which the rewards are computed.
        PayRun(player, mulpitle);
        player.EndTrainHorses();
        Succeed(callback);
        DataAnalyticsManager::Train(kStepEnd);
        GameFunction::ExecTaskEvent(TaskType::TrainOnce);
    });
}

void UpLevelTrain(BuildingType buildType, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanUpLevelTrain(buildType); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const auto building = Player().mTrainBuildInfos.At(buildType);
    // The price stands in the row of the current level, so it has to be looked up before the level
    // rises. Going from 3 to 4 costs the UpGradeGold of row 3.
    Pay(Constant::Gold_ID,
        Tables::BuildingLevel.GetBuild(static_cast<int>(buildType), building->buildLevel)->UpGradeGold);
    Player().UpLevelTrainBuild(buildType);
    Succeed(callback);
    // building points to the record that was just raised, so the tasks and the analytics get the
    // new level.
    GameFunction::ExecTaskEvent(TaskType::BuildLevel, building->buildLevel, static_cast<int>(buildType));
    GameFunction::ExecTaskEvent(TaskType::AllBuildLevelUp);
    DataAnalyticsManager::UpgradeBuild(EnumName(buildType), building->buildLevel);
}

void AddTrainAdsTimes(int times, const NumberCallback& callback) {
    UserModel& player = Player();
    const Static_MainLevel_t* level = Tables::MainLevel.GetMainLevel(player.mAccountLevel);
    if (!level || times <= 0)
        return Refuse(callback);
    // The total grows first, so the milestone lookup below already includes the adverts just
    // watched.
    player.AddTrainAdsTimes(times);
    const HorsePtr prize = Tables::AdsCountReward.IsHasReward(player.mTrainAdsTimes)
                               ? GameFunction::GetTainAdsRewardHorse(level->AdCountHorseTalent)
                               : nullptr;
    Succeed(callback, prize ? player.AddHorse(prize) : 0);
}

} // namespace ApiHelper

} // namespace paddock
