#include "ui/competition/chapter/Chapters.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/races/ChapterRaces.h"
#include "model/screens/Navigation.h"

namespace paddock::Chapters {

int PageOf(int chapterID) {
    return std::clamp((chapterID - 1) / kPerPage + 1, 1, kPageCount);
}

bool CheckExists(int chapterID) {
    const bool exists = !StaticDataInterface::Chapter.GetChapter(chapterID).empty();
    if (!exists)
        Log::Error("表中不存在ID:{}", chapterID);
    return exists;
}

bool IsLevelPassed(int chapterID, int levelID) {
    const UserModel& player = UserModel::Instance();
    return chapterID < player.mChapterID || player.IsLevelPassed(levelID);
}

TaskStatus BoxStatus(int chapterID) {
    const UserModel& player = UserModel::Instance();
    if (std::ranges::count(player.mChapterRewards, chapterID) > 0)
        return TaskStatus::Received;
    return player.IsChapterFinished(chapterID) ? TaskStatus::Completed : TaskStatus::Pending;
}

int BoxPicture(TaskStatus status) {
    return static_cast<int>(status) - static_cast<int>(TaskStatus::Pending);
}

void ClaimBox(int chapterID, const std::string& chapterName, const std::function<void()>& redraw) {
    if (chapterID > UserModel::Instance().mChapterID)
        return DialogManager::AddTipDialog(fmt::format("完成{}前所有比赛才可打开", chapterName));
    const TaskStatus status = BoxStatus(chapterID);
    if (status == TaskStatus::Pending)
        return DialogManager::AddTipDialog(fmt::format("完成{}所有比赛才可打开", chapterName));
    if (status == TaskStatus::Received)
        return;
    ApiHelper::ReceiveChapterBoxReward(chapterID, [redraw](int, const GoodsList& goods) {
        GameFunction::OpenRewardDialog(goods);
        redraw();
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_RACEREWARDISCANGET);
    });
}

} // namespace paddock::Chapters
