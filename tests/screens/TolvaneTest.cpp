/*
 * Plays Tolvane matches through their screens, from the racetrack page to the result, and checks
 * the tickets, gold and level that the player is left with. The helpers build on one another:
 * OpenFromTheRacetrack reaches the home, LineUpAgainst goes on to the first round, and PlayRound
 * and PlayToTheResult carry the match to its end. Steps are given as driver scripts, while results
 * are read both from the texts on screen and from the state in Player() and
 * TolvaneMatch::Current(). The later tests cover the ways in which a match is refused.
 */
#include "ScreenFixture.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/PushButton.h"
#include "framework/settings/GameSettings.h"
#include "model/horses/Aptitude.h"
#include "model/tolvane/TolvaneMatch.h"
#include "services/time/WorldTimeManager.h"
#include "ui/competition/tolvane/Match.h"

namespace paddock {
namespace {

// Holds just enough for one match: a full team of five and a single ticket, so that a second match
// needs another ticket.
class TolvaneScreens : public ScreenFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i)
            TestFarm::GiveHorse();
        // The farm is stocked before Enter, so the screens open on its final state.
        TestFarm::SetAccountLevel(12);
        TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
        Enter();
    }

    static std::int64_t Tickets() { return Player().GetPropCount(Constant::TolvaneSaiMa_Ticket_ID); }

    void OpenFromTheRacetrack() {
        Drive("tap BottomBar/Racetrack\nwait 1.5\ntap TolvaneSaiMa\nuntil StartTolvane\nwait 2");
    }

    /// Up to the first round, with the opponent's team as strong as asked.
    void LineUpAgainst(float enemyAptitude) {
        OpenFromTheRacetrack();
        Drive("expect 第1场\nexpect Tickets/1/3\ntap StartTolvane\nuntil ZunBei\nwait 1");
        EXPECT_EQ(TextOf("Count"), "5/5");
        // Choosing the team costs nothing yet. The ticket goes only when the line-up is confirmed
        // with ZunBei, hence 1 here and 0 below.
        EXPECT_EQ(Tickets(), 1);
        Drive("tap ZunBei\nuntil StartGame\nwait 1\nexpect 0:0\nexpect Changes/剩2次");
        EXPECT_EQ(Tickets(), 0);
        // The rivals are changed once the match has drawn them and before a round starts. All
        // their stats get the same value, so the field raced on makes no difference to their
        // strength.
        for (const HorsePtr& enemy : TolvaneMatch::Current().mTolvaneEnemyHorses)
            for (const AttributeType stat : kHorseStats)
                enemy->attributes.Set(stat, enemyAptitude);
    }

    // Horses count from 1, and the one given must not have raced in this match, or StartGame
    // refuses it. The tap on RoundOverBg closes the round's outcome, without which the next pick
    // cannot be made.
    void PlayRound(int horse) {
        Drive(
            fmt::format("tap Mine{}\ntap StartGame\nuntil RoundOverBg 30\nwait 0.5\ntap RoundOverBg\nwait 1.5", horse));
    }

    // Sends the horses in order and looks for Confirm before each round, so a match decided 3:0
    // stops after the third horse. The last wait covers a result that is still opening.
    void PlayToTheResult() {
        for (int horse = 1; horse <= 5 && !GetDriver().Sees("Confirm"); ++horse)
            PlayRound(horse);
        Drive("until Confirm\nwait 1");
    }
};

TEST_F(TolvaneScreens, AWonMatchPaysItsLevelOnceAndTheHomeMovesOnToTheNext) {
    const std::int64_t gold = TestFarm::Gold();
    LineUpAgainst(1);
    PlayToTheResult();
    EXPECT_TRUE(Player().mIsTolvaneDecided && Player().mIsTolvaneWon) << "kept before it is confirmed";
    Drive("expect Won\nabsent Lost\nexpect Reward0\nabsent Reward1");
    EXPECT_EQ(TextOf("MyScore") + ":" + TextOf("EnemyScore"), "3:0");
    EXPECT_EQ(TolvaneMatch::Current().mTolvaneRoundResults.size(), 3u);

    // Straight to the handler, twice: a second confirmation must not pass the next level as well.
    const Ref<Node> confirm = &GetDriver().Find("Confirm");
    // No step is driven between the two clicks, so the dialog has no time to close and both reach
    // the handler. Handled twice, they would take the level from 1 to 3.
    confirm->Get<PushButton>()->Click();
    confirm->Get<PushButton>()->Click();
    Drive("until ShowRewardDialog\nwait 1");
    TakeReward();
    Drive("until StartTolvane\nwait 1\nexpect 第2场\nexpect Tickets/0/3");
    EXPECT_FALSE(Player().mIsStartTolvane);
    EXPECT_EQ(Player().mTolvaneSaiMaLevelID, 2);
    EXPECT_EQ(TestFarm::Gold(), gold + 18000);
}

// A total that five does not divide, which the rivals' horses share in full.
TEST_F(TolvaneScreens, TheHomeShowsTheStrengthOfTheRivalsThatTheMatchDraws) {
    // The row is changed before the home opens, so the home and the match both work from it. 4854
    // / 5 is 970.8; whole shares of 970 would add up to 4850, which is 4 short.
    const_cast<Static_TolvaneChapter_t&>(*StaticDataInterface::TolvaneChapter.GetTolvaneChapter(1)).AllFlair = 4854;
    OpenFromTheRacetrack();
    const int shown = std::stoi(TextOf("Flair"));
    Drive("tap StartTolvane\nuntil ZunBei\nwait 1\ntap ZunBei\nuntil StartGame\nwait 1");
    float strength = 0;
    // Each rival's stats are summed first and then converted, and the converted values are added
    // up. The home shows a whole number, so the two may differ by up to 1.
    for (const HorsePtr& rival : TolvaneMatch::Current().mTolvaneEnemyHorses) {
        float aptitude = 0;
        for (const auto& [code, value] : rival->attributes)
            aptitude += value;
        strength += GameFunction::GetAllAttributeIntelligence(aptitude);
    }
    EXPECT_NEAR(static_cast<float>(shown), strength, 1);
}

TEST_F(TolvaneScreens, ALostMatchSpendsTheTicketAndPaysNothing) {
    const std::int64_t gold = TestFarm::Gold();
    LineUpAgainst(10000);
    PlayToTheResult();
    Drive("expect Lost\nabsent Reward0\nexpect Links/Breed");
    EXPECT_EQ(TextOf("EnemyScore"), "3");
    // The home still stands at the first level, and with no ticket left it shows a countdown.
    Drive("tap Confirm\nuntil StartTolvane\nwait 1\nexpect 第1场\nexpect Tickets/0/3\nexpect DownTime");
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_EQ(TimesOpened(Constant::ShowRewardDialog), 0);
}

TEST_F(TolvaneScreens, ARoundTakesOnePickOfAnUnracedHorseAndTheFieldChangesTwiceAMatch) {
    LineUpAgainst(1);
    EXPECT_EQ(TipAfter("StartGame"), "请选择马匹");
    Drive("absent Mine1/Cell1\ntap ChangeField\nuntil ChangeFieldDialog\ntap Field2\ntap Change\nwait 1");
    Drive("expect Mine1/Cell1\nexpect Enemy3/Cell1\nexpect After\nexpect 已更换，开局时计一次\nexpect Changes/剩2次");
    // Changes before a round cost nothing until it starts, and then one, however many there were.
    Drive("tap ChangeField\nuntil ChangeFieldDialog\ntap Field3\ntap Change\nwait 1\nexpect Changes/剩2次");
    // Three changes have been made by now, ending on Field2, and the counter still reads 2.
    // Starting the round takes it to 1.
    Drive("tap ChangeField\nuntil ChangeFieldDialog\ntap Field2\ntap Change\nwait 1\nexpect Changes/剩2次");
    PlayRound(1);
    Drive("expect 1:0\nexpect Mine1/Raced\nexpect Changes/剩1次\nabsent Mine2/Cell1");
    Drive("tap Mine1\nwait 0.5");
    EXPECT_EQ(TipAfter("StartGame"), "该马已经上阵过");

    // No field is tapped this time, yet confirming the dialog still uses up the second change when
    // round 2 starts.
    Drive("tap ChangeField\nuntil ChangeFieldDialog\ntap Change\nwait 1");
    PlayRound(2);
    Drive("expect Changes/剩0次\ntap ChangeField\nuntil ChangeFieldDialog\nwait 0.5");
    // With no changes left the dialog still opens; the refusal comes at Change.
    EXPECT_EQ(TipAfter("Change"), "更换场地次数已用完");
}

TEST_F(TolvaneScreens, LeavingDuringARoundAsksAndAbandonsTheMatch) {
    LineUpAgainst(1);
    Drive("tap Mine1\ntap StartGame\nuntil Exit\nwait 0.3\ntap Exit\nuntil MessageBox\nexpect 正在比赛中是否确定退出?");
    Drive("tap MessageBox/ok\nuntil StartTolvane\nwait 1\nabsent TolvaneSaiMaZunBeiDialog\nexpect 第1场");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_FALSE(Player().mIsStartTolvane) << "a match left is not given back at the next start";
}

/// A figure of the round panel by its name, as its template and copies reach it.
template <class T>
T PanelFigure(const TolvaneSaiMaGamingDialog& panel, std::string_view name) {
    const Member member = FindMember(InstanceOf(panel), name);
    // The address is cast to T below without a check of its own, so the described type has to
    // match exactly. A misspelt name or wrong type stops the test here with the figure's name.
    if (!member || member.type != &TypeOf<T>())
        throw std::logic_error(fmt::format("the round panel describes no {}", name));
    return *static_cast<const T*>(member.address);
}

TEST_F(TolvaneScreens, TheRoundPanelDrawsTheFiguresOfTheRaceAndWaitsWhileTheQuestionIsUp) {
    LineUpAgainst(1);
    Drive("tap Mine1\ntap StartGame\nuntil Exit\nwait 1.5");
    const auto& panel = *GetDriver().Find("Exit").GetAbove<TolvaneSaiMaGamingDialog>();
    const BarRace& race = panel.Race();
    const float seconds = PanelFigure<float>(panel, "mAllTimer");
    // These two are assertions because the comparisons below mean something only in the middle of
    // a round.
    ASSERT_GT(race.Elapsed(), 0.5f) << "the round runs";
    ASSERT_LT(race.Elapsed(), seconds) << "and is not over";

    EXPECT_TRUE(PanelFigure<bool>(panel, "mIsStart"));
    EXPECT_FALSE(PanelFigure<bool>(panel, "isGameOver"));
    // Compared exactly, since the panel has to show the race's own figures and not a count kept
    // beside them.
    EXPECT_EQ(PanelFigure<float>(panel, "mCurTimer"), race.Elapsed());
    EXPECT_EQ(PanelFigure<float>(panel, "mMyBaseZhiZhiCount"), race.Mine().base);
    EXPECT_EQ(PanelFigure<float>(panel, "mEnemyBaseZhizhiCount"), 1) << "the opponent's aptitude on the field";
    EXPECT_EQ(PanelFigure<float>(panel, "mMaxZhizhiCount"), race.Full());
    EXPECT_EQ(PanelFigure<float>(panel, "mMaxZhizhiCount"), race.Mine().base * seconds) << "the stronger side's";
    EXPECT_EQ(PanelFigure<std::vector<float>>(panel, "mMyHorseSpeedIntervals"), race.Mine().paces);
    EXPECT_EQ(PanelFigure<std::vector<float>>(panel, "mEnemySpeedIntervals"), race.Theirs().paces);
    EXPECT_EQ(race.Mine().paces.size(), 5u);
    EXPECT_GT(PanelFigure<float>(panel, "mMyCurZhizhi"), 0);
    EXPECT_EQ(PanelFigure<float>(panel, "mMyCurZhizhi"), race.Mine().progress);
    EXPECT_EQ(PanelFigure<float>(panel, "mEnemyCurZhizhi"), race.Theirs().progress);
    EXPECT_EQ(PanelFigure<float>(panel, "mMySliderValue"), race.Mine().share);
    EXPECT_EQ(PanelFigure<float>(panel, "mEnemySliderValue"), race.Theirs().share);
    EXPECT_EQ(panel.GetSpeedIndex(0), 0);
    EXPECT_EQ(panel.GetSpeedIndex(seconds / 5), 1) << "a boundary belongs to the later fifth";
    // Five paces have the indices 0 to 4. Dividing the full time by a fifth of it gives 5, so the
    // very end has to be held at 4.
    EXPECT_EQ(panel.GetSpeedIndex(seconds), 4);

    Drive("tap Exit\nuntil MessageBox\nwait 0.2");
    // Read once the question is up; a second later the race must stand at exactly this time.
    const float asked = race.Elapsed();
    Drive("wait 1");
    EXPECT_TRUE(PanelFigure<bool>(panel, "mIsPause"));
    EXPECT_EQ(race.Elapsed(), asked);
    EXPECT_EQ(PanelFigure<float>(panel, "mCurTimer"), asked);
    Drive("tap MessageBox/cancel\nwait 0.5");
    EXPECT_FALSE(PanelFigure<bool>(panel, "mIsPause"));
    EXPECT_GT(PanelFigure<float>(panel, "mCurTimer"), asked);
}

TEST_F(TolvaneScreens, WithoutATicketAnAdvertGivesOneWhileTodaysLast) {
    TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 0);
    OpenFromTheRacetrack();
    Drive("tap StartTolvane\nuntil MessageBox\ntap MessageBox/ok\nuntil ZunBei\nwait 1\ntap "
          "TolvaneChooseHorseDialog/Close\nwait 1");
    // The line-up was closed without ZunBei, so the ticket from the advert is still there.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Player().mTolvaneAdsReceiveTicketTimes, 1);

    TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 0);
    Player().mTolvaneAdsReceiveTicketTimes = Config("TolvaneTicketAdsCount");
    // The first offer has already been recorded, so the list is emptied to show that no second one
    // appears.
    mSeen.boxes.clear();
    EXPECT_EQ(TipAfter("StartTolvane"), "已达最大广告次数,请等待时间");
    EXPECT_TRUE(mSeen.boxes.empty());
    Drive("wait 1.5\nexpect NoTicket\nexpect Tickets/0/3");
}

TEST_F(TolvaneScreens, AShortLineUpOffersTheMarket) {
    // The last key is looked up afresh each time, so two different horses go and three remain.
    // Slots count from 1, which makes Slot4 the first empty one.
    Player().mMyHorseInfos.Remove(Player().mMyHorseInfos.Keys().back());
    Player().mMyHorseInfos.Remove(Player().mMyHorseInfos.Keys().back());
    OpenFromTheRacetrack();
    Drive(
        "tap StartTolvane\nuntil ZunBei\nwait 1\nexpect Slot4/Empty\nabsent Slot3/Empty\ntap ZunBei\nuntil MessageBox");
    EXPECT_EQ(TextOf("Count"), "3/5");
    Drive("tap MessageBox/ok\nuntil XiangMaStartDialog 5");
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(TolvaneScreens, WhileTheTimeIsUnknownNoMatchCanBegin) {
    LoseTheWorldTime();
    OpenFromTheRacetrack();
    Drive("wait 1.5\nexpect NoTime");
    EXPECT_EQ(TipAfter("StartTolvane"), "该功能需要联网，请检查网络状态");
    Drive("wait 1\nabsent TolvaneChooseHorseDialog");
}

TEST_F(TolvaneScreens, OnceEveryLevelIsWonTheHomeSaysSoAndOffersNoChallenge) {
    // One past the last row's id is the state after the final win, and no table row exists for it.
    Player().mTolvaneSaiMaLevelID = StaticDataInterface::TolvaneChapter.GetRows().back().ChapterId + 1;
    OpenFromTheRacetrack();
    Drive("expect 全部通关\nexpect Passed\nabsent 第0场\nabsent Rival\nabsent Flair\nexpect Tickets/1/3\nabsent "
          "DownTime");
    EXPECT_EQ(TipAfter("StartTolvane"), "已经通关");
    Drive("wait 1\nabsent TolvaneChooseHorseDialog");
}

} // namespace
} // namespace paddock
