/*
 * Presents the player's current main task and either leads to it or claims it. Refresh reads the
 * task, its progress and its status afresh, at the start and after each successful claim. The same
 * dialog thus moves on to the next task, or closes when there is none. ButtonClick acts on the
 * task that the last Refresh stored in mTask.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "model/tasks/Tasks.h"
#include "widgets/Answers.h"
#include "widgets/GoodsItem.h"
#include "widgets/Progress.h"
#include "widgets/TaskRewards.h"

namespace paddock {

/// The current main task with its rewards: the way to where it is done, and then its claim.
class ThreadTaskDialog final : public BaseDialog {
    static constexpr float kRewardSize = 0.8f * GoodsItem::kSize;
    static constexpr size_t kRewardsInSecondPlace = 3;

    void Start() override { Refresh(); }

    void Refresh() {
        const UserModel& player = UserModel::Instance();
        mTask = StaticDataInterface::Task.GetMainGuideTask(player.mGuideTaskID);
        if (!mTask)
            return Close();

        const bool countsQuality = static_cast<TaskType>(mTask->TaskType) == TaskType::HorseQualityCount;
        mTaskDes->SetText(StaticDataInterface::Task.GetDiscription(mTask->ID) +
                          (countsQuality ? "<color=#FD1D41>(不含异/神)</color>" : ""));

        const GoodsList rewards = RewardsOfTask(*mTask);
        ShowGoods(mPropParent, rewards, kRewardSize);
        // Three rewards use Pos[1], any other number Pos[0]. Pos needs both entries, since at()
        // throws on a missing one.
        mPropParent->SetOffset(Pos.at(rewards.size() == kRewardsInSecondPlace ? 1 : 0));

        // Capped for display, so 12 of 10 reads as 10 of 10. The explicit type lets std::min take
        // two arguments of different integer types.
        ShowProgress(mTaskProgress, mProgress, std::min<std::int64_t>(player.mGuideTaskTimes, mTask->CompleteNumber),
                     mTask->CompleteNumber);
        // The status picks the button: claim when completed, go when pending, and neither in any
        // other state.
        mReceiveButton->SetActive(player.mGuideTaskStatus == TaskStatus::Completed);
        mGoButton->SetActive(player.mGuideTaskStatus == TaskStatus::Pending);
    }

    void ButtonClick(std::string_view name) {
        // Returns before Close, so the dialog stays open for Refresh to show what follows the
        // claim. Any other name closes it, and "Go" also jumps to where the task is done.
        if (name == "Receive")
            return Receive();
        Close();
        if (name == "Go")
            GameFunction::JumpScene(static_cast<TaskType>(mTask->TaskType), mTask->FinishCondition);
    }

    void Receive() {
        ApiHelper::ReceiveGuideTaskReward(IfDone([this](const GoodsList& goods) {
            GameFunction::OpenRewardDialog(goods);
            Refresh();
        }));
    }

    /// Shows one of a prop as a reward would be shown, without granting it.
    void EvenClick(std::string_view propID) {
        // Nothing opens when no goods are found for the id.
        if (const auto prop = GameFunction::GetGoodsInfo(GoodsType::Props, std::string(propID), 1))
            GameFunction::OpenRewardDialog({*prop});
    }

    Ref<Text> mTaskDes;
    Ref<Text> mTaskProgress;
    Ref<Image> mProgress;
    Ref<Node> mReceiveButton;
    Ref<Node> mGoButton;
    Ref<Node> mPropParent;
    /// Where the rewards lie: usually, and when there are three.
    std::vector<Vec2> Pos;

    const Static_Task_t* mTask = nullptr;

    DESCRIBE(ThreadTaskDialog, BaseDialog, mTaskDes, mTaskProgress, mProgress, mReceiveButton, mGoButton, mPropParent,
             Pos, ButtonClick, EvenClick)
};

REGISTER_CLASS(ThreadTaskDialog)

} // namespace paddock
