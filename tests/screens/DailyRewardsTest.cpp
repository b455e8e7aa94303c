/*
 * Plays the hub's daily rewards as a player would: the sign-in calendar, idle gold, and the gifts
 * and the horse for time spent online. Time passes by waiting, by going away or by writing the
 * player's counters just short of a threshold. Text steps then work the dialogs, and the tests
 * compare the gold, the player's data and the words on screen. Expected amounts mostly come from
 * the game's own tables and formulas.
 */
#include "ScreenFixture.h"
#include "framework/settings/GameSettings.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "ui/hub/rewards/OnlineTime.h"

namespace paddock {
namespace {

class DailyRewardsTest : public ScreenFixture {
protected:
    DailyRewardsTest() {
        TestFarm::SetAccountLevel(10);
        TestFarm::SetChapter(3);
    }

    // The two seconds played after the absence count too, so idle time read later is slightly
    // longer than the seconds passed in.
    void Away(int seconds) {
        GetDriver().Away(seconds);
        Drive("wait 2");
    }

    /// The gold that the steps bring in, once the reward has been taken.
    std::int64_t GoldFrom(std::string_view steps) {
        // The balance is read before the steps, so gold that arrives during them counts as well as
        // gold paid when the reward is taken.
        const std::int64_t before = TestFarm::Gold();
        Drive(steps);
        TakeReward();
        return TestFarm::Gold() - before;
    }

    static std::int64_t IdleGold(int seconds) { return GameFunction::GetOnHookGoldReward(seconds).count; }
};

TEST_F(DailyRewardsTest, ASignInOutlastsARestartAndOpensAgainAtMidnight) {
    Enter();
    EXPECT_GT(GoldFrom("until SignInDot\ntap SignBtn\nuntil Day1/Today\ntap Day1"), 0);
    // Leaves an entry among the daily tasks, so the checks below can tell a list kept over the
    // restart from one emptied at midnight.
    GameFunction::ExecTaskEvent(TaskType::RaceOnce);

    // The game starts at noon.
    Relaunch(12 * kHour - 60);
    // Noon plus twelve hours less a minute is 23:59: still the day of the sign-in, but close
    // enough to midnight to wait for it.
    Drive("wait 2\nabsent SignInDot\ntap SignBtn\nuntil Day1/Signed\nabsent Today");
    // A signed day and a day still to come only show what they hold; the index stays at 2, the
    // next day to sign.
    Drive("tap Day1\ntap GoodsItemInfoDialog/close\ntap Day2\ntap GoodsItemInfoDialog/close");
    EXPECT_EQ(Player().mSignInDayIndex, 2);
    EXPECT_FALSE(Player().mDailyTaskInfos.empty());

    // The calendar is still open when midnight passes, so Day2 has to become today without the
    // dialog being opened again.
    Drive("until Day2/Today 110\nuntil SignInDot\ntap Day2");
    EXPECT_TRUE(Player().mDailyTaskInfos.empty());
    TakeReward();
    Drive("expect Day2/Signed\nabsent Day3/Signed");
}

TEST_F(DailyRewardsTest, TheCalendarShowsTheWeekThatHoldsToday) {
    Enter();
    const int last = StaticDataInterface::SignIn.GetCount();
    // Day1 to Day7 are places in the week shown, not day numbers. With 8 as the next day and today
    // signed, days 1 to 7 stay up; once today is unsigned, the week starts at day 8. Past the last
    // day the calendar likewise waits for the new day before it begins again at day 1.
    const struct {
        int next;
        bool isSigned;
        const char* seen;
    } cases[] = {
        {8, true, "expect Day1/第1天\nexpect Day7/Signed\nabsent Today"},
        {8, false, "expect Day1/第8天\nexpect Day1/Today\nabsent Signed"},
        {last + 1, true, "absent Day1/第1天\nexpect Day7/Signed"},
        {last + 1, false, "expect Day1/第1天\nexpect Day1/Today\nabsent Signed"},
    };
    for (const auto& [next, isSigned, seen] : cases) {
        Player().mSignInDayIndex = next;
        Player().mIsSignIn = isSigned;
        Drive("tap SignBtn\nwait 0.6");
        Drive(seen);
        Drive("tap SignInDialog/close\nwait 0.6");
    }
}

TEST_F(DailyRewardsTest, TheSeventhDaysHorseWaitsForAFreeStall) {
    Player().mSignInDayIndex = 7;
    // Keeps the horse that took the last stall, so that exactly one stall can be freed later. The
    // stable must start with room, or this stays null.
    MyHorsePtr last;
    while (GameFunction::StableSlotIsEnough())
        last = TestFarm::GiveHorse();
    Enter();
    Drive("tap SignBtn\ntap Day7\ntap HorseSlotMaxDialog/Close");
    // A refused horse must not use up the day; otherwise the second tap on Day7 would have nothing
    // to give.
    EXPECT_FALSE(Player().mIsSignIn);

    Player().mMyHorseInfos.Remove(last->UID);
    Drive("tap Day7\nuntil HorseInfoDialog\nexpect Day7/Signed");
    EXPECT_FALSE(GameFunction::StableSlotIsEnough());
}

TEST_F(DailyRewardsTest, IdleGoldWaitsAndPaysOnceSingleOrDoubled) {
    Enter();
    Away(2 * kHour);
    Drive("tap HungUpBtn\ntap SingleBtn");
    EXPECT_THAT(TextOf("HangUpDialog/Time"), testing::StartsWith("02:00:"));
    // The payment may cover up to 20 seconds more than the absence, which allows for the time the
    // steps take. The multiple applies to the gold, not to the seconds.
    const auto wasPaidFor = [](int seconds, int multiple) {
        return testing::AllOf(testing::Ge(IdleGold(seconds) * multiple),
                              testing::Le(IdleGold(seconds + 20) * multiple));
    };
    // With a rate of zero, the ranges below would accept a payment of nothing.
    ASSERT_GT(IdleGold(kHour), 0);
    // Declining the question still pays the single amount.
    EXPECT_THAT(GoldFrom("tap MessageBox/cancel"), wasPaidFor(2 * kHour, 1));

    const std::int64_t gold = TestFarm::Gold();
    for (const char* button : {"SingleBtn", "DoubleBtn"})
        EXPECT_EQ(TipAfter(button), "至少3分钟后可领取");
    Drive("wait 1");
    EXPECT_EQ(TestFarm::Gold(), gold);
    // Collecting started the count again from zero; the open last digit allows up to nine seconds.
    EXPECT_THAT(TextOf("HangUpDialog/Time"), testing::StartsWith("00:00:0"));

    // Fifty-nine minutes are paid straight from the button, while a full hour brings the question
    // first, and ok doubles the gold.
    Away(kHour - 60);
    EXPECT_THAT(GoldFrom("tap SingleBtn"), wasPaidFor(kHour - 60, 1));
    Away(kHour);
    EXPECT_THAT(GoldFrom("tap SingleBtn\ntap MessageBox/ok"), wasPaidFor(kHour, 2));
}

TEST_F(DailyRewardsTest, IdleGoldStopsAtItsCapAndIsDoubledOnlyByAWatchedAdvert) {
    Enter();
    Away(10 * kHour);
    Drive("until OnHookRewardDot\ntap HungUpBtn\nwait 3");
    EXPECT_EQ(TextOf("HangUpDialog/Time"), "08:00:00");
    EXPECT_EQ(TextOf("HangUpDialog/Cap"), "*最多累计离线8小时奖励*");

    // With real adverts the button alone must pay nothing, so the stored time stays at eight
    // hours. The old setting is put back before the reward is claimed.
    const AD_SHOW_TYPE shipped = std::exchange(GameSettings::Instance().AdShowType, AD_SHOW_TYPE::Real);
    Drive("tap DoubleBtn\nwait 1");
    EXPECT_EQ(Player().mOnHookCumulativeTime, 8 * kHour);
    GameSettings::Instance().AdShowType = shipped;
    // Exact equality works here because the time is held at its cap, so extra seconds add no gold.
    EXPECT_EQ(GoldFrom("tap DoubleBtn"), 2 * IdleGold(8 * kHour));
    Drive("wait 2\nabsent OnHookRewardDot\nabsent Confetti");
}

TEST_F(DailyRewardsTest, OnlineTimeOpensItsGiftsOneByOne) {
    Enter();
    Drive("tap DailyOnlineRewards\nuntil Gift1/2分钟\nexpect Gift6/40分钟");
    int number = 0;
    for (const Static_DailyOnline_t& row : StaticDataInterface::DailyOnline.GetAllData()) {
        const std::string gift = "Gift" + std::to_string(++number);
        // Starting three short of the threshold leaves room to see the gift still waiting before
        // the counter opens it. That no Receive shows also proves that earlier gifts are spent and
        // later ones closed.
        Player().mDayOnLineTime = row.Time - 3;
        Drive("wait 1\nabsent Receive\nexpect " + gift + "/Waiting\nuntil DailyOnlineRewardsDot");
        Drive("tap " + gift + "/Receive");
        TakeReward();
        Drive("wait 1\nabsent DailyOnlineRewardsDot\nexpect " + gift + "/Claimed");
    }
    EXPECT_EQ(std::ssize(Player().mDayOnLineRewardIds), number);
}

TEST_F(DailyRewardsTest, TheOnlineHorseComesAtTheEndAndItsEntryGoes) {
    Enter();
    const size_t horses = Player().mMyHorseInfos.size();
    Drive("tap OnlineRewards\ntap horseInfo\ntap HorseInfoDialog/close\ntap Receive");
    EXPECT_THAT(mSeen.LastTip(), testing::StartsWith("请继续游玩"));
    EXPECT_EQ(Player().mMyHorseInfos.size(), horses);

    // Two short of the configured time, so the reward ripens while the dialog is open.
    Player().mActiveOnLineTime = Config("OnlineHorseRewardTime") - 2;
    Drive("until OnlineRewardsDot\ntap Receive\ntap HorseInfoDialog/close\nwait 2");
    Drive("absent OnlineRewardsDialog\nabsent OnlineRewards");
    EXPECT_EQ(Player().mMyHorseInfos.size(), horses + 1);
}

TEST_F(DailyRewardsTest, AWaitIsPutInWords) {
    for (const auto& [seconds, words] :
         {std::pair{0, "0分钟"}, {600, "10分钟"}, {7200, "2小时"}, {5400, "1小时30分钟"}, {-60, ""}, {61, ""}})
        EXPECT_EQ(ConvertTimeFormat(seconds), words);
    // The errors come in the order of the loop: -60 first, then 61. The exact list also proves
    // that the four valid waits reported nothing.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("时间小于零", "时间不为分钟的整数"));
}

} // namespace
} // namespace paddock
