/*
 * Runs chapter races from the panel to the settlement and back, and checks the gold, the results
 * and the refusals on the way. The entrance is paid when a race starts and the prize only when the
 * settlement is left, so the tests measure the gold at both points. GiveHorseFor sets the odds by
 * giving a horse a share of the recommended power. Most sums are read through Gain, which counts
 * from the gold held when the fixture was built.
 */
#include "ChapterFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/PushButton.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/TransitionScene.h"
#include "framework/settings/GameSettings.h"
#include "model/horses/Stable.h"
#include "model/races/ChapterRaces.h"
#include "model/screens/HubVisit.h"
#include "widgets/HorseDisplay.h"
#include "widgets/RaceResults.h"

namespace paddock {
namespace {

class ChapterRaceTest : public ChapterFixture {
protected:
    // Stops at the settlement with the prize still unpaid; until a button is tapped there, the
    // gold is down by the entrance.
    void RaceToTheSettlement() { Drive("tap Start\nuntil oneReward 60\nwait 0.5"); }
    // The second half makes sure that no other race is selected as well.
    void ExpectSelected(int spot) { Drive(fmt::format("expect Level{}/Selected\nabsent Selected#2", spot)); }

    /// Won, less what was paid, since the test began.
    std::int64_t Gain() const { return TestFarm::Gold() - mGoldAtFirst; }

    // Set after the base constructor has given its gold. A later SetGold shifts the sum, so Gain
    // means nothing after one.
    const std::int64_t mGoldAtFirst = TestFarm::Gold();
};

TEST_F(ChapterRaceTest, AWinPaysThePrizeLessTheEntranceAndComesBackToTheNextRace) {
    GiveHorseFor(1001, 0.9f);
    // The horse in the middle is neither the first given nor the strongest, so seeing it race
    // proves that the choice was kept.
    const MyHorsePtr chosen = GiveHorseFor(1001, 1.3f, "1003");
    const MyHorsePtr strongest = GiveHorseFor(1001, 2);
    OpenPanel();
    ExpectSelected(0);
    Drive("tap Level2\nexpect RaceTags/右弯\ntap Level0\nexpect RaceTags/左弯\nexpect 400+");
    // Without a choice by the player, the panel offers the strongest horse.
    EXPECT_EQ(TextOf("RaceHorse/Power"), std::to_string(GameFunction::GetHorseFightPower(strongest)));
    Drive("tap RaceHorse\nuntil Horse1\ntap Horse1/clickItem\ntap Match\nwait 1");
    EXPECT_EQ(Player().mLastRaceHorseUID, chosen->UID);

    Drive(
        "tap Start\nuntil CountDown/3\nuntil GateOpen\nwait 3\ntap ZhuWei\nuntil Spurt\nuntil oneReward 60\nwait 0.5");
    EXPECT_EQ(Gain(), -Level(1001).EntranceGold);
    Drive("expect Won\nabsent Links\nexpect Result0/Mine\nexpect Result0/枣骝\nexpect Result0/+4%\nexpect Result4");
    EXPECT_EQ(TextOf("Prize"), std::to_string(Level(1001).MaxRewardGold));

    Drive("tap oneReward\nuntil BigMap\nwait 2\nexpect Level0/Won\nexpect RaceHorse/Tired/4%");
    ExpectSelected(1);
    EXPECT_EQ(Gain(), Level(1001).MaxRewardGold - Level(1001).EntranceGold);
}

TEST_F(ChapterRaceTest, TheResultsCallTheHorseByItsNameAndTellARivalOfThatNameApart) {
    const MyHorsePtr horse = GiveHorseFor(1001, 2);
    OpenPanel();
    Drive("tap Start\nuntil GateOpen");
    // The runners are known only once the race is set up, which is why the horse is renamed after
    // the gate opens. The player's own horse is at the front of the list, so index 1 is a rival.
    const std::string rival = HorseKindName(Running().mRacePlayers.at(1)->ID);
    ApiHelper::SetHorseName(horse->UID, rival);
    RaceToTheSettlement();
    Drive(fmt::format("expect Result0/Mine\nexpect Result0/{0}\nexpect 对手{0}", rival));
}

TEST_F(ChapterRaceTest, ThePrizeIsPaidOnceHoweverOftenItIsAskedFor) {
    GiveHorseFor(1001, 1.3f);
    OpenPanel();
    RaceToTheSettlement();

    // Straight to the handler: a finger would be stopped by the cover, which must not be the only guard.
    int departures = 0;
    const Ref<Node> dialog = &GetDriver().Find("SettlementDialog");
    // Counts the scene changes: three clicks on two buttons may cause only one.
    EngineHelper::SceneSwitchBegan().Connect(*dialog, [&departures](const std::string&) { ++departures; });
    for (const char* button : {"oneReward", "doubleReward", "oneReward"})
        dialog->FindBelow(button)->Get<PushButton>()->Click();
    // The extra wait gives a second departure or payment time to show itself before the checks.
    Drive("until BigMap\nwait 2");
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(Gain(), Level(1001).MaxRewardGold - Level(1001).EntranceGold);
}

TEST_F(ChapterRaceTest, ThePrizesCoinsFlyOnceTheFarmIsInSightAndTheCounterCountsUpAsTheyLand) {
    GiveHorseFor(1001, 2);
    TestFarm::SetGold(1000);
    OpenPanel();
    RaceToTheSettlement();
    // Read after the race, so the entrance is already off and only the prize is still to come.
    const std::int64_t before = TestFarm::Gold();
    const Ref<Node> coins = World::Get().Find("RewardLayer");
    // The layer may hold children of its own, so coins in flight are counted as those above this
    // number.
    const int resting = coins->ChildCount();
    Drive("tap oneReward");
    ASSERT_TRUE(GetDriver().PlayUntil([] { return !TransitionScene::Instance()->IsUp(); }, 10));
    // Once the cover is down the counter must still show the old sum, although the prize was
    // already asked for.
    EXPECT_EQ(TextOf("TopBar/GoldPurse"), std::to_string(before));

    ASSERT_TRUE(GetDriver().PlayUntil([&] { return coins->ChildCount() > resting; }, 1));
    std::vector<std::string> shown{TextOf("TopBar/GoldPurse")};
    // Notes a sum only when it differs from the last one, so the list holds the steps and not the
    // frames.
    const auto noteTheSum = [&] {
        if (shown.back() != TextOf("TopBar/GoldPurse"))
            shown.push_back(TextOf("TopBar/GoldPurse"));
    };
    // The comma runs the note at every check and then yields the test for the last coin, so no
    // step is missed while waiting.
    EXPECT_TRUE(GetDriver().PlayUntil([&] { return noteTheSum(), coins->ChildCount() == resting; }));
    // Two more frames let the last coin's sum reach the label.
    GetDriver().Frames(2);
    noteTheSum();
    // More than two entries means at least one sum between the old and the new. A single jump
    // would leave exactly two.
    EXPECT_GT(shown.size(), 2u) << "the sum rises coin by coin";
    EXPECT_EQ(shown.front(), std::to_string(before));
    EXPECT_EQ(shown.back(), std::to_string(TestFarm::Gold()));
    EXPECT_EQ(TestFarm::Gold(), before + Level(1001).MaxRewardGold);
}

TEST_F(ChapterRaceTest, OnlyAWatchedAdvertDoublesThePrize) {
    GiveHorseFor(1001, 1.3f);
    OpenPanel();
    RaceToTheSettlement();
    // Switches to adverts that are not watched to the end here, and keeps the former setting for
    // the second half.
    const auto watchable = std::exchange(GameSettings::Instance().AdShowType, AD_SHOW_TYPE::Real);
    Drive("tap doubleReward\nwait 2\nexpect oneReward");
    // The failed advert pays nothing and leaves the settlement open, so the player can still
    // choose.
    EXPECT_EQ(Gain(), -Level(1001).EntranceGold);

    GameSettings::Instance().AdShowType = watchable;
    Drive("tap doubleReward\nuntil BigMap");
    EXPECT_EQ(Gain(), 2 * Level(1001).MaxRewardGold - Level(1001).EntranceGold);
}

TEST_F(ChapterRaceTest, AWeakHorseIsOfferedTheBoostAndThenRacesAtOnce) {
    // Weak enough to be offered the boost, yet above the share of 0.75 that is refused outright
    // further down.
    const MyHorsePtr horse = GiveHorseFor(1001, 0.85f);
    const std::int64_t before = GameFunction::GetHorseFightPower(horse);
    OpenPanel();
    Drive("tap Start\nuntil AdsBtn");
    Drive("tap AdsBtn\nuntil Boosted/10%\nabsent upFightPower\nwait 1");
    EXPECT_THAT(mSeen.LastTip(), testing::MatchesRegex("战力<color=green>\\+3[34]</color>"));
    // A power of 335 would become 368.5. The margin of 2 takes up the rounding of the figure
    // shown.
    EXPECT_NEAR(std::stod(TextOf("RaceHorse/Power")), 1.1 * static_cast<double>(before), 2);
    EXPECT_EQ(Gain(), 0);

    Drive("tap Start\nuntil CountDown/3\ntap Pause\ntap MessageBox/ok\nuntil Race\nwait 2");
    // A race that is left early pays as fifth place, and the entrance is not given back.
    EXPECT_EQ(Gain(), GameFunction::GetRacingPrize(1, 1001, 5) - Level(1001).EntranceGold);
    // The boost lasts for one race: the offer is back and its mark is gone.
    Drive("tap Race\nuntil upFightPower\nabsent Boosted");
}

TEST_F(ChapterRaceTest, ARaceLeftMidWayComesBackToTheChapterMapAndCountsAsLast) {
    GiveHorseFor(1001, 2);
    OpenPanel();
    Drive("tap Start\nuntil GateOpen\nwait 2\ntap Pause\nuntil MessageBox\nexpect 是否退出比赛？");
    Drive("tap MessageBox/ok\nuntil ChapterMapDialog 30\nuntil BigMap\nwait 1\nabsent Level0/Won");
    EXPECT_EQ(Gain(), GameFunction::GetRacingPrize(1, 1001, 5) - Level(1001).EntranceGold);
    EXPECT_EQ(HubVisit::Current().mOpenDialogType, OpenDialogType::None) << "the map was reopened once";
}

TEST_F(ChapterRaceTest, ADefeatLinksToWhatIsUnlockedAndStillPaysItsShare) {
    TestFarm::SetChapter(10);
    TestFarm::SetAccountLevel(2);
    // The tiredness comes after the power was fitted, so it is on top of the share of 0.95.
    GiveHorseFor(10001, 0.95f)->tiredValue = 50;
    OpenPanel();
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Start\ntap NoAdsBtn\nuntil oneReward 60\nwait 0.5");
    Drive("expect Lost\nabsent Won\nexpect Links/Train\nabsent Links/BookTalents\nabsent Links/Breed");
    // The place in a lost race is not fixed, so the prize is worked out from the one actually
    // reached. It is read before the link leaves the settlement.
    const int rank = Running().mRacePlayers.front()->rankIndex;

    // Leaving by a link must pay the prize just as the button does.
    Drive("tap Links/XiangMa\nuntil XiangMaStartDialog\nabsent ChapterMapDialog");
    EXPECT_EQ(TestFarm::Gold() - gold, GameFunction::GetRacingPrize(10, 10001, rank) - Level(10001).EntranceGold);
    EXPECT_FALSE(Player().IsLevelPassed(10001));
}

TEST_F(ChapterRaceTest, ARefusedStartSaysWhyAndCostsNothing) {
    OpenPanel();
    Drive("expect NoHorse\nabsent upFightPower");
    EXPECT_EQ(TipAfter("Start"), "请选择马匹");

    // Each horse given is stronger than the last, and going out to the map and back makes the
    // panel offer it.
    const auto reopenWith = [this](float share) {
        const MyHorsePtr horse = GiveHorseFor(1001, share);
        Drive("tap BigMap\ntap Role\nwait 1.5");
        return horse;
    };
    reopenWith(0.75f);
    EXPECT_EQ(TipAfter("Start"), "赛马的跑力过低,无法参加本场比赛");
    const MyHorsePtr horse = reopenWith(1.2f);
    // The checks come in order: horse, power, care, gold. Each step mends one cause so that the
    // next can show.
    horse->maintainValue = 1;
    EXPECT_EQ(TipAfter("Start"), "该马需要保养，不能比赛");
    // Must come before SetGold, which would spoil the sum.
    EXPECT_EQ(Gain(), 0);

    horse->maintainValue = 0;
    TestFarm::SetGold(Level(1001).EntranceGold - 1);
    EXPECT_EQ(TipAfter("Start"), "金币不足");
    EXPECT_FALSE(Running().IsRacing);
}

TEST_F(ChapterRaceTest, AWonRaceShowsItsTimeAndTheOthersGreyTheTagsThatDoNotApply) {
    // 75 seconds is shown as 01分15秒, while the 9 seconds below are shown without minutes.
    Win(1001, 75);
    Win(1002, 9);
    GiveHorseFor(1003, 1);
    OpenPanel();
    ExpectSelected(2);
    Drive("expect Level2/Light\nabsent RoadTag0/Greyed\nabsent RoadTag1/Greyed\nexpect RoadTag2/Greyed");
    Drive("tap Level0\nexpect BestTime/01分15秒\nabsent Start\nabsent Light\ntap Level1\nexpect BestTime/09秒");
}

TEST(RaceResults, FinishersComeFirstAndTheOthersKeepTheirOrder) {
    std::vector<RaceHorsePtr> runners;
    // A rank of -1 marks a runner that has not finished. Two of them are needed to see that their
    // order is kept.
    for (const int rank : {3, -1, 1, 2, -1})
        runners.emplace_back(std::make_shared<RaceHorseInfo>())->rankIndex = rank;
    // Ranks 1, 2 and 3 stand at indexes 2, 3 and 0; the unfinished ones at 1 and 4 follow as they
    // stood.
    EXPECT_THAT(InFinishingOrder(runners),
                testing::ElementsAre(runners[2], runners[3], runners[0], runners[1], runners[4]));
}

} // namespace
} // namespace paddock
