/*
 * Answers, for one kind of red dot at a time, whether something waits for the player.
 * IsSomethingWaiting switches on the kind and passes the question to a small predicate, which
 * reads the shared UserModel or walks a static table and leaves most of the actual conditions to
 * GameFunction. No result is kept between calls, so each one walks its lists anew and the caller
 * decides how often that is worth it.
 */
#include "widgets/RedDotRules.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "model/UserModel.h"
#include "model/collections/Handbook.h"
#include "model/collections/Library.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"

namespace paddock {

namespace {

using Tables = StaticDataInterface;

// The values are pointers to records and are dereferenced unchecked, so a map passed here must
// hold no null entry. An empty map answers false.
template <class Records, class Test>
bool AnyRecord(const Records& records, Test test) {
    return std::ranges::any_of(records.Values(), [&](const auto& record) { return test(*record); });
}

// A countdown of exactly 0 is already over, while 1 is not.
template <class Records>
bool AnyCountdownIsOver(const Records& records) {
    return AnyRecord(records, [](const auto& record) { return record.downTime <= 0; });
}

// The per-task check and the check without an argument are two different functions, told apart by
// spelling as well as parameters. The second is asked only when no single task has a reward.
bool HasDailyReward(const UserModel& player) {
    const bool hasTask = std::ranges::any_of(player.mDailyTaskInfos.Keys(), [](const std::string& taskID) {
        return GameFunction::CanReciveDailyTaskReward(taskID).IsDone();
    });
    return hasTask || GameFunction::CanReceiveDailyTaskReward().IsDone();
}

// Reaching the maximum exactly counts as full.
bool IsIdleGoldFull(const UserModel& player) {
    return player.mOnHookCumulativeTime >= GameFunction::GetOnHookMaxTime();
}

bool CanUpgrade(const TrainBuildInfo& building) {
    // A record whose type is still None is logged and refused here, before any GameFunction check
    // is asked about it. NextToUpgrade therefore never returns a building of type None.
    if (building.buildType == BuildingType::None) {
        Log::Error("当前红点的设施类型未进行赋值");
        return false;
    }
    return GameFunction::IsUnLockBuilding(building.buildType) &&
           GameFunction::CanUpLevelTrain(building.buildType).IsDone();
}

/// Of the buildings that can be upgraded, the one of the lowest level.
const TrainBuildInfo* NextToUpgrade(const UserModel& player) {
    // Points into the player's own map, so the result is good only while that record stays there;
    // null means that no building can be upgraded.
    const TrainBuildInfo* lowest = nullptr;
    for (const auto& [type, building] : player.mTrainBuildInfos) {
        // The level is compared first, which spares CanUpgrade for buildings that could not win
        // anyway. With levels 1, 4, 2 and 2, where only the first cannot be upgraded, 4 is taken,
        // then the first 2 replaces it; the strict comparison lets the earlier of equals stay.
        if ((!lowest || building->buildLevel < lowest->buildLevel) && CanUpgrade(*building))
            lowest = building.get();
    }
    return lowest;
}

bool CanStudyBook(const UserModel& player) {
    return std::ranges::any_of(player.mBookTalentInfos.Keys(),
                               [](int bookID) { return GameFunction::CanBookTalentUpLevel(bookID).IsDone(); });
}

bool HasHandbookReward(const UserModel& player) {
    return std::ranges::any_of(player.mHorseSampleBookInfos.Keys(), [](const std::string& horseType) {
        return GameFunction::CanReceiveSampleTaskReward(horseType).IsDone();
    });
}

// Single tasks are tried first, and the round milestones only when none of them has a reward.
bool HasChallengeReward(const UserModel& player) {
    return std::ranges::any_of(player.mAllChallengeTaskInfos.Keys(),
                               [](const std::string& taskID) {
                                   return GameFunction::CanReceiveChallengeTaskReward(taskID).IsDone();
                               }) ||
           std::ranges::any_of(player.mChallengeTaskRoundRewards.Keys(), [](const std::string& milestone) {
               return GameFunction::CanReceiveChallengeTaskRoundReward(milestone).IsDone();
           });
}

// Walks the static chapter table and not the player's records, so chapters the player has not
// reached are asked about too.
bool HasChapterBox() {
    return std::ranges::any_of(Tables::Chapter.GetAllData(), [](const Static_Chapter_t& race) {
        return GameFunction::CanReceiveChapterBoxReward(race.ChapterId).IsDone();
    });
}

bool HasOnlineGift() {
    return std::ranges::any_of(Tables::DailyOnline.GetAllData(), [](const Static_DailyOnline_t& gift) {
        return GameFunction::CanReceiveDayOnLineReward(gift.RewardID).IsDone();
    });
}

} // namespace

bool IsSomethingWaiting(RedType type, BuildingType building) {
    const UserModel& player = UserModel::Instance();
    switch (type) {
    case RedType::None:
        return false;
    case RedType::SignIn:
        return GameFunction::IsUnLockSignInFunction() && GameFunction::CanSignIn().IsDone();
    case RedType::DailyTask:
        return GameFunction::IsUnLockDailyTaskFunction() && HasDailyReward(player);
    case RedType::MainTask:
        return player.mGuideTaskStatus == TaskStatus::Completed;
    case RedType::OnHookReward:
        return IsIdleGoldFull(player);
    case RedType::SingleBuild:
    case RedType::AllBuild: {
        // Both kinds search for the same building. A SingleBuild dot lights only for the one that
        // NextToUpgrade picks, so when several can be upgraded just one of their dots shows. Asked
        // with the default None it stays dark, because that type is never picked.
        const TrainBuildInfo* next = NextToUpgrade(player);
        return next && (type == RedType::AllBuild || next->buildType == building);
    }
    case RedType::SellHorse:
        return AnyCountdownIsOver(player.mOnShelfHorseInfos);
    // These two kinds share one answer, both read from the breeding records.
    case RedType::BreedHorse:
    case RedType::RaceTrack:
        return AnyCountdownIsOver(player.mBreedInfos);
    case RedType::Stable:
        return AnyRecord(player.mMyHorseInfos, [](const MyHorseInfo& horse) { return horse.isNew; });
    case RedType::BookTalent:
        return CanStudyBook(player);
    case RedType::SampleReward:
        return HasHandbookReward(player);
    case RedType::SevenDayTask:
        return HasChallengeReward(player);
    case RedType::Race:
        return HasChapterBox();
    case RedType::DailyOnlineRewards:
        return HasOnlineGift();
    case RedType::OnlineRewards:
        return GameFunction::CanReceiveActiveOnLineReward().IsDone();
    case RedType::Lottery:
        return GameFunction::CanStartLottery().IsDone();
    }
    // Each enumerator has its own case, so only a number outside the enum gets here. Leaving out a
    // default lets the compiler warn when a new kind lacks a case.
    return false;
}

} // namespace paddock
