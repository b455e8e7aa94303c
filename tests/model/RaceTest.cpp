/*
 * Drives chapter races, ladder matches and horse meetings through ApiHelper commands and checks
 * what each leaves in gold, tickets, scores and tiredness. The fixture gives its tests one horse
 * and 100,000 gold; a command is sent through Ask, whose code is 0 when it is carried out and 10
 * when it is refused. A contest has to be started before it is ended or given back, and several
 * tests send the closing command twice to show that it acts once. Player() holds the lasting state
 * and Running() the contest in progress.
 */
#include "model/care/HoofCare.h"
#include "model/ladder/Ladder.h"
#include "model/meeting/Meeting.h"
#include "model/races/ChapterRaces.h"
#include "model/races/Runners.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

using GameFunction::GetHorseFightPowerByAttribute;

class RaceTest : public FarmTest {
protected:
    RaceTest() { SetGold(100'000); }

    MyHorsePtr mHorse = GiveHorse();
    // Read from mHorse, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::int64_t mUID = mHorse->UID;
    const Static_Chapter_t& mLevel = *Tables::Chapter.GetChapter(1).at(0);
};

TEST_F(RaceTest, WinningEveryLevelOpensTheNextChapterAndItsBoxOnce) {
    EXPECT_EQ(Ask(ApiHelper::ReceiveChapterBoxReward, 1).code, 10);
    std::int64_t gold = Gold();
    float tiredness = 0;
    for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(1)) {
        EXPECT_FALSE(Running().IsPassLevel());
        ASSERT_EQ(Ask(ApiHelper::StartHorseRace, level->LevelId, mUID).code, 0);
        ASSERT_EQ(Running().mRacePlayers.size(), 5u);
        EXPECT_EQ(Ask(ApiHelper::EndHorseRace, level->LevelId, 1, 31, 2).code, 0);
        EXPECT_EQ(Ask(ApiHelper::StartHorseRace, level->LevelId, mUID).code, 10);
        // The last argument of EndHorseRace doubles the prize, while the entrance fee is taken
        // once: a prize of 500 and a fee of 100 add 900.
        gold += 2 * GameFunction::GetRacingPrize(1, level->LevelId, 1) - level->EntranceGold;
        tiredness += static_cast<float>(level->TiredValue);
    }
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(mHorse->tiredValue, tiredness);
    EXPECT_TRUE(Running().IsPassLevel());
    EXPECT_EQ(Ask(ApiHelper::ReceiveChapterBoxReward, 1).code, 0);
    EXPECT_EQ(Ask(ApiHelper::ReceiveChapterBoxReward, 1).code, 10);
}

TEST_F(RaceTest, OnlyTheRunningChapterRaceCanBeEnded) {
    ApiHelper::StartHorseRace(mLevel.LevelId, mUID);
    EXPECT_EQ(Ask(ApiHelper::EndHorseRace, mLevel.LevelId + 1, 1, 30, 1).code, 10);
    EXPECT_EQ(Ask(ApiHelper::EndHorseRace, mLevel.LevelId, 3, 30, 1).code, 0);
    const std::int64_t gold = Gold();
    mSeen.tips.clear();

    // The tips were cleared after the first end, so this refusal must also be silent, and the
    // horse keeps the tiredness of one lost race.
    EXPECT_EQ(Ask(ApiHelper::EndHorseRace, Running().LevelID, 5, 0, 1).code, 10);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(mHorse->tiredValue, mLevel.FailTiredValue);
    EXPECT_TRUE(mSeen.tips.empty());
}

TEST_F(RaceTest, MoraleLastsOneRaceAndAStrongHorseIsHeldToTheCap) {
    SetConfig("AdMatchPower", "0.5");
    // The level is far above the horse, which the race's floor would keep out.
    SetConfig("FightPowerThreshold", "1000000");
    // Starts the same unfinished level again and reads the power in the first seat, so two calls
    // compare one horse with and without morale.
    const auto powerAtStart = [&] {
        ApiHelper::StartHorseRace(mLevel.LevelId, mUID);
        return GetHorseFightPowerByAttribute(Running().mRacePlayers.at(0), rules::TagsOf(mLevel.Field, mLevel.TrackId));
    };
    // Far above the horse, so the cap cannot hide the morale's half. With 100 further down, the
    // power stops at 1.3 times that, 130.
    Edit(&mLevel).RecommendPower = 100'000;
    ApiHelper::UpHorseMorale(mUID);
    const std::int64_t cheered = powerAtStart();
    EXPECT_NEAR(cheered, 1.5 * powerAtStart(), 2);
    Edit(&mLevel).RecommendPower = 100;
    EXPECT_NEAR(powerAtStart(), 130, 1);
}

TEST_F(RaceTest, TheLadderSeatsFiveAndDrawsThePlayersHorseIntoTheRanksBand) {
    // 13,000 / 1.3 is 10,000 and 100 x 1.3 is 130, so the same horse is drawn to the lower edge of
    // one band and the upper edge of the other.
    for (const auto& [band, power] : {std::pair{"13000;14000", 10'000}, {"50;100", 130}}) {
        Edit(Tables::PvpRank.GetPvpRankLevel(Player().mPvpScore)).EnemyPower = band;
        ASSERT_EQ(Ask(ApiHelper::StartMatchPvp).code, 0);
        // Seat 0 cannot be readied until the player's horse is put in it; after that the flag
        // turns true with the fifth seat.
        EXPECT_EQ(Ask(ApiHelper::StartReayPvp, 0).code, 10);
        ApiHelper::PvpOnWarMyHorse(mUID);
        for (int id = 0; id < 5; ++id)
            EXPECT_EQ(Ask(ApiHelper::StartReayPvp, id).flag, id == 4);
        for (const auto& [id, seat] : Running().mPvpPlayerInfos)
            ASSERT_TRUE(seat->horseInfo);
        EXPECT_NEAR(GetHorseFightPowerByAttribute(Running().mPvpPlayerInfos.At(0)->horseInfo), power, power * 0.01);
    }
}

TEST_F(RaceTest, TheLadderScoreStaysAboveZeroAndARankPaysOnce) {
    auto& rank = Edit(&Tables::PvpRank.GetRows().front());
    rank.BaseScore = 0;
    rank.AdditionalScore = "20;0;0;-30";
    Player().mPvpScore = 10;
    EXPECT_EQ(Ask(ApiHelper::ReceivePvpLevelReward, rank.Id, 1).code, 10);
    // From 10: fourth place with multiple 0 costs nothing, fifth place has no entry in the scores,
    // fourth place at 1 takes 30 and stops at 0, and a doubled win adds 40.
    for (const auto& [place, multiple, score] : {std::tuple{4, 0, 10}, {5, 1, 10}, {4, 1, 0}, {1, 2, 40}}) {
        Player().StartMatchPvp();
        ApiHelper::EndPvp(place, multiple);
        EXPECT_EQ(Player().mPvpScore, score);
    }
    const GoodsList single = GameFunction::GetGoodsInfos(rank.RewardType, rank.RewardId, rank.RewardNum);
    EXPECT_EQ(Ask(ApiHelper::ReceivePvpLevelReward, rank.Id, 2).goods.at(0).count, 2 * single.at(0).count);
    Player().StartMatchPvp();
    ApiHelper::EndPvp(1, 1);
    EXPECT_EQ(Ask(ApiHelper::ReceivePvpLevelReward, rank.Id, 1).code, 10);
}

TEST_F(RaceTest, MeetingOddsKeepTheirBoundsAndTheDrawAlwaysEnds) {
    // The last number follows from five runners: a total of 99 with odds up to 4 can only reach 5
    // x 4 = 20, and 11 with odds held at 2 gives 10.
    for (const auto& [most, total, sum] : {std::tuple{10, 30, 30}, {3, 13, 13}, {4, 99, 20}, {2, 11, 10}}) {
        SetConfig("MeetingRewardRatio", fmt::format("2;{}", most));
        SetConfig("MeetingRewardRatioTotalValue", std::to_string(total));
        ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
        int drawn = 0;
        for (const auto& [uid, runner] : Running().mMeetingHoseInfos) {
            EXPECT_TRUE(runner->mulpitly >= 2 && runner->mulpitly <= most);
            drawn += runner->mulpitly;
        }
        EXPECT_EQ(drawn, sum);
    }
}

TEST_F(RaceTest, ABetPaysByItsOddsAndTheAdvert) {
    ApiHelper::StartHorseMeeting();
    const std::int64_t stake = 10 * Running().GetHorseMeetingCostGold();
    Running().mMeetingHoseInfos.At(3)->mulpitly = 4;
    // Odds of 4 pay four stakes; an advert makes that half as much again, 6, and returns the stake
    // of a lost bet.
    for (const auto& [isWin, isAds, stakes] :
         {std::tuple{true, false, 4}, {true, true, 6}, {false, true, 1}, {false, false, 0}}) {
        // Exactly one stake, so the bet leaves nothing, a second bet is short of gold, and the
        // balance afterwards is the payout alone.
        SetGold(stake);
        ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 3, 10, false).code, 0);
        EXPECT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 3, 10, false).code, ResultCode::kGoldShort);
        Running().NoteWinner(isWin ? 3 : 0);
        ApiHelper::EndHorseMeeting(isWin, isAds);
        EXPECT_EQ(Gold(), stakes * stake);
    }
    EXPECT_EQ(Player().mHorseMeetingTimes, 4) << "each bet counts its meeting";
}

// A race whose scene cannot be built gives back what was taken before it: the ladder's ticket, with no score, and the
// bet's stake and meeting, once each.
TEST_F(RaceTest, AMatchOrABetWhoseRaceCannotBeBuiltIsGivenBack) {
    Player().mProps.Set(Constant::Pvp_Ticket_ID, 2);
    const int score = Player().mPvpScore;
    ASSERT_EQ(Ask(ApiHelper::StartMatchPvp).code, 0);
    ASSERT_EQ(Player().GetPropCount(Constant::Pvp_Ticket_ID), 1);
    EXPECT_EQ(Ask(ApiHelper::GiveBackPvp).code, 0);
    EXPECT_EQ(Ask(ApiHelper::GiveBackPvp).code, 10);
    EXPECT_EQ(Player().GetPropCount(Constant::Pvp_Ticket_ID), 2);
    EXPECT_FALSE(Player().mIsStartPvp);
    EXPECT_EQ(Player().mPvpScore, score);

    SetGold(50'000);
    ApiHelper::StartHorseMeeting();
    ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, 0, 10, false).code, 0);
    ASSERT_LT(Gold(), 50'000);
    ASSERT_EQ(Player().mHorseMeetingTimes, 1);
    ApiHelper::GiveBackHorseMeeting();
    ApiHelper::GiveBackHorseMeeting();
    EXPECT_EQ(Gold(), 50'000);
    EXPECT_EQ(Player().mHorseMeetingTimes, 0);
    EXPECT_FALSE(Player().mIsHorseMeetingBetOpen);
    EXPECT_EQ(Ask(ApiHelper::EndHorseMeeting, true, false).code, 10);
}

TEST_F(RaceTest, AnAdvertEndsTheWaitForTheNextMeeting) {
    ApiHelper::StartHorseMeeting();
    ApiHelper::SelentHorseMeetingMulpitly(0, 1, false);
    EXPECT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 10);
    ApiHelper::HorseMeetingSkipDownTime();
    EXPECT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
    EXPECT_EQ(Player().mHorseMeetingAdsTimes, 1);
}

} // namespace
} // namespace paddock
