/*
 * Turns one event about the player into progress on the tasks it concerns. ExecTaskEvent announces
 * the event, then Route picks a path by type: AddToCounters adds the given number, while the
 * measuring and recounting functions work out a fresh total from the player's records and hand
 * that over. A measured type reads those records as they are at the call, so they must be changed
 * before the event is raised. The meaning of `condition` depends on the type: for BuildLevel it is
 * a building type, for several others it is passed on to be matched.
 */
#include "engine/core/Log.h"
#include "model/collections/Handbook.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/internal/TaskRows.h"
#include "model/rewards/Lottery.h"
#include "model/tasks/Tasks.h"

namespace paddock {

using namespace rules;

namespace {

// Level and aptitude are judged from the horse alone; the quality and kind tests also need its
// table rows, and a horse without a horse row counts for neither. The last line also serves
// HorseQualityCount: it leaves exotic horses out and takes a quality at or below the condition, so
// a condition of 3 counts qualities 2 and 3 but not 4. A kind must match exactly.
bool CountsToward(const MyHorsePtr& horse, TaskType type, int condition) {
    if (type == TaskType::HorseLevelCount)
        return horse->level >= condition;
    if (type == TaskType::ZiZhiScoreCount)
        return GameFunction::GetAllAttributeIntelligence(horse) >= ToFloat(condition);
    const HorseRows rows(horse->ID);
    if (!rows.horse)
        return false;
    const int kind = Require(rows.species, "species row").Heterogeneous;
    return type == TaskType::HorseKindCount ? kind == condition : !rows.IsExotic() && rows.horse->Quality <= condition;
}

/// Tasks that ask for so many horses of some sort are counted afresh, each by its own condition.
void RecountHorses(UserModel& player, TaskType type) {
    // The way of storing is a parameter because each family of tasks has its own update method. A
    // task for which TaskOfType gives no row is skipped, so ids can be passed in without checking
    // their type first.
    const auto recount = [&](const std::string& taskID, auto store) {
        if (const Static_Task_t* task = TaskOfType(taskID, type)) {
            const auto counts = [&](const auto& owned) {
                return CountsToward(owned.second, type, task->FinishCondition);
            };
            store(task->FinishCondition, static_cast<int>(std::ranges::count_if(player.mMyHorseInfos, counts)));
        }
    };
    if (const Static_Task_t* current = Tables::Task.GetMainGuideTask(player.mGuideTaskID))
        recount(current->ID, [&](int condition, int count) { player.CheckGuideTaskByCount(type, condition, count); });
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(player.mAccountLevel))
        recount(id, [&](int condition, int count) { player.UpdateAccountTaskByCount(type, condition, count); });
    // Level counts stop here and aptitude counts stop after the books, so just the quality and
    // kind counts reach the challenge tasks.
    if (type == TaskType::HorseLevelCount)
        return;

    for (const auto& [bookID, book] : player.mBookTalentInfos) {
        for (const auto& task : book->talentTaskInfos) {
            recount(task->taskID,
                    [&](int condition, int count) { player.UpdateBookTalentTaskInfoByCount(type, condition, count); });
        }
    }
    if (type == TaskType::ZiZhiScoreCount)
        return;

    // This method takes the count before the condition, the reverse of the other three. Both are
    // ints, so a swap would compile unnoticed.
    for (const auto& [id, record] : player.mAllChallengeTaskInfos)
        recount(id, [&](int condition, int count) { player.UpdateChallengeTaskInfoByCount(type, count, condition); });
}

// Spending 500 gold passes 500 to the daily, guide and account tasks and nothing to the books or
// the challenge. A TrainOnce with number 3 passes 3 to the first three and makes one call without
// an amount to each of the other two.
void AddToCounters(UserModel& player, TaskType type, std::int64_t number, int condition) {
    player.UpdateDailyTask(type, number);
    player.CheckGuideTaskByTimes(type, condition, number);
    player.UpdateAccountTaskByTimes(type, number);
    // Books and the challenge count occasions, not amounts.
    if (number != 0 && type != TaskType::CostGoldCount) {
        player.UpdateBookTalentTaskInfo(type);
        player.UpdateChallengeTaskInfo(type);
    }
}

void MeasureBuilding(UserModel& player, int buildingType) {
    const auto building = player.mTrainBuildInfos.Get(static_cast<BuildingType>(buildingType));
    // A building with no record counts as level 1, so the tasks are given a level either way.
    const int level = building ? building->buildLevel : 1;
    player.CheckGuideTaskByCount(TaskType::BuildLevel, buildingType, level);
    player.UpdateAccountTaskByCount(TaskType::BuildLevel, buildingType, level);
    player.UpdateBookTalentTaskInfoByCount(TaskType::BuildLevel, buildingType, level);
}

void MeasureHandbook(UserModel& player) {
    const auto pages = static_cast<int>(
        std::ranges::count_if(player.mHorseSampleBookInfos.Keys(), GameFunction::HorseSampleBookTaskIsComplete));
    player.UpdateBookTalentTaskInfoByCount(TaskType::SampleCount, kAnyCondition, pages);
    player.UpdateChallengeTaskInfoByCount(TaskType::SampleCount, pages);
}

// Takes the best single horse of the species, not a sum over them: totals of 7 and 12 give 12.
// Without such a horse the answer is 0.
int BestTalentSum(const UserModel& player, const std::string& horseType) {
    int best = 0;
    for (const auto& [uid, horse] : player.mMyHorseInfos) {
        const Static_Horse_t* row = Tables::Horse.GetSingleDataByID(horse->ID);
        if (row && row->HorseType == horseType)
            best = std::max(best, SumOfTalentLevels(*horse));
    }
    return best;
}

void Route(UserModel& player, TaskType type, std::int64_t number, int condition, const std::string& horseType) {
    using enum TaskType;
    switch (type) {
    case RaceOnce:
    case RaceChampionOnce:
    case TrainOnce:
    case XiangMaOnce:
    case MaintainOnce:
    case BreederOnce:
    case SellOnce:
    case CostGoldCount:
    case ReceiveOffLineRewardOnce:
    case RaceCheerOnce:
    case TrainInteractionOnce:
    case TolvaneWinOnce:
    case PartGameOnce:
    case BookTalentOnce:
    case HorseMeetingOnce:
    case PartTaskReceiveRewardOnce:
        return AddToCounters(player, type, number, condition);
    case AdsOnce:
        AddToCounters(player, type, number, condition);
        return ApiHelper::UpdateLotteryRollNumber(1);
    case BuildLevel:
        return MeasureBuilding(player, condition);
    case AllBuildLevelUp:
        player.CheckGuideTaskByBuildLevel(type);
        return player.UpdateAccountTaskByBuildLevel(type);
    case RaceID:
        player.CheckGuideTaskByGamelevel(type, player.mChapterID);
        return player.UpdateAccountTaskByGamelevel(type, player.mChapterID);
    case HorseLevelCount:
    case HorseQualityCount:
    case ZiZhiScoreCount:
    case HorseKindCount:
        return RecountHorses(player, type);
    case AccountLevelID:
        // A mixed case: the guide and the challenge get the level itself, while the books count
        // the occasion and so skip an event with number 0.
        player.CheckGuideTaskByCount(type, condition, player.mAccountLevel);
        if (number != 0)
            player.UpdateBookTalentTaskInfo(type);
        return player.UpdateChallengeTaskInfoByCount(type, player.mAccountLevel);
    case PvpScore:
        player.UpdateChallengeTaskInfoByCount(type, player.mPvpScore);
        player.CheckGuideTaskByCount(type, condition, player.mPvpScore);
        return player.UpdateBookTalentTaskInfoByCount(type, condition, player.mPvpScore);
    case SampleCount:
        return MeasureHandbook(player);
    case TrainOnceByHorseID:
    case BreederOnceByHorseID:
    case XiangMaOnceByHorseID:
    case TrainEventOnceByHorseID:
        return player.UpdateSampleTaskInfo(type, horseType);
    case HasTalentLevelByHorseID:
        return player.UpdateSampleTaskInfoByCount(type, horseType, BestTalentSum(player, horseType));
    case None:
        return;
    }
}

} // namespace

// A failure inside Route is logged and goes no further, so the action that raised the event
// carries on. Updates made before the exception stay in place; nothing is rolled back.
void GameFunction::ExecTaskEvent(TaskType taskType, std::int64_t number, int condition, const std::string& horseType) {
    Emit(Constant::MSG_NOTIFY_EXEC_TASK);
    try {
        Route(Player(), taskType, number, condition, horseType);
    } catch (const std::exception& error) {
        Log::Warning("执行任务报错：{}", EnumName(taskType));
        Log::Debug("{}", error.what());
    }
}

// Handbook tasks go by HorseType, so the horse id is translated first. An id without a table row
// raises no event, not even the bus message.
void GameFunction::ExecSpeciesTaskEvent(TaskType taskType, const std::string& horseID) {
    if (const Static_Horse_t* row = Tables::Horse.GetSingleDataByID(horseID))
        ExecTaskEvent(taskType, 1, kAnyCondition, row->HorseType);
}

} // namespace paddock
