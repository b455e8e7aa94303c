#include "model/tolvane/Tolvane.h"

#include "model/horses/Stable.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

class TolvaneTest : public FarmTest {
protected:
    TolvaneTest() {
        for (int horse = 0; horse < 5; ++horse)
            GiveHorse();
        Start();
    }

    static void Start() {
        ASSERT_EQ(Ask(&RunningManager::StartTolvane, &Running(), GameFunction::GetHightQualityHorses()).code, 0);
    }

    static int MapOf(AttributeType stat) {
        const auto& maps = Tables::TolvaneMap.GetRows();
        return std::ranges::find(maps, static_cast<int>(stat), &Static_TolvaneMap_t::FlairType)->ID;
    }

    /// Each pair is a horse's speed and endurance.
    static void SetTeam(std::vector<HorsePtr>& team, std::initializer_list<std::pair<float, float>> horses) {
        team.resize(horses.size());
        for (const HorsePtr& horse : team) {
            const auto [speed, endurance] = horses.begin()[horse->UID];
            horse->attributes = {{AttributeType::Speed, speed}, {AttributeType::Endurance, endurance}};
        }
    }

    /// The enemy's horse for a round that opens on the speed map.
    static std::int64_t EnemyAnswer() {
        RunningManager& match = Running();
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
        EXPECT_EQ(Ask(&RunningManager::ChangeTolvaneMap, &match, otherMap).code, round < 2 ? 0 : 10);
        match.StartTolvaneRound(round);
        EXPECT_EQ(Ask(&RunningManager::EndTolvaneRound, &match, round % 2 == 0).code, round < 4 ? 10 : 0);
    }
    EXPECT_EQ(match.GetTolvaneMyWinTimes(), 3);
    EXPECT_TRUE(match.GetTolvaneNoBattleHorses(false).empty());
}

TEST_F(TolvaneTest, TheEnemyTeamStaysUntilItsLevelIsWonWhichPaysOnce) {
    const AttributeMap rival = Running().mTolvaneEnemyHorses.at(4)->attributes;
    EXPECT_TRUE(Ask(ApiHelper::EndTolvaneSaiMa, 1, false).goods.empty());
    Restart();
    Start();
    EXPECT_EQ(Running().mTolvaneEnemyHorses.at(4)->attributes, rival);

    EXPECT_FALSE(Ask(ApiHelper::EndTolvaneSaiMa, 1, true).goods.empty());
    EXPECT_TRUE(Ask(ApiHelper::EndTolvaneSaiMa, 1, true).goods.empty());
    Start();
    EXPECT_NE(Running().mTolvaneEnemyHorses.at(4)->attributes, rival);
}

TEST_F(TolvaneTest, ALineUpWithAHorseGoneOrALevelMissingDoesNotStart) {
    const auto tickets = [] { return Player().GetPropCount(Constant::TolvaneSaiMa_Ticket_ID); };
    SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
    const HorseUIDs lineUp = GameFunction::GetHightQualityHorses();
    const HorseUIDs gone{lineUp.front(), 999};
    EXPECT_EQ(Ask(&RunningManager::StartTolvane, &Running(), gone).code, ResultCode::kTeamHorseMissing);
    EXPECT_EQ(mSeen.LastTip(), "不存在自己的赛马");

    Player().mTolvaneSaiMaLevelID = -1;
    EXPECT_EQ(Ask(&RunningManager::StartTolvane, &Running(), lineUp).code, ResultCode::kRefused);
    EXPECT_EQ(tickets(), 1);
}

TEST_F(TolvaneTest, TheEnemySpendsNoBetterHorseThanItNeeds) {
    RunningManager& match = Running();
    SetTeam(match.mTolvaneEnemyHorses, {{50, 90}, {40, 60}, {10, 10}});

    SetTeam(match.mTolvaneMyHorses, {{99, 50}});
    EXPECT_EQ(EnemyAnswer(), 1) << "outrun on this map, it goes where its middle horse wins";
    EXPECT_EQ(match.mTolvaneEnemySelectMapId, MapOf(AttributeType::Endurance));

    SetTeam(match.mTolvaneMyHorses, {{99, 99}});
    EXPECT_EQ(EnemyAnswer(), 2) << "beaten everywhere, it gives up its weakest";

    SetTeam(match.mTolvaneMyHorses, {{45, 99}});
    EXPECT_EQ(EnemyAnswer(), 0) << "threatened elsewhere, it makes sure of this map";

    match.mTolvaneMyChangeMapTimes = 2;
    EXPECT_EQ(EnemyAnswer(), 2) << "a player who cannot change the map is no threat elsewhere";
}

} // namespace
} // namespace paddock
