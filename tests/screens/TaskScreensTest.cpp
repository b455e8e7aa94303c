#include "ScreenFixture.h"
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
