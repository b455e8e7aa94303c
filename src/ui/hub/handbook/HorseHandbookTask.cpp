/*
 * Draws one task row from the task's table entry and the player's record on the kind's page;
 * whether the task is done decides its colours, background and mark.
 */
#include "ui/hub/handbook/HorseHandbookTask.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UserModel.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

constexpr Color kOpenWords = Color::Bytes(105, 81, 62);
constexpr Color kOpenCount = Color::Bytes(251, 223, 174);
constexpr Color kDone = Color::Bytes(96, 128, 96);

// Answers 0 if the kind has no page or the page has no record of the task. If several records
// match, the last one counts.
int TimesDone(const std::string& taskID, const std::string& horseTypeID) {
    int times = 0;
    if (const auto page = UserModel::Instance().mHorseSampleBookInfos.Get(horseTypeID)) {
        for (const auto& record : page->sampleTaskInfos) {
            if (record->taskID == taskID)
                times = record->times;
        }
    }
    return times;
}

} // namespace

REGISTER_CLASS(HorseHandbookTask)

void HorseHandbookTask::Init(const std::string& taskID, const std::string& horseTypeID) {
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(taskID);
    if (!task)
        return;
    const int times = TimesDone(taskID, horseTypeID);
    IsDraw = times >= task->CompleteNumber;
    mTaskDes->SetText(StaticDataInterface::Task.GetDiscription(taskID));
    mTaskDes->SetColor(IsDraw ? kDone : kOpenWords);
    // The count is capped at the goal: a task of 5 done 7 times shows 5 of 5.
    ShowCount(mTaskNum, std::min(times, task->CompleteNumber), task->CompleteNumber);
    mTaskNum->SetColor(IsDraw ? kDone : kOpenCount);
    mTaskBG->SetSprite(mTaskBGSprite.at(IsDraw ? 0 : 1));
    DoneButton->SetActive(IsDraw);
    UnDoneButton->SetActive(!IsDraw);
}

// `IsDraw` is left alone, and the next `Init` that finds its task shows one of the marks again.
void HorseHandbookTask::SetAllOver() {
    DoneButton->SetActive(false);
    UnDoneButton->SetActive(false);
}

} // namespace paddock
