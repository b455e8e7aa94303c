/*
 * Checks a race match played in up to five rounds and the bar race that shows one round. Most
 * tests start from a fixture that owns five horses and has a match under way. They write directly
 * to the running match's fields, then call its round methods or send requests through Ask, whose
 * reply code tells whether the request was accepted. The order of calls matters: a map change is
 * asked for before its round starts, and a round is ended after it. The bar race tests need no
 * match and step a BarRace by hand.
 */
#include "model/tolvane/Tolvane.h"

#include "framework/helpers/Utils.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/tolvane/BarRace.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

class TolvaneTest : public FarmTest {
protected:
    TolvaneTest() {
        // The horses must exist before Start, which picks its line-up from those that the player
        // owns.
        for (int horse = 0; horse < 5; ++horse)
            GiveHorse();
        Start();
    }

    static void Start() {
        // A failed assertion returns from Start alone, so a test that calls Start in its own body
        // carries on after the failure.
        ASSERT_EQ(Ask(&RunningManager::StartTolvane, &Running(), GameFunction::GetHightQualityHorses()).code, 0);
    }

    static int MapOf(AttributeType stat) {
        const auto& maps = Tables::TolvaneMap.GetRows();
        // The result of the search is dereferenced unchecked, so the table must hold a row for the
        // stat. With several such rows the first one counts.
        return std::ranges::find(maps, static_cast<int>(stat), &Static_TolvaneMap_t::FlairType)->ID;
    }

    /// Each pair is a horse's speed and endurance.
    static void SetTeam(std::vector<HorsePtr>& team, std::initializer_list<std::pair<float, float>> horses) {
        // The list may shorten a team but not lengthen it, since added entries would be null
        // pointers that the loop dereferences.
        team.resize(horses.size());
        for (const HorsePtr& horse : team) {
            // The horse's UID is the index into the list, so the UIDs left in the team must run
            // from 0 and stay below the list's length. The first pair goes to UID 0, wherever that
            // horse stands in the team.
            const auto [speed, endurance] = horses.begin()[horse->UID];
            horse->attributes = {{AttributeType::Speed, speed}, {AttributeType::Endurance, endurance}};
        }
    }

    /// The enemy's horse for a round that opens on the speed map.
    static std::int64_t EnemyAnswer() {
        RunningManager& match = Running();
        // Without earlier results each call is judged as an opening round, and the last result
        // read below is the one this round added.
        match.mTolvaneRoundResults.clear();
        match.mInitTolvaneMapID = match.mTolvaneMySelectMapID = MapOf(AttributeType::Speed);
        match.StartTolvaneRound(0);
        return match.mTolvaneRoundResults.back().enemyHorseUID;
    }
};

TEST_F(TolvaneTest, ThreeWinsDecideAMatchWithTwoChangesOfMap) {
    RunningManager& match = Running();
    for (int round = 0; round < 5; ++round) {
        const int otherMap = Tables::TolvaneMap.GetTolvaneMapOther(match.mInitTolvaneMapID).front();
        // The first two changes are accepted with 0 and the later ones refused with 10, though the
        // match goes on.
        EXPECT_EQ(Ask(&RunningManager::ChangeTolvaneMap, &match, otherMap).code, round < 2 ? 0 : 10);
        match.StartTolvaneRound(round);
        // The player wins rounds 0, 2 and 4, so the score runs 1:0, 1:1, 2:1, 2:2, 3:2. Only the
        // last call finds a side with three wins and answers 0.
        EXPECT_EQ(Ask(&RunningManager::EndTolvaneRound, &match, round % 2 == 0).code, round < 4 ? 10 : 0);
    }
    EXPECT_EQ(match.GetTolvaneMyWinTimes(), 3);
    EXPECT_TRUE(match.GetTolvaneNoBattleHorses(false).empty());
}

TEST_F(TolvaneTest, TheThirdWinOfEitherSideDecidesTheMatch) {
    const TolvaneMatch& match = Running();
    struct Case {
        TolvaneMatch::Score score;
        bool isDecided;
    };
    for (const auto& [score, isDecided] :
         {Case{{2, 2}, false}, Case{{2, 1}, false}, Case{{3, 0}, true}, Case{{0, 3}, true}, Case{{3, 2}, true}})
        EXPECT_EQ(match.IsTolvaneDecided(score), isDecided) << score.mine << ":" << score.theirs;

    // The last number of each result is 1 for a win, -1 for a loss and 0 for a round still open.
    // The closed rounds make 2:1, and the argument of GetTolvaneScoreWith settles the open one:
    // 3:1 if won, 2:2 if lost.
    Running().mTolvaneRoundResults = {{1, 0, 0, 1}, {2, 1, 1, -1}, {3, 2, 2, 1}, {4, 3, 3, 0}};
    const TolvaneMatch::Score won = match.GetTolvaneScoreWith(true);
    const TolvaneMatch::Score lost = match.GetTolvaneScoreWith(false);
    EXPECT_EQ(std::pair(won.mine, won.theirs), std::pair(3, 1));
    EXPECT_EQ(std::pair(lost.mine, lost.theirs), std::pair(2, 2));
}

/// The home screen shows the strength of a level's rivals before they are drawn, from the level's total.
TEST_F(TolvaneTest, TheRivalsStrengthIsTheRaceScoreOfTheTeamThatIsDrawn) {
    SetConfig("RaceCoefficient", "2");
    const Static_TolvaneChapter_t& level = *Tables::TolvaneChapter.GetTolvaneChapter(1);
    for (const int total : {4850, 4854}) {
        Edit(&level).AllFlair = total;
        // A stored enemy team would be used again by the next start, so it is cleared to have one
        // drawn from the edited total.
        Player().mTolvaneEnemyHorseInfos.clear();
        SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
        Start();
        float score = 0;
        for (const HorsePtr& rival : Running().mTolvaneEnemyHorses) {
            float aptitude = 0;
            for (const auto& [code, value] : rival->attributes)
                aptitude += value;
            // A rival's attributes are added up before the conversion, and the converted scores
            // are then summed over the team. The comparison below allows a difference of 1 for
            // rounding.
            score += GameFunction::GetAllAttributeIntelligence(aptitude);
        }
        EXPECT_NEAR(static_cast<float>(GameFunction::GetTolvaneRivalStrength(level)), score, 1) << total;
    }
}

TEST_F(TolvaneTest, TheEnemyTeamStaysUntilItsLevelIsWonWhichPaysOnce) {
    // This is a copy, so it still holds the first team's values after later starts replace the
    // horses.
    const AttributeMap rival = Running().mTolvaneEnemyHorses.at(4)->attributes;
    Player().DecideTolvaneMatch(false);
    EXPECT_TRUE(Ask(ApiHelper::EndTolvaneSaiMa, 1, false).goods.empty());
    // The lost match must leave the same team in place even across a restart.
    Restart();
    Start();
    EXPECT_EQ(Running().mTolvaneEnemyHorses.at(4)->attributes, rival);

    Player().DecideTolvaneMatch(true);
    EXPECT_FALSE(Ask(ApiHelper::EndTolvaneSaiMa, 1, true).goods.empty());
    // The same win is claimed a second time and must bring no goods.
    EXPECT_TRUE(Ask(ApiHelper::EndTolvaneSaiMa, 1, true).goods.empty());
    Start();
    EXPECT_NE(Running().mTolvaneEnemyHorses.at(4)->attributes, rival);
}

TEST_F(TolvaneTest, ALineUpWithAHorseGoneOrALevelMissingDoesNotStart) {
    const auto tickets = [] { return Player().GetPropCount(Constant::TolvaneSaiMa_Ticket_ID); };
    SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
    const HorseUIDs lineUp = GameFunction::GetHightQualityHorses();
    // The first UID is a horse the player owns and 999 is not, so one missing horse is enough to
    // refuse the whole line-up.
    const HorseUIDs gone{lineUp.front(), 999};
    EXPECT_EQ(Ask(&RunningManager::StartTolvane, &Running(), gone).code, ResultCode::kTeamHorseMissing);
    EXPECT_EQ(mSeen.LastTip(), "不存在自己的赛马");

    Player().mTolvaneSaiMaLevelID = -1;
    EXPECT_EQ(Ask(&RunningManager::StartTolvane, &Running(), lineUp).code, ResultCode::kRefused);
    // Checked after both refusals, so neither of them may have spent the ticket.
    EXPECT_EQ(tickets(), 1);
}

TEST_F(TolvaneTest, TheEnemySpendsNoBetterHorseThanItNeeds) {
    RunningManager& match = Running();
    SetTeam(match.mTolvaneEnemyHorses, {{50, 90}, {40, 60}, {10, 10}});

    // On speed, 99 beats 50, 40 and 10. On endurance, 50 loses to both 90 and 60, and horse 1 with
    // 60 is the weaker of those two winners.
    SetTeam(match.mTolvaneMyHorses, {{99, 50}});
    EXPECT_EQ(EnemyAnswer(), 1) << "outrun on this map, it goes where its middle horse wins";
    EXPECT_EQ(match.mTolvaneEnemySelectMapId, MapOf(AttributeType::Endurance));

    SetTeam(match.mTolvaneMyHorses, {{99, 99}});
    EXPECT_EQ(EnemyAnswer(), 2) << "beaten everywhere, it gives up its weakest";

    // On speed only horse 0 beats 45, by 50. On endurance 99 beats the whole enemy team, so a
    // change of map by the player would cost the enemy the round.
    SetTeam(match.mTolvaneMyHorses, {{45, 99}});
    EXPECT_EQ(EnemyAnswer(), 0) << "threatened elsewhere, it makes sure of this map";

    // Two changes are all that a match allows, so the player has none left.
    match.mTolvaneMyChangeMapTimes = 2;
    EXPECT_EQ(EnemyAnswer(), 2) << "a player who cannot change the map is no threat elsewhere";
}

/// Two runners along the bar, without the screen.
class BarRaceTest : public testing::Test {
protected:
    static BarRace::Side Runner(float base, float pace = 1) {
        return {.base = base, .paces = {pace, pace, pace, pace, pace}};
    }
};

TEST_F(BarRaceTest, AFifthBeginsAtItsBoundaryAndTheEndIsInTheLast) {
    BarRace race;
    // Five seconds make each fifth one second long. Time 1.0 already belongs to fifth 1, while 5.0
    // and 7.0 are held at 4, the last index of the paces.
    race.Begin(5, Runner(1), Runner(1));
    for (const auto& [time, fifth] :
         {std::pair{0.0f, 0}, {0.99f, 0}, {1.0f, 1}, {3.0f, 3}, {4.0f, 4}, {5.0f, 4}, {7.0f, 4}})
        EXPECT_EQ(race.FifthOf(time), fifth) << time;
}

TEST_F(BarRaceTest, TheStrongerGetsFurtherAndTheFrameThatPassesTheEndStillCounts) {
    BarRace race;
    race.Begin(1, Runner(100), Runner(100, 0.9f));
    int frames = 0;
    while (!race.Step(0.3f))
        ++frames;
    // Steps of 0.3 reach 0.3, 0.6, 0.9 and 1.2. The fourth passes the end at 1 yet still returns
    // false and counts in full, giving 100 * 1.2 = 120. The fifth call returns true and adds
    // nothing.
    EXPECT_EQ(frames, 4);
    EXPECT_FLOAT_EQ(race.Mine().progress, 120);
    EXPECT_EQ(race.Shown(race.Mine()), 120);
    // A coin of 1 goes against the player in a tie, so this result comes from the distance run.
    EXPECT_TRUE(race.IsPlayerAhead(1));
}

TEST_F(BarRaceTest, NoTimeOrNoAptitudeLeavesBothAtTheStartForTheCoin) {
    for (const auto& [seconds, base] : {std::pair{0.0f, 100.0f}, {5.0f, 0.0f}}) {
        BarRace race;
        race.Begin(seconds, Runner(base), Runner(base));
        while (!race.Step(0.25f)) {
        }
        // Zero seconds or zero aptitude must give a share of exactly 0. A division of zero by zero
        // would give NaN, which equals nothing and fails here.
        EXPECT_EQ(race.Mine().share, 0) << seconds;
        EXPECT_EQ(race.Theirs().share, 0) << seconds;
        EXPECT_TRUE(race.IsPlayerAhead(0));
        EXPECT_FALSE(race.IsPlayerAhead(1));
    }
}

TEST_F(TolvaneTest, TheStrongerOnTheFieldRunsAtAWinnersPaceAndSoDoesThePlayerOnALevelOne) {
    // Collects the pace lists of the rows whose Winner has the given value: 1 marks the winner's
    // paces and 2 the loser's.
    const auto pacesOf = [](int winner) {
        std::vector<std::vector<float>> paces;
        for (const Static_TolvaneVSSpeed_t& row : Tables::TolvaneVSSpeed.GetAllVSSpeeds())
            if (row.Winner == winner)
                paces.push_back(Utils::ParseList<float>(row.AttributeFlair));
        return paces;
    };
    const auto winners = pacesOf(1);
    const auto losers = pacesOf(2);
    ASSERT_FALSE(winners.empty());
    ASSERT_FALSE(losers.empty());
    for (const auto& [mine, theirs, isMineTheWinner] :
         {std::tuple{5.0f, 5.0f, true}, {6.0f, 5.0f, true}, {5.0f, 6.0f, false}}) {
        BarRace race;
        race.BeginRound(5, mine, theirs);
        EXPECT_EQ(race.Mine().base, mine);
        EXPECT_EQ(race.Theirs().base, theirs);
        // A side may get whichever row of its group, so the test asks only that its paces are
        // among them. At 5 against 5 the player's must come from the winners.
        EXPECT_THAT(isMineTheWinner ? winners : losers, testing::Contains(race.Mine().paces)) << mine << theirs;
        EXPECT_THAT(isMineTheWinner ? losers : winners, testing::Contains(race.Theirs().paces)) << mine << theirs;
    }
}

} // namespace
} // namespace paddock
