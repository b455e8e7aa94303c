/*
 * Lists the daily tasks and runs the chest that their claims fill. Start sets the coin target,
 * sorts and creates the rows, then draws the chest. ShowChest reads the chest's state again at the
 * start, on each reward message and after the chest has been opened. OpenChest relies on the two
 * counts that ShowChest and Start left behind.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/screens/Navigation.h"
#include "model/tasks/Tasks.h"
#include "ui/hub/tasks/DailyTaskItem.h"
#include "widgets/Answers.h"
#include "widgets/Cells.h"
#include "widgets/Progress.h"

namespace paddock {

/// The day's tasks. Each one claimed drops a coin into the chest, which opens once it holds enough.
class TaskDialog final : public BaseDialog {
    void Start() override {
        Listen(Constant::MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD, [this] { ShowChest(); });
        // Set before ShowChest runs, which measures the coins against it for the bar and the
        // light.
        RightIndex = GameFunction::GetDailyChestTaskCount();

        auto tasks = StaticDataInterface::Task.GetTasksByKind(TaskKind::Daily);
        // Sorts by the numeric order of Status: claimable rows first, then unfinished, then
        // claimed. Being stable, it keeps the table's order within each group. It runs once per
        // opening, so a row claimed meanwhile keeps its place.
        StableSort(tasks, std::ranges::less(), DailyTaskItem::StatusOf);
        FillWithCells<DailyTaskItem>(_TaskParent, _TaskProfab, tasks, std::mem_fn(&DailyTaskItem::Init), "Task");
        ShowChest();
    }

    void ShowChest() {
        const bool isOpened = GameFunction::IsDailyChestOpened();
        // An opened chest counts as empty, so with a target of 5 the light goes out, as 0 is below
        // 5.
        LeftIndex = isOpened ? 0 : GameFunction::CountClaimedDailyTasks();
        ShowProgress(_AmountDesText, mFilledImg, LeftIndex, RightIndex);
        mLightObj->SetActive(LeftIndex >= RightIndex);
        mClosedChest->SetActive(!isOpened);
        mOpenedChest->SetActive(isOpened);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "Draw")
            OpenChest();
    }

    void OpenChest() {
        // With 3 coins of 5 the tip asks for 2 more. An opened chest has a count of 0 too, so it
        // is let through here instead of being asked for coins.
        if (LeftIndex < RightIndex && !GameFunction::IsDailyChestOpened())
            return DialogManager::AddTipDialog(fmt::format("请先投入{}枚马钱", RightIndex - LeftIndex));
        // A refusal, a chest opened today, shows the command's tip alone.
        ApiHelper::ReceiveDailyTaskReward(IfDone([this](const GoodsList& goods) {
            GameFunction::OpenRewardDialog(goods);
            DialogManager::AddTipDialog("领取成功");
            ShowChest();
        }));
    }

    Ref<Image> mFilledImg;
    Ref<Text> _AmountDesText;
    Ref<Node> mLightObj;
    Ref<Node> mClosedChest;
    Ref<Node> mOpenedChest;
    Ref<Node> _TaskProfab;
    Ref<Node> _TaskParent;

    /// The coins in the chest, and how many open it.
    int LeftIndex = 0;
    int RightIndex = 0;

    DESCRIBE(TaskDialog, BaseDialog, mFilledImg, _AmountDesText, mLightObj, mClosedChest, mOpenedChest, _TaskProfab,
             _TaskParent, ButtonClick)
};

REGISTER_CLASS(TaskDialog)

} // namespace paddock
