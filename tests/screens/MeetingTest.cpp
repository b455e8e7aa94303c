/*
 * Plays the horse meeting from its hub through the bet and the race to the settlement. SetUp
 * already enters the farm, so tests change the player data afterwards and then open the hub from
 * the racetrack. RunningManager holds the runners and the backed one, while the player data holds
 * the day's count, the wait and the open bet. The winner is not fixed, so the tests that reach a
 * result work out their expectations from the runner's rank.
 */
#include "ScreenFixture.h"
#include "drive/Hints.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/PushButton.h"
#include "framework/settings/GameSettings.h"
#include "model/RunningManager.h"
#include "services/time/WorldTimeManager.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

class MeetingTest : public ScreenFixture {
protected:
    static constexpr std::int64_t kPurse = 1'000'000;

    void SetUp() override {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(14);
        TestFarm::SetGold(kPurse);
        Enter();
    }

    void OpenFromTheRacetrack() {
        Drive("tap BottomBar/Racetrack\nwait 1.5\ntap SaiMaDaHui\nuntil MeetingsLeft\nwait 2");
    }

    static std::int64_t Stake() { return Running().GetHorseMeetingCostGold(); }

    // Runners are keyed from 0, while the Horse nodes and the lane labels count from 1: tapping
    // Horse3 backs runner 2.
    static int Backed() { return static_cast<int>(Running().HorseMeetingSelectHorseUID); }
    static const MeetingHorseInfo& Runner(int uid) { return *Running().mMeetingHoseInfos.At(uid); }

    /// Backs the third runner at three times the stake and races, up to the result.
    void BetAndRace() {
        Drive("tap Start\nuntil StartGame\nwait 0.5\nexpect Horse1/1号\nexpect Horse5/5号");
        Drive("tap Horse3\ntap Mulpitly3\nwait 0.3");
        EXPECT_EQ(TextOf("StakeGold"), std::to_string(3 * Stake()));
        // The prize on show is the whole stake times the odds. A stake of 100 at odds of 4 would
        // read 300 and then 1200.
        EXPECT_EQ(TextOf("ChampionGold"), std::to_string(3 * Stake() * Runner(2).mulpitly));
        Drive("tap StartGame\nuntil Lane4 20\nexpect Lane2/*号\nuntil MeetingSettlementDialog 120\nwait 1");
    }
};

TEST_F(MeetingTest, ABetIsRacedPaidByItsOddsAndTheHubReopensTheMeetingWithItsWait) {
    OpenFromTheRacetrack();
    Drive("expect MeetingsLeft/3/3\nabsent Wait");
    BetAndRace();
    EXPECT_TRUE(Player().mIsHorseMeetingDecided) << "kept before it is paid";
    // Either outcome is valid, so the expected buttons, figure and gold all follow from this flag.
    const bool isWon = Runner(Backed()).rankIndex == 1;
    Drive(isWon ? "expect Won\nabsent Null" : "expect Lost\nabsent GetGold");
    Drive("expect Result4\nexpect Result0\nexpect Mine");
    // The field may hold one kind more than once: each row says its runner's lane.
    for (int uid = 0; uid < 5; ++uid)
        EXPECT_TRUE(Sees(fmt::format("{}号 {}", uid + 1, HorseKindName(Runner(uid).ID)))) << uid;
    const std::int64_t stake = 3 * Stake();
    EXPECT_EQ(TextOf("Gold"), isWon ? std::to_string(stake * Runner(2).mulpitly) : "-" + std::to_string(stake));

    Drive("tap Close\nuntil HorseMeetingDialog 20\nwait 2\nexpect MeetingsLeft/2/3\nexpect Wait\nexpect "
          "AdsStart\nabsent Start");
    // The winnings already include the stake. With 300 staked at odds of 4 the purse ends 900 up
    // after a win and 300 down after a loss.
    EXPECT_EQ(TestFarm::Gold(), kPurse - stake + (isWon ? stake * Runner(2).mulpitly : 0));
    EXPECT_GT(Player().mHorseMeetingDownTime, 0);
    // Strictly below the full wait, because it has been running down since it was set.
    EXPECT_LT(Player().mHorseMeetingDownTime, Config("MeetingCD"));
    // Back goes to the racetrack page that the meeting was opened from.
    Drive("tap HorseMeetingDialog/Close\nwait 1.5\nexpect SaiMaDaHui\nexpect MaoXianPaiDui");
}

// The hints of the entry and of the bet point at what to tap and leave every odds and label to be read.
TEST_F(MeetingTest, TheHintsLeaveTheOddsInSight) {
    OpenFromTheRacetrack();
    Drive("expect Start");
    EXPECT_THAT(drive::TextsUnderHints(), testing::IsEmpty());
    // Expecting PickHint first makes sure a hint is on screen, so an empty list of covered texts
    // means something.
    Drive("tap Start\nuntil StartGame\nwait 1\nexpect PickHint\nshot /tmp/meeting-bet-hint.png");
    EXPECT_THAT(drive::TextsUnderHints(), testing::IsEmpty());
}

// The runner drawn as chosen on opening is the one that the bet backs, with no tap asked for.
TEST_F(MeetingTest, TheRunnerDrawnChosenIsBacked) {
    OpenFromTheRacetrack();
    Drive("tap Start\nuntil StartGame\nwait 0.5\nexpect PickHint");
    Drive("expect Horse1/Lit\nabsent Horse2/Lit\nabsent Horse1/Gate");
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap StartGame\nuntil Lane4 20");
    EXPECT_EQ(Backed(), 0);
    EXPECT_TRUE(Player().mIsHorseMeetingBetOpen);
    // No multiplier was tapped, so a single stake is taken.
    EXPECT_EQ(TestFarm::Gold(), gold - Stake());
}

// A bet whose race was not kept is given back at the next start, and the hub says so once.
TEST_F(MeetingTest, ABetThatCannotBeRunAgainIsGivenBackAndTheHubSaysSo) {
    // An open bet with no race kept beside it, which the next start can only refund.
    Player().mIsHorseMeetingBetOpen = true;
    Player().mHorseMeetingStake = 4321;
    const std::int64_t gold = TestFarm::Gold();
    Relaunch(60);
    EXPECT_EQ(TestFarm::Gold(), gold + 4321);
    Drive("wait 3\nexpect *押金4321金币已经退回*\ntap MessageBox/ok\nwait 3\nabsent *已经退回*");
}

TEST_F(MeetingTest, TheResultPaysOnceWhicheverButtonsArrive) {
    OpenFromTheRacetrack();
    BetAndRace();
    const bool isWon = Runner(Backed()).rankIndex == 1;
    const Ref<Node> dialog = &GetDriver().Find("MeetingSettlementDialog");
    // Clicks the buttons directly with no frames in between, so all four arrive while the dialog
    // still stands, including those meant for the other outcome and GetGold a second time.
    for (const char* button : {"GetGold", "Null", "Close", "GetGold"})
        dialog->FindBelow(button)->Get<PushButton>()->Click();
    Drive("until HorseMeetingDialog 20\nwait 1");
    const std::int64_t stake = 3 * Stake();
    // GetGold comes first and decides the payment: one and a half times the winnings, cut to whole
    // gold after passing through float, or the lost stake given back. Winnings of 1200 become
    // 1800; after a loss the purse is whole again.
    const std::int64_t paid =
        isWon ? static_cast<std::int64_t>(static_cast<float>(stake * Runner(2).mulpitly) * 1.5f) : stake;
    EXPECT_EQ(TestFarm::Gold(), kPurse - stake + paid);
}

TEST_F(MeetingTest, AnAdvertEndsTheWaitAndOnceTheDayIsSpentGivesAMeetingThatIsNotCountedButWaits) {
    // Set before the hub opens, so that it opens on the wait.
    Player().mHorseMeetingDownTime = 500;
    OpenFromTheRacetrack();
    Drive("expect Wait\ntap AdsStart\nwait 1\nexpect Start\nabsent Wait");
    EXPECT_EQ(Player().mHorseMeetingDownTime, 0);
    EXPECT_EQ(Player().mHorseMeetingAdsTimes, 1);

    // With the day's meetings used up, Start asks first and then takes an advert. The advert count
    // rises to 2 while the meeting count stays at its limit, and the full wait still begins.
    Player().mHorseMeetingTimes = Config("MeetingDayTimes");
    Drive("tap Start\nuntil MessageBox\ntap MessageBox/ok\nuntil StartGame\ntap Horse1\ntap StartGame\nuntil Lane0 20");
    EXPECT_EQ(Player().mHorseMeetingTimes, Config("MeetingDayTimes"));
    EXPECT_EQ(Player().mHorseMeetingAdsTimes, 2);
    EXPECT_EQ(Player().mHorseMeetingDownTime, Config("MeetingCD"));

    // Leaving through Pause gives up the stake, so the bet must be closed here or the next start
    // would refund it.
    Drive("tap Pause\ntap MessageBox/ok\nuntil HorseMeetingDialog 20\nwait 2");
    EXPECT_FALSE(Player().mIsHorseMeetingBetOpen) << "a race left is not given back at the next start";
    Drive("expect DayOver\nabsent Start\nabsent AdsStart\nexpect MeetingsLeft/0/3");
}

TEST_F(MeetingTest, AShortPurseIsOfferedGoldOnlyWhileTodaysOffersLast) {
    TestFarm::SetGold(0);
    OpenFromTheRacetrack();
    Drive("tap Start\nuntil StartGame\ntap Horse1\ntap StartGame\nuntil AddGoldCommonDialog\ntap "
          "AddGoldCommonDialog/close\nwait 1");
    // Once the day's gold offers are spent, the same tap brings only a tip. Neither attempt may
    // use up a meeting.
    Player().mPropIsNotEnoughTimes = Config("AdsGoldMaxCount");
    EXPECT_EQ(TipAfter("StartGame"), "金币不足");
    Drive("wait 1\nabsent AddGoldCommonDialog");
    EXPECT_EQ(Player().mHorseMeetingTimes, 0);
}

TEST_F(MeetingTest, WhileTheTimeIsUnknownNoMeetingCanBegin) {
    // The time is lost before the hub opens. NoTime then stands in place of both buttons and of
    // the notice that the day is over.
    LoseTheWorldTime();
    OpenFromTheRacetrack();
    Drive("expect NoTime\nabsent Start\nabsent AdsStart\nabsent DayOver");
}

} // namespace
} // namespace paddock
