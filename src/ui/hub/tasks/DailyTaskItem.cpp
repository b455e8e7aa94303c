/*
 * Draws one row from a task's static data and the player's record of it, and claims its reward.
 * StatusOf works the status out anew on each call, so the row keeps no copy that could go stale.
 * Init must come first, because ShowStatus and RecivePoint read the task it stores. A successful
 * claim redraws the row and sends a message, on which the task dialog redraws its chest.
 */
#include "ui/hub/tasks/DailyTaskItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "model/tasks/Tasks.h"
#include "widgets/Answers.h"
#include "widgets/Cells.h"
#include "widgets/GoodsItem.h"
#include "widgets/Progress.h"
#include "widgets/TaskRewards.h"

namespace paddock {

REGISTER_CLASS(DailyTaskItem)

DailyTaskItem::Status DailyTaskItem::StatusOf(const Static_Task_t* task) {
    const auto record = UserModel::Instance().mDailyTaskInfos.Get(task->ID);
    // Tested before the count, since a claimed task may still have its full count and would
    // otherwise show as claimable.
    if (record && record->taskStatus == TaskStatus::Received)
        return Status::Claimed;
    // With 3 to complete, 2 gives Unfinished and 3 Claimable. A task without a record is
    // Unfinished.
    return record && record->times >= task->CompleteNumber ? Status::Claimable : Status::Unfinished;
}

void DailyTaskItem::Init(const Static_Task_t* task) {
    mTaskData = task;
    const auto record = UserModel::Instance().mDailyTaskInfos.Get(task->ID);
    _TaskDes->SetText(StaticDataInterface::Task.GetDiscription(task->ID));
    // Capped at the target, so 7 of 5 shows as 5 of 5.
    ShowProgress(_AmountDes, mProgress, record ? std::min(record->times, task->CompleteNumber) : 0,
                 task->CompleteNumber);
    ShowEach(mGoodItems, RewardsOfTask(*task), [](GoodsItem& cell, const GoodsInfo& reward) { cell.Init(reward); });
    ShowStatus();
}

void DailyTaskItem::ShowStatus() {
    const Status status = StatusOf(mTaskData);
    _TaskingButton->SetActive(status == Status::Claimable);
    _UnTaskImage->SetActive(status == Status::Unfinished);
    _TaskOverImage->SetActive(status == Status::Claimed);
}

void DailyTaskItem::RecivePoint() {
    AudioManager::PlayDefaultClickSound();
    ApiHelper::ReciveDailyTaskReward(mTaskData->ID, IfDone([this](const GoodsList& goods) {
                                         GameFunction::OpenRewardDialog(goods);
                                         DialogManager::AddTipDialog("领取成功");
                                         ShowStatus();
                                         MessageManager::Instance().EmitMessage(
                                             Constant::MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD);
                                     }));
}

} // namespace paddock
