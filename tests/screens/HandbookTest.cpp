/*
 * Plays through the horse handbook from its list of cards to the pages behind them. Tests set up
 * task counts and ownership directly in the player's data, then open the handbook from the hub and
 * compare what is drawn with that data. OwnFirstKind must run before the handbook opens wherever a
 * test wants the first page unlocked.
 */
#include "StableFixture.h"

namespace paddock {
namespace {

class HandbookTest : public StableFixture {
protected:
    /// The page of the first kind, whose tasks take 5, 1 and 2 steps.
    static HorseSampleBookInfo& OwnFirstKind() {
        TestFarm::GiveHorse("1001");
        return *Player().mHorseSampleBookInfos.At("zonghua");
    }

    void OpenHandbook() {
        Enter();
        Open(Constant::HorseHandbookDialog);
    }
};

TEST_F(HandbookTest, ACardShowsOnlyItsOwnKindsProgress) {
    // Steps beyond a task's need do not count: the 40 are held at 1, so 1 of 5 + 1 + 2 = 8 steps
    // is 12.5%, shown as 13%.
    OwnFirstKind().sampleTaskInfos[1]->times = 40;
    OpenHandbook();
    EXPECT_EQ(TextOf("zonghua/Progress"), "13%");
    Drive("expect zonghua/Quality\nabsent huilu/Quality\nabsent huilu/Progress\nabsent Rarity");

    Drive("drag 540 1700 540 400 0.5\nwait 2\nexpect zhaoye\nabsent zonghua\nabsent Progress\nabsent Quality");
    Drive("tap YiZhong\nwait 0.2\nexpect banma/Rarity\nabsent zhaoye\ntap ShengPing\nwait 0.2\nexpect tianma");
    Drive("absent banma\ntap PuTong\nwait 0.2\nexpect zonghua/Progress");
}

TEST_F(HandbookTest, PagesTurnThroughAllTabsAndStopAtBothEnds) {
    OpenHandbook();
    Drive("tap zonghua\nuntil HorseHandbookInfoDialog/棕花\nwait 0.5\nexpect zonghua/Lit\nexpect Locked\nexpect Task2");
    Drive("absent Page/Left\nabsent Talent\ntap Page/Right\nexpect HorseHandbookInfoDialog/淡黄\nexpect "
          "Page/Left\nabsent Task3");
    EXPECT_EQ(TipAfter("Claim"), "请先解锁该赛马");

    // The last kind of the last tab has no page to its right, just as the first kind had none to
    // its left.
    Drive("tap HorseHandbookInfoDialog/close\ntap ShengPing\ntap longju\nuntil Talent\nwait 0.5\nabsent Page/Right");
    Drive("tap Page/Left\ntap Page/Left\ntap Page/Left\nexpect HorseHandbookInfoDialog/星夜\nabsent NextFoal");
}

TEST_F(HandbookTest, ACompletePageIsRewardedOnce) {
    TestFarm::SetAccountLevel(5);
    TestFarm::SetChapter(3);
    HorseSampleBookInfo& page = OwnFirstKind();
    page.sampleTaskInfos[0]->times = 9;
    OpenHandbook();
    Drive("tap zonghua\nuntil Task0/Done\nexpect Task0/Count\nexpect Task1/Open\nabsent Locked\nabsent AllDone");
    EXPECT_EQ(TextOf("Task0/Count"), "5/5");
    EXPECT_EQ(TipAfter("Claim"), "请先完成所有任务");

    for (const auto& task : page.sampleTaskInfos)
        task->times = 9;
    Emit(Constant::MSG_NOTIFY_EXEC_TASK);
    Drive("until SampleRewardDot");
    // Read before the claim, so that the later comparison shows the 20 coins were paid once.
    const std::int64_t coins = Player().GetPropCount("BookCoin");
    Drive("tap Page/Right\ntap Page/Left\nexpect AllDone\ntap Claim\nuntil ShowRewardDialog\nexpect Claimed\nabsent "
          "Claim");
    EXPECT_EQ(Player().GetPropCount("BookCoin"), coins + 20);
    Drive("wait 1.1\nabsent SampleRewardDot");

    // After the relaunch the claim must come from saved data, hence no second Claim button.
    Relaunch();
    Open(Constant::HorseHandbookDialog);
    Drive("expect zonghua/Collected\nabsent zonghua/Progress\ntap zonghua\nuntil Claimed\nabsent Claim");
}

} // namespace
} // namespace paddock
