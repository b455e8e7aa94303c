/*
 * Unlocks the library's books by tasks and raises their levels for book coins and gold. Task
 * events advance the matching tasks of all books at once through `ForEachBookTask`. A level-up
 * runs its checks in `CanBookTalentUpLevel` first, and the command then pays and raises the level
 * without testing again. Adverts are a second source of book coins.
 */
#include "model/collections/Library.h"

#include "model/internal/Commands.h"
#include "model/internal/TaskRows.h"
#include "model/player/PaidExtras.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// `advance` gets the stored count by reference and changes it in place. The player counts as
// changed for a task of the type even if the count stays the same.
void ForEachBookTask(UserModel& player, TaskType type,
                     const std::function<void(const Static_Task_t& task, int& times)>& advance) {
    for (const auto& [id, book] : player.mBookTalentInfos) {
        for (const auto& record : book->talentTaskInfos) {
            if (const Static_Task_t* task = TaskOfType(record->taskID, type)) {
                advance(*task, record->times);
                player.mDataIsChanged = true;
            }
        }
    }
}

} // namespace

void UserModel::UpdateBookTalentTaskInfo(TaskType taskType) {
    ForEachBookTask(*this, taskType, [](const Static_Task_t&, int& times) { ++times; });
}

void UserModel::UpdateBookTalentTaskInfoByCount(TaskType taskType, int condition, int number) {
    ForEachBookTask(*this, taskType, [&](const Static_Task_t& task, int& times) {
        // `number` is a total and not a step: after 5, a report of 3 leaves 5.
        if (MeetsCondition(task, condition))
            times = std::max(times, number);
    });
}

void UserModel::BookTalentUpLevel(int bookTalentId) {
    if (const auto book = mBookTalentInfos.Get(bookTalentId)) {
        ++book->level;
        mDataIsChanged = true;
    }
}

void UserModel::AddBookTalentPointByAds() {
    ++mAddBookTalenAdsTimes;
    MarkUsedToday(Constant::KEY_BOOK_TALENT_IS_NOT_ENOUGH_ADS_TIMES);
}

bool GameFunction::BookTalentIsUnlock(int bookTalentID) {
    const auto book = Player().mBookTalentInfos.Get(bookTalentID);
    return book && AllTasksDone(book->talentTaskInfos);
}

Verdict GameFunction::CanBookTalentUpLevel(int bookTalentID) {
    const auto book = Player().mBookTalentInfos.Get(bookTalentID);
    // Comes before the row lookup, because a book at its top has no next row and would be reported
    // as one that does not exist.
    if (book && book->level >= Tables::BookTalent.GetBookTalentMaxLevel(bookTalentID))
        return Refusal("已达到最大等级");
    // A book at level 0 looks up row 1. Without a book the result is a refusal either way, and the
    // lookup only decides which message it carries.
    const Static_BookTalent_t* next = Tables::BookTalent.GetBookTalent(bookTalentID, (book ? book->level : 1) + 1);
    if (!next)
        return Refusal(fmt::format("不存在的内功天赋{}", bookTalentID));
    if (!book)
        return Refusal(fmt::format("内功天赋{} 不存在数据", bookTalentID));
    if (!AllTasksDone(book->talentTaskInfos))
        return Refusal("请先解锁");
    // `PropsIsEnough` takes the change in the amount, hence the minus, while `Pay` takes the price
    // itself. Coins are tested first, so a player short of both gets the coin code.
    if (!ApiHelper::PropsIsEnough(Constant::BookCoin_ID, -next->Price))
        return {ResultCode::kBookCoinsShort, {}};
    if (!ApiHelper::PropsIsEnough(Constant::Gold_ID, -next->GoldPrice))
        return {ResultCode::kBookGoldShort, {}};
    return {};
}

void ApiHelper::BookTalentUpLevel(int bookTalentID, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanBookTalentUpLevel(bookTalentID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Fetched before the level rises, or it would be one row too far. A book at level 2 pays the
    // prices of row 3 and reports level 3.
    const Static_BookTalent_t* next =
        Tables::BookTalent.GetBookTalent(bookTalentID, Player().mBookTalentInfos.At(bookTalentID)->level + 1);
    Pay(Constant::BookCoin_ID, next->Price);
    Pay(Constant::Gold_ID, next->GoldPrice);
    Player().BookTalentUpLevel(bookTalentID);
    Succeed(callback);
    DataAnalyticsManager::BookLevelUp(std::to_string(bookTalentID), next->Level);
    GameFunction::ExecTaskEvent(TaskType::BookTalentOnce);
}

std::int64_t GameFunction::GetAdsBookCoinReward() {
    return ConfigLong("AdsBookCoinNum");
}

void ApiHelper::AddBookTalentPointByAds(const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::BookCoins, true); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    GoodsList granted;
    // The handler writes to a local that is read just below, so it has to run before `UpdateProps`
    // returns.
    UpdateProps(Constant::BookCoin_ID, GameFunction::GetAdsBookCoinReward(),
                [&granted](int, const GoodsList& coins) { granted = coins; });
    Player().AddBookTalentPointByAds();
    Succeed(callback, granted);
}

} // namespace paddock
