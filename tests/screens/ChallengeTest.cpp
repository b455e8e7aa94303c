/*
 * Checks the seven days of challenge tasks: how the days open, how tasks and milestones are
 * claimed, and how a new round begins. Progress is written straight into the player's record or
 * claimed through ApiHelper, and the clock is moved with Away; the dialog is then read through the
 * driver. The helpers address round 1, so they fit only while that round runs.
 */
#include "ScreenFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PushButton.h"
#include "model/tasks/Tasks.h"

namespace paddock {
namespace {

class ChallengeTest : public ScreenFixture {
protected:
    ChallengeTest() { TestFarm::SetChapter(2); }

    // Sets both the count and the status, as the record keeps them apart. It raises no task event
    // itself.
    static void CompleteDay(int day) {
        for (const Static_Task_t* task : StaticDataInterface::Task.GetChallengeTaskByRound(1, day)) {
            const auto record = Player().mAllChallengeTaskInfos.Get(task->ID);
            record->times = task->CompleteNumber;
            record->taskStatus = TaskStatus::Completed;
        }
    }

    // Moves the day index first, then completes and claims the tasks of each day from 1 to the
    // last. The milestones stay unclaimed, which the tests for them need.
    static void ClaimDays(int last) {
        Player().mChallengeTaskDayIndex = last;
        for (int day = 1; day <= last; ++day) {
            CompleteDay(day);
            for (const Static_Task_t* task : StaticDataInterface::Task.GetChallengeTaskByRound(1, day))
                ApiHelper::ReceiveChallengeTaskReward(task->ID);
        }
    }

    void Away(int hours) {
        GetDriver().Away(hours * kHour);
        Drive("wait 62");
    }

    // The sprite's name stands for the look, so tabs can be compared with one another without
    // naming a picture.
    std::string_view LookOf(std::string_view tab) { return GetDriver().Find(tab).Get<Image>()->GetSprite()->Name(); }
};

TEST_F(ChallengeTest, ItOpensDayByDayAndCountsTheTimeLeftOnTheGamesCalendar) {
    ClaimDays(1);
    Enter();
    Drive("tap SevenDayTask\ntap TwoDay\nexpect TwoDay/Lock\nexpect Task0/完成2次训练");
    EXPECT_EQ(mSeen.LastTip(), "暂未开启");
    // It is noon at UTC+8, whatever the zone of this device.
    EXPECT_EQ(TextOf("TimeLeft"), "6天12小时");

    // Noon plus 13 hours is 01:00 of the next day, so the second day opens. Of the 156 hours left,
    // 143 remain, which is 5 days and 23 hours.
    Away(13);
    EXPECT_EQ(TextOf("TimeLeft"), "5天23小时");
    Drive("absent TwoDay/Lock\nexpect ThreeDay/Lock\nexpect Task0/完成6次训练");
    EXPECT_EQ(LookOf("OneDay"), LookOf("ThreeDay")) << "done looks like locked";
    const std::string_view chosen = LookOf("TwoDay");
    Drive("tap OneDay\nuntil Task0/Claimed");
    EXPECT_EQ(LookOf("OneDay"), chosen);
    // An open day that is neither chosen nor done has a third look of its own.
    EXPECT_THAT(LookOf("TwoDay"), testing::Not(testing::AnyOf(chosen, LookOf("ThreeDay"))));

    Drive("tap TwoDay\ntap Task0/Jump\nwait 1\nabsent SevenDayTaskDialog");
}

TEST_F(ChallengeTest, TasksAndMilestonesAreClaimedOnceAndTheDotClears) {
    Enter();
    CompleteDay(1);
    // CompleteDay only wrote the records, so an ordinary task event is raised before the dot is
    // awaited.
    GameFunction::ExecTaskEvent(TaskType::TrainOnce);
    Drive("until SevenDayTaskDot\ntap SevenDayTask\ntap Milestone1\ntap GoodsItemInfoDialog/close");
    Drive("tap Milestone5\ntap HorseInfoDialog/close");
    for (int task = 0; task < 5; ++task) {
        // The first milestone is checked before each claim, so it may become ready only with the
        // fifth task, at 100 points.
        Drive(fmt::format("absent Milestone1/Ready\ntap Task{}/Receive", task));
        TakeReward();
        Drive(fmt::format("expect Task{0}/Claimed\nabsent Task{0}/Receive", task));
    }
    EXPECT_EQ(TextOf("Points"), "100");
    Drive("wait 1\nexpect SevenDayTaskDot\nexpect Milestone1/Ready\nabsent Milestone2/Ready\ntap Milestone1");
    TakeReward();

    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Milestone1\nwait 1\nexpect Milestone1/Claimed\nabsent SevenDayTaskDot");
    EXPECT_EQ(mSeen.LastTip(), "已经领取过了");
    EXPECT_EQ(TestFarm::Gold(), gold);
}

TEST_F(ChallengeTest, ADoubleTapOnAMilestonePaysOnce) {
    ClaimDays(3);
    Enter();
    const std::int64_t coins = Player().GetPropCount(Constant::BookCoin_ID);
    Drive("tap SevenDayTask\nwait 1");
    // Both taps arrive before the reward's dialog can cover the cell.
    const Ref<PushButton> milestone = GetDriver().Find("Milestone2").Get<PushButton>();
    milestone->OnClick({});
    milestone->OnClick({});
    TakeReward();
    EXPECT_EQ(Player().GetPropCount(Constant::BookCoin_ID), coins + 50);
}

TEST_F(ChallengeTest, ATaskWhoseCountHasFallenAgainCanStillBeClaimed) {
    // Only the status is set and the count is left as it was: the status alone must allow the
    // claim.
    Player().mAllChallengeTaskInfos.Get("Challenge_1_101")->taskStatus = TaskStatus::Completed;
    Enter();
    Drive("tap SevenDayTask\ntap Task0/Receive\nuntil Task0/Claimed");
}

TEST_F(ChallengeTest, TheLastDayWaitsForItsMilestonesAndThenANewRoundBegins) {
    ClaimDays(7);
    Enter();
    Away(24);
    Drive("tap SevenDayTask\nwait 1\nabsent SevenDayTaskDialog/Lock");
    EXPECT_EQ(TextOf("TimeLeft"), "0天12小时");
    // The first four milestones pay through the reward dialog. The fifth shows a horse instead and
    // is tapped separately below, and the dot must last until then.
    for (int milestone = 1; milestone < 5; ++milestone) {
        GetDriver().Tap(fmt::format("Milestone{}", milestone));
        TakeReward();
    }
    Drive("wait 1\nexpect SevenDayTaskDot\ntap Milestone5\ntap HorseInfoDialog/close\nwait 1\nabsent SevenDayTaskDot");

    Away(24);
    EXPECT_EQ(TextOf("Points"), "0");
    // The second milestone now shows 70, where the first round paid 50, so the prizes belong to
    // the new round.
    Drive("expect TwoDay/Lock\nabsent Claimed\nexpect Milestone2/70");
}

} // namespace
} // namespace paddock
