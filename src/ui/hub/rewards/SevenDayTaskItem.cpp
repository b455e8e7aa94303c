/*
 * Fills one row of the challenge list and handles its two buttons. Init looks up the task, then
 * shows its rewards and its status; the status comes from the player's record, not from the table.
 * "Jump" leads to where the task is done, and "Receive" claims the reward, after which the owner's
 * callback and ShowStatus bring the screen up to date.
 */
#include "ui/hub/rewards/SevenDayTaskItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "model/tasks/Tasks.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/GoodsItem.h"
#include "widgets/Progress.h"
#include "widgets/TaskRewards.h"

namespace paddock {

REGISTER_CLASS(SevenDayTaskItem)

void SevenDayTaskItem::Init(const std::string& taskID, std::function<void()> afterClaim) {
    mTask = StaticDataInterface::Task.GetTask(taskID);
    // With an unknown id nothing is drawn and the callback is not stored.
    if (!mTask)
        return;
    mCallBack = std::move(afterClaim);
    mTaskDes->SetText(StaticDataInterface::Task.GetDiscription(taskID));
    ShowRewards();
    ShowStatus();
}

void SevenDayTaskItem::ShowRewards() {
    const GoodsList rewards = RewardsOfTask(*mTask);
    // Relies on the order of the list: challenge points are expected first and the goods second. A
    // first reward with another id leaves the points text alone, and rewards after the second are
    // not shown.
    if (!rewards.empty() && rewards.front().ID == Constant::ChallengeTaskRewardPoint)
        mTaskActivation->SetNumber(rewards.front().count);
    if (rewards.size() > 1)
        mRewardItem->InitProps(rewards[1]);
}

void SevenDayTaskItem::ShowStatus() {
    const auto record = UserModel::Instance().mAllChallengeTaskInfos.Get(mTask->ID);
    if (!record)
        return DialogManager::AddTipDialog("不存在的任务");

    // A completed task stays so when its count falls again, as after selling a horse.
    const int target = mTask->CompleteNumber;
    // Unfinished takes both a pending status and a count below the target. With a target of 5, a
    // pending task at 3 shows 3 of 5 and the jump button; at 5, or once its status has moved on,
    // it shows 5 of 5, with the receive button until the reward is taken.
    const bool isUnfinished = record->taskStatus == TaskStatus::Pending && record->times < target;
    ShowProgress(mFillAmountSchedule, mFillAmount, isUnfinished ? record->times : target, target);
    mTaskIncompleteButton->SetActive(isUnfinished);
    mTaskReceiveButton->SetActive(!isUnfinished && record->taskStatus != TaskStatus::Received);
    mTaskReceived->SetActive(record->taskStatus == TaskStatus::Received);
}

void SevenDayTaskItem::ButtonClick(std::string_view name) {
    if (name == "Jump")
        GameFunction::JumpScene(static_cast<TaskType>(mTask->TaskType), 1);
    else if (name == "Receive")
        Receive();
}

void SevenDayTaskItem::Receive() {
    ApiHelper::ReceiveChallengeTaskReward(mTask->ID, IfDone([this](const GoodsList& goods) {
                                              CelebratePayout(goods, mHost);
                                              // Lets the owner recount its points. The callback is
                                              // optional, and calling an empty std::function would
                                              // throw.
                                              if (mCallBack)
                                                  mCallBack();
                                              ShowStatus();
                                          }));
}

} // namespace paddock
