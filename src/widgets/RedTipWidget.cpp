/*
 * Turns the dot's node on or off by the answer of IsSomethingWaiting. Messages only raise flags,
 * and the scheduled CheckRed consumes them, so a burst of messages costs one evaluation.
 */
#include "widgets/RedTipWidget.h"

#include <array>

#include "StaticData/Lists.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"

namespace paddock {

REGISTER_CLASS(RedTipWidget)

namespace {

// Kinds listed here wait for a task or props message; the others, apart from Race, are evaluated
// at every check.
constexpr std::array kTaskDriven{RedType::DailyTask,  RedType::MainTask,     RedType::AllBuild,    RedType::SingleBuild,
                                 RedType::BookTalent, RedType::SampleReward, RedType::SevenDayTask};

} // namespace

void RedTipWidget::Start() {
    Listen(Constant::MSG_NOTIFY_EXEC_TASK, [this] { mIsRefreshRed = true; });
    Listen(Constant::MSG_UPDATE_PROPS, [this] { mIsRefreshRed = true; });
    Listen(Constant::MSG_NOTIFY_REFRESH_RACEREWARDISCANGET, [this] { mIsRefreshRaceRed = true; });
    mRedTip->SetActive(false);
    StartScheduler([this] { CheckRed(); }, 1);
    if (mRedType == RedType::Race)
        Refresh();
}

void RedTipWidget::CheckRed() {
    // Both flags are cleared at each check, even one this kind ignores.
    const bool tasksChanged = std::exchange(mIsRefreshRed, false);
    const bool racesChanged = std::exchange(mIsRefreshRaceRed, false);
    const bool isTaskDriven = lists::Holds(kTaskDriven, mRedType);
    // Reads as Race ? racesChanged : (tasksChanged || !isTaskDriven). SignIn thus refreshes every
    // time, DailyTask only after a message.
    if (mRedType == RedType::Race ? racesChanged : tasksChanged || !isTaskDriven)
        Refresh();
}

void RedTipWidget::Refresh() {
    mRedTip->SetActive(IsSomethingWaiting(mRedType, mCurBuildingType));
}

} // namespace paddock
