/*
 * Checks that commands which pay out or take payment do so once and only when they are due, even
 * if they are called again straight away. ExpectOnlyOnce runs a command twice with the same
 * arguments: the first call must succeed, and the second goes to ExpectRefused. That helper
 * compares the player's serialised data before and after, so any change made by a refused command
 * shows up, not just one in gold. Each test brings the player to the point where the reward is due
 * and then passes the command to a helper.
 */
#include "framework/saving/SerializeHelper.h"
#include "model/adventures/Adventures.h"
#include "model/horses/Stable.h"
#include "model/ladder/Ladder.h"
#include "model/market/Market.h"
#include "model/meeting/Meeting.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

/// The commands hold by themselves, whether or not a screen blocks a second tap or a short purse.
class PaidOnceTest : public FarmTest {
protected:
    // The whole player as bytes, so two states can be compared without naming a field.
    static std::string Saved() { return SerializeHelper::BinarySerilizeToString(Player()); }

    template <class... Call>
    static void ExpectRefused(int code, const Call&... call) {
        const std::string before = Saved();
        EXPECT_EQ(Ask(call...).code, code);
        // Compared inside EXPECT_TRUE, so that a failure does not print two long binary strings.
        EXPECT_TRUE(Saved() == before);
    }

    template <class... Call>
    static void ExpectOnlyOnce(const Call&... call) {
        EXPECT_EQ(Ask(call...).code, ResultCode::kDone);
        ExpectRefused(ResultCode::kRefused, call...);
    }

    DealHorsePtr HorseOnOffer() const {
        ApiHelper::EntryDealHouse(mCourse, 0);
        return Player().mDealRoomInfos.At(mCourse)->dealHorseInfos.at(0);
    }

    std::string mCourse = Tables::RaceCourse.GetRows().front().ID;
};

TEST_F(PaidOnceTest, ADailyTask) {
    const Static_Task_t& task = *Tables::Task.GetTasksByKind(TaskKind::Daily).at(0);
    // Reports the full number the task asks for in one event, which makes its reward due.
    GameFunction::ExecTaskEvent(static_cast<TaskType>(task.TaskType), task.CompleteNumber);
    ExpectOnlyOnce(ApiHelper::ReciveDailyTaskReward, task.ID);
}

TEST_F(PaidOnceTest, AChallengeMilestoneAndOnlyInItsOwnRound) {
    // Far more points than needed, so the refusal for the second round's reward comes from the
    // round and not from a lack of points.
    SetProp(Constant::ChallengeTaskRewardPoint, 100'000);
    ExpectOnlyOnce(ApiHelper::ReceiveChallengeTaskRoundReward, Player().mChallengeTaskRoundRewards.Keys().at(0));
    ExpectRefused(ResultCode::kRefused, ApiHelper::ReceiveChallengeTaskRoundReward,
                  Tables::SevenDayTaskReward.GetTaskRewardByRound(2).at(0)->Id);
}

TEST_F(PaidOnceTest, TheAdvertBoxEvenWhenItRanOutDuringTheAdvert) {
    SetConfig("AdsStayTime", "2");
    SetConfig("AdsDownTime", "600");
    // Three ways to watch an advert: no time passes, three seconds of play pass, which is longer
    // than the box stays, and the player is away for thirty seconds. An opened box must pay in all
    // three cases.
    const std::function<void()> adverts[] = {[] {}, [&] { Play(3); }, [] { Away(30); }};
    for (const auto& watch : adverts) {
        // Waits out the time between boxes, so that each round gets a new one.
        Away(600);
        ApiHelper::RefreshAdsBoxStatus();
        ApiHelper::SetAdsBoxOpen();
        watch();
        ExpectOnlyOnce(ApiHelper::ReceiveAdsBox);
    }
}

TEST_F(PaidOnceTest, AShelvedHorseAndItsPlainPriceOnlyOnceABuyerCame) {
    const MyHorsePtr waiting = GiveHorse(), bought = GiveHorse();
    GiveHorse(); // the one the stable keeps
    ApiHelper::PutOnShelf(waiting->UID);
    ApiHelper::PutOnShelf(bought->UID);
    // A sale time of zero means that the buyer has already come for this horse. The other one is
    // still waiting.
    Player().mOnShelfHorseInfos.At(bought->UID)->downTime = 0;

    // The plain price needs a buyer, so the waiting horse is refused it, though it can be sold at
    // once by passing true. A horse that is not on the shelf is refused either way.
    ExpectRefused(ResultCode::kRefused, ApiHelper::SellHorse, waiting->UID, false);
    ExpectRefused(ResultCode::kRefused, ApiHelper::SellHorse, GiveHorse()->UID, true);
    ExpectOnlyOnce(ApiHelper::SellHorse, waiting->UID, true);
    ExpectOnlyOnce(ApiHelper::SellHorse, bought->UID, false);
}

TEST_F(PaidOnceTest, ALadderResult) {
    GiveHorse();
    ApiHelper::StartMatchPvp();
    ExpectOnlyOnce(ApiHelper::EndPvp, 1, 1);
}

TEST_F(PaidOnceTest, ABetAndOnlyOnTheRunnersItWasPlacedOn) {
    SetGold(1'000'000);
    ApiHelper::StartHorseMeeting();
    ApiHelper::SelentHorseMeetingMulpitly(0, 1, false);
    // Names the first runner, the one the bet is on, as the winner, which makes the bet payable.
    Running().NoteWinner(0);
    ExpectOnlyOnce(ApiHelper::EndHorseMeeting, true, false);

    ApiHelper::SelentHorseMeetingMulpitly(0, 1, false);
    // Ends the current meeting, so the next start brings new runners. The bet was placed on the
    // old ones and must not pay out on these.
    Player().mHorseMeetingDownTime = 0;
    ApiHelper::StartHorseMeeting();
    ExpectRefused(ResultCode::kRefused, ApiHelper::EndHorseMeeting, true, false);
}

TEST_F(PaidOnceTest, AMarketHorseAndOnlyForItsWholePrice) {
    Edit(Tables::RaceCourse.GetSingleDataByID(mCourse)).HorseAskAboutMin = 0;
    const DealHorsePtr horse = HorseOnOffer();
    // One coin below the price tests the exact limit. The shortage has its own code, which tells
    // it apart from an ordinary refusal.
    SetGold(horse->dealPrice - 1);
    ExpectRefused(ResultCode::kGoldShort, ApiHelper::EndDealHorse, horse, 0);
    SetGold(1'000'000);
    ExpectOnlyOnce(ApiHelper::EndDealHorse, horse, 0);

    // Entering again brings a new batch that reuses the same UID. The old horse object must still
    // be refused, so a matching UID alone is not enough to buy.
    ASSERT_EQ(HorseOnOffer()->UID, horse->UID);
    ExpectRefused(ResultCode::kRefused, ApiHelper::EndDealHorse, horse, 0);
}

TEST_F(PaidOnceTest, HagglingNeverMakesTheDealerPay) {
    const DealHorsePtr horse = HorseOnOffer();
    for (const ScarPtr& scar : {horse->scarInfos.Values().at(0), horse->scarInfos.Values().at(1)}) {
        // Two marks that each take off 60 percent add up to more than the whole price. It has to
        // stop at 0, or the player would be paid for taking the horse.
        scar->fallPrice = -0.6f;
        ApiHelper::CheckDealHorse(mCourse, horse->UID, Tables::HorseScar.GetDataByID(scar->scarID)->Mod);
    }
    EXPECT_EQ(horse->dealPrice, 0);
}

TEST_F(PaidOnceTest, ATolvaneMatchForEachTicket) {
    SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
    // There is one ticket and two starts, so the second has nothing to pay with.
    ExpectOnlyOnce(&RunningManager::StartTolvane, &Running(), HorseUIDs{GiveHorse()->UID});
}

TEST_F(PaidOnceTest, TheHorseOfAnAdvertMilestone) {
    // Reaching the first milestone returns a horse, shown by a number other than 0. Adding zero
    // adverts afterwards leaves the count on the milestone and must not pay for it again.
    ASSERT_NE(Ask(ApiHelper::AddTrainAdsTimes, Tables::AdsCountReward.GetAdsCount(0)).number, 0);
    ExpectRefused(ResultCode::kRefused, ApiHelper::AddTrainAdsTimes, 0);
}

TEST_F(PaidOnceTest, ThePassRewardOfAnUnknownAdventureIsNotMarkedTaken) {
    const std::string game = "withdrawn";
    // Even the best score earns nothing for an adventure that is not known, and the unchanged save
    // shows that the reward was not recorded as taken.
    ApiHelper::EndPartGame(game, ScoreType::S);
    ExpectRefused(ResultCode::kRefused, ApiHelper::ReceivePartLevelReward, game);
}

} // namespace
} // namespace paddock
