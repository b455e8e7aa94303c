/*
 * Checks how events turn into task progress, completion and rewards on the main line, in books,
 * challenges, daily tasks, handbook pages and account levels. The tests rewrite rows of the task
 * table so that goals are small and known, then raise events directly or through game calls and
 * read the player's records. A row has to be rewritten before the event or claim that measures it.
 * A reply code of 0 means that the request went through, and 10 that it was refused. The helpers
 * return references to live records, so a test sees later progress without another lookup.
 */
#include "model/collections/Handbook.h"
#include "model/collections/Library.h"
#include "model/horses/Stable.h"
#include "model/internal/NewHorse.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

using GameFunction::ExecTaskEvent;
using enum TaskType;

class TaskTest : public FarmTest {
protected:
    // The row itself is returned, not a copy, so a caller can change a further field, as Challenge
    // does with CompleteType.
    static Static_Task_t& Redefine(const std::string& id, TaskType type, int condition, int count) {
        Static_Task_t& task = Edit(Tables::Task.GetTask(id));
        task.TaskType = static_cast<int>(type);
        task.FinishCondition = condition;
        task.CompleteNumber = count;
        return task;
    }

    // Days count from 1 and indexes from 0: day 1, index 0 is the first task of the first day in
    // round 1. The row's ID is also the key of the player's record.
    static DailyTaskInfo& Challenge(int day, size_t index, TaskType type, int condition, int count) {
        SetChapter(5);
        const std::string& id = Tables::Task.GetChallengeTaskByRound(1, day).at(index)->ID;
        Redefine(id, type, condition, count).CompleteType = 0;
        return *Player().mAllChallengeTaskInfos.At(id);
    }

    static BookTalentTaskInfo& BookTask(TaskType type, int condition, int count) {
        BookTalentTaskInfo& record = *Player().mBookTalentInfos.At(1)->talentTaskInfos.at(0);
        Redefine(record.taskID, type, condition, count);
        return record;
    }

    /// Claims the first main-line task, which makes the second current.
    static void MoveOnTo(TaskType type, int condition, int count) {
        // Rewritten before the claim, because the claim makes this task current and measures it at
        // once against what the player already has.
        Redefine("MainTask2", type, condition, count);
        Player().InitGuideTaskInfo();
        // Set by hand, so that the claim is paid without the first task being done.
        Player().mGuideTaskStatus = TaskStatus::Completed;
        // A failed ASSERT_EQ leaves only this helper; the calling test still runs on.
        ASSERT_EQ(Ask(ApiHelper::ReceiveGuideTaskReward).code, 0);
    }

    static bool IsMainTaskDone() { return Player().mGuideTaskStatus == TaskStatus::Completed; }
};

TEST_F(TaskTest, TheMainLineCompletesOnJustTheEventThatReachesItsGoal) {
    SetGold(10'000'000'000);
    struct Case {
        TaskType type;
        int condition;
        int count;
        std::function<void()> step;
    };
    // Each goal takes exactly two steps. Spending 1,500,000,000 gold once stays under the goal of
    // 2,000,000,000; twice makes 3,000,000,000, a sum too large for a signed 32-bit integer.
    const std::vector<Case> twoStepsAway{
        {TrainOnce, -1, 2, [] { ExecTaskEvent(TrainOnce); }},
        {CostGoldCount, -1, 2'000'000'000, [] { ApiHelper::UpdateProps(Constant::Gold_ID, -1'500'000'000); }},
        {BuildLevel, 5, 3, [] { ApiHelper::UpLevelTrain(BuildingType::Circle); }},
        {HorseKindCount, 0, 2, [] { GiveHorse(); }},
        {RaceID, 2, 1, [] { SetChapter(Player().mChapterID + 1), ExecTaskEvent(RaceID); }},
        {AllBuildLevelUp, 3, 1,
         [next = 7]() mutable {
             // The counter lives in the stored closure and survives between calls: the first step
             // raises building 7 twice, the second raises building 8 twice.
             const auto type = static_cast<BuildingType>(next++);
             ApiHelper::UpLevelTrain(type);
             ApiHelper::UpLevelTrain(type);
         }},
    };
    for (const Case& c : twoStepsAway) {
        SCOPED_TRACE(EnumName(c.type));
        MoveOnTo(c.type, c.condition, c.count);
        c.step();
        // The refused claim shows that one step was not enough, so the second step alone must be
        // what completes the task.
        EXPECT_EQ(Ask(ApiHelper::ReceiveGuideTaskReward).code, 10);
        c.step();
        EXPECT_TRUE(IsMainTaskDone());
    }
}

TEST_F(TaskTest, MeasuringANewTaskAddsNothingToBooksOrTheChallenge) {
    for (const TaskType type : {TrainOnce, AccountLevelID}) {
        const BookTalentTaskInfo& book = BookTask(type, -1, 5);
        // Moving on measures the new main-line task, which has the same type as the book's. The
        // book must stay at 0, because no event of that type has happened.
        MoveOnTo(type, -1, 5);
        EXPECT_EQ(book.times, 0);
    }
    const DailyTaskInfo& challenge = Challenge(1, 0, TrainOnce, -1, 5);
    MoveOnTo(TrainOnce, -1, 5);
    EXPECT_EQ(challenge.times, 0);
}

TEST_F(TaskTest, ANewLadderTaskMeasuresTheScoreThePlayerHas) {
    const DailyTaskInfo& challenge = Challenge(1, 0, PvpScore, -1, 9000);
    // Written straight into the field, so the 650 that the challenge shows below can only have
    // arrived when the new main-line task was measured. 650 also passes that task's goal of 600.
    Player().mPvpScore = 650;
    MoveOnTo(PvpScore, -1, 600);
    EXPECT_TRUE(IsMainTaskDone());
    EXPECT_EQ(challenge.times, 650);
}

TEST_F(TaskTest, EachChallengeTaskCountsHorsesByItsOwnCondition) {
    // Goals of 9 stay out of reach, so no task completes while the horses are counted.
    const DailyTaskInfo& anyQuality = Challenge(1, 0, HorseQualityCount, 107, 9);
    const DailyTaskInfo& best = Challenge(1, 1, HorseQualityCount, 100, 9);
    const DailyTaskInfo& ordinary = Challenge(1, 2, HorseKindCount, 0, 9);
    const DailyTaskInfo& variant = Challenge(1, 3, HorseKindCount, 1, 9);
    GiveHorse();
    GiveHorse();
    // The variant horse counts only for the task with kind 1. Of three horses, the tasks with
    // conditions 107 and 0 therefore both show 2.
    GiveHorse(Tables::Horse.GetRandomHorseIDByKind(SpeciesKind::kVariant)->Id);
    EXPECT_EQ((std::array{anyQuality.times, best.times, ordinary.times, variant.times}), (std::array{2, 0, 2, 1}));
}

TEST_F(TaskTest, AChallengeTaskCountsFromItsDayAndPaysOnce) {
    const DailyTaskInfo& today = Challenge(1, 0, HorseKindCount, 0, 1);
    const DailyTaskInfo& tomorrow = Challenge(2, 0, HorseKindCount, 0, 1);
    const std::int64_t uid = GiveHorse()->UID;
    EXPECT_EQ(Ask(ApiHelper::ReceiveChallengeTaskReward, tomorrow.taskID).code, 10);

    // With the horse gone the event is raised again, and the claim is still paid: a completed task
    // does not fall back.
    ApiHelper::SellHorse(uid, false);
    ExecTaskEvent(HorseKindCount);
    const Reply reply = Ask(ApiHelper::ReceiveChallengeTaskReward, today.taskID);
    EXPECT_EQ(reply.code, 0);
    // The points are left out of the goods in the reply, yet they are added to the player's props,
    // as the last check shows. That total equals one payment, so the refused claims added nothing.
    EXPECT_EQ(std::ranges::count(reply.goods, Constant::ChallengeTaskRewardPoint, &GoodsInfo::ID), 0);
    EXPECT_EQ(Ask(ApiHelper::ReceiveChallengeTaskReward, today.taskID).code, 10);
    EXPECT_EQ(Player().GetPropCount(Constant::ChallengeTaskRewardPoint),
              Tables::Task.ByIDGetTask7DayPoint(today.taskID));
}

TEST_F(TaskTest, AHandbookPageTakesTheBestHorseOfItsOwnKindAndPaysOnce) {
    const std::string kind = Tables::Horse.GetRows().at(0).HorseType;
    const std::string taskID = Tables::Task.GetTasksByKind(TaskKind::Sample).at(0)->ID;
    Redefine(taskID, HasTalentLevelByHorseID, -1, 4);
    // The page of this kind is pointed at the rewritten task before the first horse arrives.
    Edit(Tables::HorseType.GetHorseData(kind)).AtlasTask = taskID;
    const std::int64_t best = GiveHorse()->UID;
    GiveHorse();
    // A level 9 talent would pass the goal of 4, but this horse comes from another table row, and
    // the page below still shows 3.
    GiveHorse(Tables::Horse.GetRows().at(1).Id)->talentInfos = {rules::NewTalent("any", 9)};

    const std::string talent = Tables::Talent.GetRandomTalents(1).at(0);
    ApiHelper::AddHorseTalent(best, rules::NewTalent(talent, 3));
    EXPECT_EQ(Player().mHorseSampleBookInfos.At(kind)->sampleTaskInfos.at(0)->times, 3);
    EXPECT_EQ(Ask(ApiHelper::ReceiveSampleTaskReward, kind).code, 10);

    const BookTalentTaskInfo& book = BookTask(SampleCount, -1, 1);
    // Level 3 becomes 4, which completes the page, and the completed page in turn counts for the
    // book's SampleCount task.
    ApiHelper::UpLevelHorseTalent(best, talent);
    EXPECT_EQ(book.times, 1);
    EXPECT_FALSE(Ask(ApiHelper::ReceiveSampleTaskReward, kind).goods.empty());
    EXPECT_EQ(Ask(ApiHelper::ReceiveSampleTaskReward, kind).code, 10);

    ApiHelper::SellHorse(best, false);
    // A new horse without the talent makes the page measure again after the best one is sold; it
    // has to stay complete.
    GiveHorse();
    EXPECT_TRUE(GameFunction::HorseSampleBookTaskIsComplete(kind));
}

TEST_F(TaskTest, ABookOpensByItsTaskAndCostsCoinsThenGold) {
    BookTask(TrainOnce, -1, 1);
    const Static_BookTalent_t& first = *Tables::BookTalent.GetBookTalent(1, 1);
    SetGold(0);
    EXPECT_EQ(Ask(ApiHelper::BookTalentUpLevel, 1).code, 10);
    ExecTaskEvent(TrainOnce);
    EXPECT_EQ(Ask(ApiHelper::BookTalentUpLevel, 1).code, ResultCode::kBookCoinsShort);
    // Exactly the price in coins, with no gold, gets past the coin check and stops at the gold
    // check. The sum of 0 at the end shows that both were spent in full.
    SetProp(Constant::BookCoin_ID, first.Price);
    EXPECT_EQ(Ask(ApiHelper::BookTalentUpLevel, 1).code, ResultCode::kBookGoldShort);
    SetGold(first.GoldPrice);
    EXPECT_EQ(Ask(ApiHelper::BookTalentUpLevel, 1).code, 0);
    EXPECT_EQ(Gold() + Player().GetPropCount(Constant::BookCoin_ID), 0);
    EXPECT_EQ(Player().mBookTalentInfos.At(1)->level, 1);
}

TEST_F(TaskTest, TheLastAccountLevelCannotBeClaimed) {
    const int last = Tables::MainLevel.GetMaxLevel();
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(last))
        Redefine(id, SellOnce, -1, 1);
    SetAccountLevel(last);
    // The tasks of the last level are finished first, so the refusal comes from the level and not
    // from open tasks.
    ExecTaskEvent(SellOnce);
    EXPECT_EQ(Ask(ApiHelper::ReceiveAccountTaskReward).code, 10);
    EXPECT_EQ(mSeen.LastTip(), "等级已满");
}

TEST_F(TaskTest, TheAccountRisesOnceAndItsNewTasksCountWhatIsAlreadyThere) {
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(1))
        Redefine(id, SellOnce, -1, 1);
    const std::string& next = Tables::MainLevel.GetAccountTaskIDs(2).at(0);
    Redefine(next, HorseLevelCount, 1, 5);
    // The horse arrives at level 1, before the level 2 task is current, and is still counted once
    // the account rises.
    GiveHorse();
    EXPECT_EQ(Ask(ApiHelper::ReceiveAccountTaskReward).code, 10);

    ExecTaskEvent(SellOnce);
    EXPECT_FALSE(Ask(ApiHelper::ReceiveAccountTaskReward).goods.empty());
    // Refused because level 2 now has its own tasks, and the first stands at 1 of 5.
    EXPECT_EQ(Ask(ApiHelper::ReceiveAccountTaskReward).code, 10);
    EXPECT_EQ(Player().mAccountLevel, 2);
    EXPECT_EQ(Player().mAccountTaskInfos.Get(next), 1);
}

TEST_F(TaskTest, TheDailyChestOpensOnceAfterEnoughClaims) {
    SetConfig("DailyTaskTargetNum", "2");
    const auto daily = Tables::Task.GetTasksByKind(TaskKind::Daily);
    for (const size_t index : {0, 1}) {
        EXPECT_EQ(Ask(ApiHelper::ReceiveDailyTaskReward).code, 10);
        ExecTaskEvent(static_cast<TaskType>(daily[index]->TaskType), daily[index]->CompleteNumber);
        // The two names differ by one letter: Recive takes a task ID and pays that task, while
        // Receive takes none and opens the chest.
        EXPECT_EQ(Ask(ApiHelper::ReciveDailyTaskReward, daily[index]->ID).code, 0);
    }
    EXPECT_EQ(Ask(ApiHelper::ReceiveDailyTaskReward).code, 0);
    EXPECT_EQ(Ask(ApiHelper::ReceiveDailyTaskReward).code, 10);
}

TEST_F(TaskTest, AFaultyTaskEndsTheEventWithAWarning) {
    const DailyTaskInfo& challenge = Challenge(1, 0, TrainOnce, -1, 1);
    // The player's record keeps the old ID, while the row it leads to now carries one without a
    // day.
    Edit(Tables::Task.GetTask(challenge.taskID)).ID = "no_day";
    std::string warning;
    // Declared after the string it writes to, so it is destroyed first and never writes to a dead
    // string.
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Warning)
            warning = text;
    });
    ExecTaskEvent(TrainOnce);
    EXPECT_EQ(warning, "执行任务报错：TrainOnce");
}

} // namespace
} // namespace paddock
