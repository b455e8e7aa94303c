#include "widgets/RedDotRules.h"

#include <algorithm>

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "framework/Constant.h"
#include "model/UserModel.h"
#include "model/collections/Handbook.h"
#include "model/collections/Library.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"

namespace paddock {

namespace {

using Tables = StaticDataInterface;

template <class Records, class Test>
bool AnyRecord(const Records& records, Test test) {
    return std::ranges::any_of(records.Values(), [&](const auto& record) { return test(*record); });
}

template <class Records>
bool AnyCountdownIsOver(const Records& records) {
    return AnyRecord(records, [](const auto& record) { return record.downTime <= 0; });
}

bool HasDailyReward(const UserModel& player) {
    const bool hasTask = AnyRecord(player.mDailyTaskInfos, [](const DailyTaskInfo& record) {
        const Static_Task_t* task = Tables::Task.GetTask(record.taskID);
        return task && record.times >= task->CompleteNumber && record.taskStatus != TaskStatus::Received;
    });
    return hasTask || (GameFunction::CountClaimedDailyTasks() >= Tables::Configs.GetIntDataById("DailyTaskTargetNum") &&
                       !GameFunction::IsDailyChestOpened());
}

bool IsIdleGoldFull(const UserModel& player) {
    return player.mOnHookCumulativeTime >= GameFunction::GetOnHookMaxTime();
}

bool CanUpgrade(const TrainBuildInfo& building) {
    if (building.buildType == BuildingType::None) {
        Log::Error("当前红点的设施类型未进行赋值");
        return false;
    }
    return GameFunction::IsUnLockBuilding(building.buildType) &&
           GameFunction::CanUpLevelTrain(building.buildType).IsDone();
}

/// Of the buildings that can be upgraded, the one of the lowest level.
const TrainBuildInfo* NextToUpgrade(const UserModel& player) {
    const TrainBuildInfo* lowest = nullptr;
    for (const auto& [type, building] : player.mTrainBuildInfos) {
        if ((!lowest || building->buildLevel < lowest->buildLevel) && CanUpgrade(*building))
            lowest = building.get();
    }
    return lowest;
}

bool CanStudyBook(const UserModel& player) {
    return AnyRecord(player.mBookTalentInfos, [&](const BookTalentInfo& book) {
        const Static_BookTalent_t* next = Tables::BookTalent.GetBookTalent(book.ID, book.level + 1);
        return next && book.level < Tables::BookTalent.GetBookTalentMaxLevel(book.ID) &&
               player.GetPropCount(Constant::BookCoin_ID) >= next->Price && GameFunction::BookTalentIsUnlock(book.ID);
    });
}

bool HasHandbookReward(const UserModel& player) {
    return AnyRecord(player.mHorseSampleBookInfos, [](const HorseSampleBookInfo& page) {
        return !page.isReceived && GameFunction::HorseSampleBookTaskIsComplete(page.horseTypeId);
    });
}

bool HasChallengeReward(const UserModel& player) {
    for (const auto& [id, task] : player.mAllChallengeTaskInfos) {
        if (task->taskStatus == TaskStatus::Completed &&
            GameFunction::GetChallengeTaskDay(id) <= player.mChallengeTaskDayIndex)
            return true;
    }
    const std::int64_t points = GameFunction::CountChallengePoints();
    for (const auto& [id, isTaken] : player.mChallengeTaskRoundRewards) {
        const auto* milestone = Tables::SevenDayTaskReward.GetSevenTaskReward(id);
        if (!isTaken && milestone && milestone->RequirePoint <= points)
            return true;
    }
    return false;
}

bool HasChapterBox(const UserModel& player) {
    return std::ranges::any_of(Tables::Chapter.GetAllData(), [&](const Static_Chapter_t& race) {
        return player.IsChapterFinished(race.ChapterId) && !lists::Holds(player.mChapterRewards, race.ChapterId) &&
               Tables::ChapterReward.GetDataByChapterID(race.ChapterId);
    });
}

bool HasOnlineGift(const UserModel& player) {
    return std::ranges::any_of(Tables::DailyOnline.GetAllData(), [&](const Static_DailyOnline_t& gift) {
        return gift.Time <= player.mDayOnLineTime && !lists::Holds(player.mDayOnLineRewardIds, gift.RewardID);
    });
}

bool HasOnlineHorse(const UserModel& player) {
    return !player.mActiveOnLineRewardIsReceived && GameFunction::IsUnLockGoldOnLinenFunction() &&
           player.mActiveOnLineTime >= Tables::Configs.GetLongDataById("OnlineHorseRewardTime");
}

bool CanDrawLottery(const UserModel& player) {
    const std::optional<int> cost = GameFunction::GetNextLotteryCost();
    return GameFunction::IsLotteryDuring() && !player.mIsLotteryed && cost && player.mLottryCount >= *cost;
}

} // namespace

bool IsSomethingWaiting(RedType type, BuildingType building) {
    const UserModel& player = UserModel::Instance();
    switch (type) {
    case RedType::None:
        return false;
    case RedType::SignIn:
        return GameFunction::IsUnLockSignInFunction() && !player.mIsSignIn;
    case RedType::DailyTask:
        return GameFunction::IsUnLockDailyTaskFunction() && HasDailyReward(player);
    case RedType::MainTask:
        return player.mGuideTaskStatus == TaskStatus::Completed;
    case RedType::OnHookReward:
        return IsIdleGoldFull(player);
    case RedType::SingleBuild:
    case RedType::AllBuild: {
        const TrainBuildInfo* next = NextToUpgrade(player);
        return next && (type == RedType::AllBuild || next->buildType == building);
    }
    case RedType::SellHorse:
        return AnyCountdownIsOver(player.mOnShelfHorseInfos);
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
        return HasChapterBox(player);
    case RedType::DailyOnlineRewards:
        return HasOnlineGift(player);
    case RedType::OnlineRewards:
        return HasOnlineHorse(player);
    case RedType::Lottery:
        return CanDrawLottery(player);
    }
    return false;
}

} // namespace paddock
