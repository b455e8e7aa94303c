/*
 * Keeps one handbook page for a species, from its creation with zeroed tasks to its single reward.
 * Task events reach the counts through `AdvancePage`, either as one step more or as a new total.
 * The reward command relies on `CanReceiveSampleTaskReward` for every check, since the `UserModel`
 * method behind it marks the page without asking.
 */
#include "model/collections/Handbook.h"

#include "model/internal/Commands.h"
#include "model/internal/TaskRows.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// `newCount` maps a task's old count to its new one and runs only for tasks of the given type. A
// species without a page changes no count, yet the task event is still sent.
void AdvancePage(UserModel& player, TaskType type, const std::string& horseType,
                 const std::function<int(int)>& newCount) {
    if (const auto page = player.mHorseSampleBookInfos.Get(horseType)) {
        for (const auto& task : page->sampleTaskInfos)
            if (TaskOfType(task->taskID, type))
                task->times = newCount(task->times);
    }
    player.mDataIsChanged = true;
    GameFunction::ExecTaskEvent(TaskType::SampleCount);
}

} // namespace

void UserModel::AddSampleTaskInfo(const std::string& horseTypeID) {
    const Static_HorseType_t* species = Tables::HorseType.GetHorseData(horseTypeID);
    // An existing page is left alone, or its progress and its paid reward would be lost.
    if (!species || mHorseSampleBookInfos.Contains(horseTypeID))
        return;
    auto page = std::make_shared<HorseSampleBookInfo>();
    page->horseTypeId = horseTypeID;
    page->quality = kLowestQuality;
    for (const std::string& taskID : Utils::ParseList<std::string>(species->AtlasTask))
        page->sampleTaskInfos.push_back(std::make_shared<SampleTaskInfo>(taskID, 0));
    mHorseSampleBookInfos.Set(horseTypeID, std::move(page));
    mDataIsChanged = true;
}

void UserModel::UpdateSampleHorseQuality(const std::string& horseType, int quality) {
    if (const auto page = mHorseSampleBookInfos.Get(horseType)) {
        // A smaller number is the better quality: after 5 and then 3 the page shows 3, and a later
        // 4 leaves it there.
        page->quality = std::min(page->quality, quality);
        mDataIsChanged = true;
    }
}

void UserModel::UpdateSampleTaskInfo(TaskType taskType, const std::string& horseTypeID) {
    AdvancePage(*this, taskType, horseTypeID, [](int times) { return times + 1; });
    // Asked after the counts have moved, so the step that completes the page is seen.
    if (GameFunction::HorseSampleBookTaskIsComplete(horseTypeID))
        DataAnalyticsManager::SampleCollectionFinished(horseTypeID, 1);
}

void UserModel::UpdateSampleTaskInfoByCount(TaskType taskType, const std::string& horseType, int count) {
    // A page that has paid its reward stays complete, though the horse that completed it may be gone.
    const auto page = mHorseSampleBookInfos.Get(horseType);
    const bool mayFall = !page || !page->isReceived;
    // If a task stands at 3 and the count is now 1, it falls to 1 while the reward is open and
    // stays at 3 once it is paid.
    AdvancePage(*this, taskType, horseType, [=](int times) { return mayFall ? count : std::max(times, count); });
}

void UserModel::ReceiveSampleTaskReward(const std::string& horseType) {
    if (const auto page = mHorseSampleBookInfos.Get(horseType)) {
        page->isReceived = true;
        mDataIsChanged = true;
    }
}

bool GameFunction::HorseSampleBookTaskIsComplete(const std::string& horseTypeID) {
    const auto page = Player().mHorseSampleBookInfos.Get(horseTypeID);
    return page && AllTasksDone(page->sampleTaskInfos);
}

Verdict GameFunction::CanReceiveSampleTaskReward(const std::string& horseTypeID) {
    const auto page = Player().mHorseSampleBookInfos.Get(horseTypeID);
    if (!page)
        return Refusal("请先解锁该赛马");
    if (page->isReceived)
        return Refusal("只能领取一次");
    if (!AllTasksDone(page->sampleTaskInfos))
        return Refusal(kTasksOpenTip);
    // Also guards the command, which reads the reward from this row without a null check.
    if (!Tables::HorseType.GetHorseData(horseTypeID))
        return Refusal("该赛马没有任务奖励");
    return {};
}

void ApiHelper::ReceiveSampleTaskReward(const std::string& horseTypeID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveSampleTaskReward(horseTypeID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const Static_HorseType_t* species = Tables::HorseType.GetHorseData(horseTypeID);
    // Marked before the goods are granted, so whatever the grant sets off already finds the page
    // paid.
    Player().ReceiveSampleTaskReward(horseTypeID);
    Succeed(callback, UpdateGoods(species->TaskRewardType, species->TaskRewardID, species->TaskRewardNum));
}

} // namespace paddock
