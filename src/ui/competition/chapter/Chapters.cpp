/*
 * Works out where a chapter stands from the player's record and the static tables, and claims its
 * box. No state is kept here, so callers ask again after a change.
 */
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
    // Chapter 25 gives 24 / 25 + 1 = 1 and chapter 26 gives 2; 101 would give 5 and is held at 4.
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
    // Asked first, because a chapter whose box was taken is finished too and would otherwise read
    // as `Completed`.
    if (std::ranges::count(player.mChapterRewards, chapterID) > 0)
        return TaskStatus::Received;
    return player.IsChapterFinished(chapterID) ? TaskStatus::Completed : TaskStatus::Pending;
}

int BoxPicture(TaskStatus status) {
    return static_cast<int>(status) - static_cast<int>(TaskStatus::Pending);
}

void ClaimBox(int chapterID, const std::function<void()>& redraw) {
    // An open box that was taken shows so, and a tap on it says nothing.
    if (BoxStatus(chapterID) == TaskStatus::Received)
        return;
    // Only an opened box is stopped above. A locked one still goes out as a request, and any
    // result but `kDone` leaves the box as drawn.
    ApiHelper::ReceiveChapterBoxReward(chapterID, [redraw](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone)
            return;
        GameFunction::OpenRewardDialog(goods);
        redraw();
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_RACEREWARDISCANGET);
    });
}

} // namespace paddock::Chapters
