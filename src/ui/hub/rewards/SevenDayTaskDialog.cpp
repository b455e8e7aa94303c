/*
 * Runs the seven-day challenge screen. ShowRound sets up the milestones and opens the current day;
 * ChooseDay restyles the tabs and fills the list with that day's tasks. A one-second Tick keeps
 * the remaining time fresh and calls ShowRound again when the day changes. Each task row gets a
 * callback to RefreshActivation, so a claim updates the points, the bar and the milestones without
 * rebuilding the list.
 */
#include <array>

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/tasks/Tasks.h"
#include "ui/hub/rewards/SevenDayTaskItem.h"
#include "ui/hub/rewards/TaskActivationReward.h"
#include "widgets/Cells.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

// The position gives the day: "OneDay" at index 0 is day 1. The size also serves as the length of
// the challenge in ShowTimeLeft.
constexpr std::array<std::string_view, 7> kDayButtons{"OneDay",  "TwoDay", "ThreeDay", "FourDay",
                                                      "FiveDay", "SixDay", "SevenDay"};
constexpr int kHoursPerDay = 24;

int CurrentDay() {
    return UserModel::Instance().mChallengeTaskDayIndex;
}

auto TasksOfDay(int day) {
    return StaticDataInterface::Task.GetChallengeTaskByRound(UserModel::Instance().mChallengeTaskRoundIndex, day);
}

// A task without a record counts as not done, and so does one whose reward is still waiting. A day
// with no tasks counts as done, since all_of is true for an empty range.
bool IsDayDone(int day) {
    return std::ranges::all_of(TasksOfDay(day), [](const Static_Task_t* task) {
        const auto record = UserModel::Instance().mAllChallengeTaskInfos.Get(task->ID);
        return record && record->taskStatus == TaskStatus::Received;
    });
}

} // namespace

/// The parts of one day's tab.
class TaskDayItem final : public Component {
public:
    // Counts from 1, like CurrentDay(), with which it is compared.
    int Day = 0;
    Ref<Image> ItemBG;
    Ref<Node> ItemLock;

    DESCRIBE(TaskDayItem, Component, Day, ItemBG, ItemLock)
};

/// The seven-day challenge: a list of tasks for each day so far, and the milestones that their points lead to.
class SevenDayTaskDialog final : public BaseDialog {
    /// In the order of `mDayItemSprite`.
    enum class TabLook { Normal, Chosen, LockedOrDone };

    void Start() override {
        ShowRound();
        ShowTimeLeft();
        StartScheduler([this] { Tick(); }, 1);
    }

    void Tick() {
        // On a new day this also moves the player to that day's tab, even if an earlier one was
        // open.
        if (mShownDay != CurrentDay())
            ShowRound();
        ShowTimeLeft();
    }

    void ShowRound() {
        mShownDay = CurrentDay();
        // The milestones get their ids before RefreshActivation asks them to show their marks.
        ShowEach(mActivationItem, UserModel::Instance().mChallengeTaskRoundRewards.Keys(),
                 std::mem_fn(&TaskActivationReward::Init));
        RefreshActivation();
        ChooseDay(mShownDay);
    }

    void ShowTimeLeft() {
        // The current day is left out of the day count, and its remaining hours are given instead.
        // On day 3 at 18:00 that is 7 - 3 = 4 days and 24 - 18 = 6 hours.
        const int hour = Utils::DateTimeNow(Utils::kCalendarHourOffset).Hour();
        mResidueTime->SetText(fmt::format("{}天{}小时", std::ssize(kDayButtons) - CurrentDay(), kHoursPerDay - hour));
    }

    void RefreshActivation() {
        mActivationNum = GameFunction::CountChallengePoints();
        mActivation->SetNumber(mActivationNum);
        ShowShare(mActivationFillAmount, mActivationNum, mAllActivationNum);
        for (const Ref<TaskActivationReward>& milestone : mActivationItem)
            milestone->ShowMarks();
    }

    void ChooseDay(int day) {
        // A day still to come only brings up a tip; the tabs and the list stay as they are. Past
        // this point the chosen day is never a locked one.
        if (day > CurrentDay())
            return DialogManager::AddTipDialog("暂未开启");
        for (const Ref<TaskDayItem>& tab : mDayItems) {
            const bool isLocked = tab->Day > CurrentDay();
            TabLook look = TabLook::Chosen;
            // The chosen tab keeps its look even if its day is done. Of the others, with day 3
            // current and day 2 chosen, day 4 is locked and day 1 depends on IsDayDone.
            if (tab->Day != day)
                look = isLocked || IsDayDone(tab->Day) ? TabLook::LockedOrDone : TabLook::Normal;
            tab->ItemBG->SetSprite(mDayItemSprite.at(static_cast<size_t>(look)));
            tab->ItemLock->SetActive(isLocked);
        }
        const auto show = [this](SevenDayTaskItem& row, const Static_Task_t* task) {
            row.Init(task->ID, [this] { RefreshActivation(); });
        };
        FillWithCells<SevenDayTaskItem>(mProfabParent, mSevenTaskProfab, TasksOfDay(day), show, "Task");
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (const auto button = std::ranges::find(kDayButtons, name); button != kDayButtons.end())
            ChooseDay(static_cast<int>(button - kDayButtons.begin()) + 1);
    }

    Ref<Node> mSevenTaskProfab;
    Ref<Node> mProfabParent;
    Ref<Text> mActivation;
    Ref<Image> mActivationFillAmount;
    Ref<Text> mResidueTime;
    std::vector<Ref<TaskDayItem>> mDayItems;
    std::vector<SpritePtr> mDayItemSprite;
    std::vector<Ref<TaskActivationReward>> mActivationItem;

    std::int64_t mActivationNum = 0;
    // The number of points against which the bar is measured.
    std::int64_t mAllActivationNum = 700;
    // The current day at the last ShowRound, not the tab that the player has chosen. Tick compares
    // it to notice a new day.
    int mShownDay = 0;

    DESCRIBE(SevenDayTaskDialog, BaseDialog, mSevenTaskProfab, mProfabParent, mActivation, mActivationFillAmount,
             mResidueTime, mDayItems, mDayItemSprite, mActivationItem, ButtonClick)
};

REGISTER_CLASS(TaskDayItem)
REGISTER_CLASS(SevenDayTaskDialog)

} // namespace paddock
