#include <set>

#include "ScreenFixture.h"
#include "drive/Follow.h"
#include "model/UserModel.h"
#include "model/tasks/Tasks.h"

namespace paddock {
namespace {

using testing::Contains;
using testing::ElementsAre;
using TaskScreensTest = ScreenFixture;

TEST_F(TaskScreensTest, AMainTaskIsClaimedAndTheNextTakesItsPlace) {
    Enter();
    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce, 3);
    const std::int64_t gold = TestFarm::Gold();
    EXPECT_EQ(TextOf("MainTaskBar/Bar"), "3/1");
    Drive("expect MainTaskDot\ntap MainTaskBar\nuntil Receive\nabsent Go");
    EXPECT_EQ(TextOf("ThreadTaskDialog/Bar"), "1/1");

    Drive("tap Receive");
    TakeReward();
    EXPECT_EQ(TestFarm::Gold(), gold + 100);
    Drive("expect ThreadTaskDialog/再赢1场比赛\nexpect MainTaskBar/再赢1场比赛\nabsent Receive\nabsent MainTaskDot");
}

TEST_F(TaskScreensTest, TheBarAndItsDialogGoWithTheLastTask) {
    while (StaticDataInterface::Task.GetMainGuideTask(Player().mGuideTaskID + 1))
        ++Player().mGuideTaskID;
    Player().mGuideTaskStatus = TaskStatus::Completed;
    Enter();
    Drive("tap MainTaskBar\ntap Receive");
    TakeReward();
    Drive("absent ThreadTaskDialog\nabsent MainTaskBar");
}

TEST_F(TaskScreensTest, TheHandShowsAnIdlePlayerTheBarUnlessHorsesAreTraining) {
    const MyHorsePtr horse = TestFarm::GiveHorse();
    Enter();
    Drive("until MainTaskBar/Glove\ntap BottomBar/Train\nwait 1\nabsent MainTaskBar/Glove\nuntil MainTaskBar/Glove");
    Player().StartTrainHorse({horse->UID}, false);
    Drive("wait 0.1\nabsent MainTaskBar/Glove");
}

/// Where following the hand after a task's 前往 gets a player: the screen where the task is done, or the thing itself
/// done.
struct LedOn {
    std::vector<std::string> opened;
    std::int64_t gold = 0;
    int buildingLevels = 0;
    int accountLevel = 0;
};

LedOn Now(const DialogRecorder& seen) {
    LedOn now{.gold = TestFarm::Gold(), .accountLevel = TestFarm::Player().mAccountLevel};
    for (const auto& request : seen.requests)
        now.opened.push_back(request.key);
    for (const auto& [type, building] : TestFarm::Player().mTrainBuildInfos)
        now.buildingLevels += building->buildLevel;
    return now;
}

class TaskLeadTest : public TaskScreensTest {
protected:
    TaskLeadTest() {
        for (int horse = 0; horse < 3; ++horse)
            TestFarm::GiveHorse();
        TestFarm::SetGold(100'000'000);
        TestFarm::SetProp(Constant::BookCoin_ID, 1000);
    }

    /// After a 前往 and two idle seconds, a hand points on at something that the player taps to move the task on,
    /// never back at the task bar; and then home to the training ground.
    void FollowTheLead(TaskType type) {
        Drive("wait 2.5");
        const LedOn before = Now(mSeen);
        const std::vector<std::string> lead = GameFunction::LeadTargets();
        mSeen.tips.clear();
        EXPECT_TRUE(drive::FollowOnce(GetDriver())) << "no hand after 前往";
        Drive("wait 1");
        const bool isRacing = World::Get().SceneName() == "RaceScreen";
        const LedOn after = Now(mSeen);
        const std::vector<std::string> opened(after.opened.begin() + std::ssize(before.opened), after.opened.end());
        // A chapter's match panel opens within the map, and its 开始比赛 starts the race. A racetrack level's task
        // has a 前往 of its own, which leads on afresh.
        const bool hasMoved = isRacing || GameFunction::LeadTargets() != lead || after.gold < before.gold ||
                              after.buildingLevels > before.buildingLevels ||
                              after.accountLevel > before.accountLevel || Sees("MatchDialog/Start") ||
                              std::ranges::any_of(opened, [](const std::string& key) {
                                  return key != Constant::ThreadTaskDialog && key != Constant::TextTipDialog;
                              });
        EXPECT_TRUE(hasMoved) << "the hand led nowhere: " << fmt::format("{}", fmt::join(opened, ", ")) << " "
                              << fmt::format("{}", fmt::join(mSeen.tips, "; "));
        if (type == TaskType::TrainOnce)
            EXPECT_THAT(opened, Contains(std::string(Constant::TrainingChooseHorseDialog)));

        if (isRacing)
            Drive("until oneReward 120\ntap oneReward\nuntil BottomBar 20");
        DialogManager::DestroyAllDialog();
        Drive("wait 0.5\ntap BottomBar/Train\nwait 0.5");
    }
};

// Every way that the main line's 前往 goes, on a farm as far on as the task's place in the line.
TEST_F(TaskLeadTest, EveryMainTaskLeadsOnToWhatMovesItOn) {
    Enter();
    int level = 1;
    int chapter = 1;
    std::set<std::pair<int, int>> walked;
    for (int id = 1; const Static_Task_t* task = StaticDataInterface::Task.GetMainGuideTask(id); ++id) {
        const auto type = static_cast<TaskType>(task->TaskType);
        // The farm has come as far as the tasks before this one ask.
        if (const Static_Task_t* last = StaticDataInterface::Task.GetMainGuideTask(id - 1)) {
            const auto lastType = static_cast<TaskType>(last->TaskType);
            if (lastType == TaskType::AccountLevelID && last->CompleteNumber > level)
                TestFarm::SetAccountLevel(level = last->CompleteNumber);
            if (lastType == TaskType::RaceID && last->FinishCondition + 1 > chapter)
                TestFarm::SetChapter(chapter = last->FinishCondition + 1);
        }
        // The tasks of a type go the same way, but for a building's, which picks the building, and a level's.
        const bool isPlaceChosen = type == TaskType::BuildLevel || type == TaskType::HorseLevelCount;
        if (!walked.emplace(task->TaskType, isPlaceChosen ? task->FinishCondition : 0).second)
            continue;
        SCOPED_TRACE(task->ID + " " + StaticDataInterface::Task.GetDiscription(task->ID));
        Player().mGuideTaskID = id;
        Player().mGuideTaskTimes = 0;
        Player().mGuideTaskStatus = TaskStatus::Pending;
        Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
        Drive("until MainTaskBar\nwait 1\ntap MainTaskBar\ntap ThreadTaskDialog/Go\nwait 0.5\nabsent ThreadTaskDialog");
        FollowTheLead(type);
    }
    EXPECT_GT(walked.size(), 15u);
}

// The racetrack levels' and the seven-day challenge's tasks go by the same 前往, with the condition that each passes.
TEST_F(TaskLeadTest, EveryLevelAndSevenDayTaskLeadsOnToWhatMovesItOn) {
    TestFarm::SetAccountLevel(10);
    TestFarm::SetChapter(10);
    Enter();
    std::set<std::pair<int, int>> walked;
    for (const TaskKind kind : {TaskKind::Account, TaskKind::Challenge}) {
        for (const Static_Task_t* task : StaticDataInterface::Task.GetTasksByKind(kind)) {
            const auto type = static_cast<TaskType>(task->TaskType);
            const int condition = kind == TaskKind::Challenge ? 1 : task->FinishCondition;
            const bool isPlaceChosen = type == TaskType::BuildLevel || type == TaskType::HorseLevelCount;
            if (!walked.emplace(task->TaskType, isPlaceChosen ? condition : 0).second)
                continue;
            SCOPED_TRACE(task->ID + " " + StaticDataInterface::Task.GetDiscription(task->ID));
            GameFunction::JumpScene(type, condition);
            FollowTheLead(type);
        }
    }
    EXPECT_GT(walked.size(), 12u);
}

TEST_F(TaskScreensTest, TheDailyTasksAreLockedUntilTheFirstChapterIsPassed) {
    Enter();
    Drive("tap Task\nwait 0.5\nabsent TaskDialog");
    EXPECT_FALSE(mSeen.LastTip().empty());
}

TEST_F(TaskScreensTest, ClaimedDailyTasksFillTheChestWhichOpensOnceADay) {
    TestFarm::SetChapter(2);
    Enter();
    for (const TaskType type :
         {TaskType::RaceOnce, TaskType::RaceCheerOnce, TaskType::XiangMaOnce, TaskType::BreederOnce, TaskType::AdsOnce})
        GameFunction::ExecTaskEvent(type, 9);

    Drive("tap Task\ntap Task0/Claim");
    TakeReward();
    Drive("expect Task0/Claimed\ntap Draw");
    EXPECT_EQ(TextOf("Task0/Bar"), "3/3");
    EXPECT_EQ(mSeen.LastTip(), "请先投入4枚马钱");

    // Opened again, the list has moved the claimed task to its end.
    Drive("tap TaskDialog/Close\nwait 0.5\ntap Task");
    for (const char* row : {"Task0", "Task1", "Task2", "Task3"}) {
        Drive(std::string("absent Ready\ntap ") + row + "/Claim");
        TakeReward();
    }
    const std::int64_t gold = TestFarm::Gold();
    Drive("expect Ready\ntap Draw");
    TakeReward();
    Drive("absent Ready\nexpect Opened");
    mSeen.tips.clear();
    Drive("tap Draw\nwait 1.1\nabsent DailyTaskDot");
    EXPECT_EQ(TextOf("TaskDialog/Bar"), "0/5");
    EXPECT_EQ(TestFarm::Gold(), gold + Config("DailyTaskTargetReward"));
    // One tip says why the chest stays shut.
    EXPECT_THAT(mSeen.tips, ElementsAre("明日投入5枚马钱,即可再次领取"));
}

} // namespace
} // namespace paddock
