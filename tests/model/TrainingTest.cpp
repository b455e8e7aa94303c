#include "model/training/Training.h"

#include "model/horses/Aptitude.h"
#include "model/internal/NewHorse.h"
#include "model/training/TrainEvents.h"
#include "support/FarmTest.h"

#include <gmock/gmock.h>

#include <set>

namespace paddock {
namespace {

using testing::ElementsAre;

class TrainingTest : public FarmTest {
protected:
    /// Turns every event of the table into this one, and plans a run's worth.
    static void PlanOnly(int rewardType, float first, float second, std::int64_t horseUID) {
        SetConfig("EventBaseHappenCount", "0");
        for (const Static_TrainEvent_t& row : Tables::TrainEvent.GetRows()) {
            Edit(&row).EventType = kHorseTrainEvent;
            Edit(&row).RewardType = rewardType;
            Edit(&row).RewardValue1 = first;
            Edit(&row).RewardValue2 = second;
        }
        Player().RemoveTrainEvent(-1);
        for (int run = 0; run < 30; ++run)
            Player().AddTrainEvent({horseUID}, 90);
    }

    static int Choose(int option) {
        return Ask(ApiHelper::ExectTrainEvent, Player().mTrainEventInfos.Keys().at(0), option).code;
    }

    MyHorsePtr mHorse = GiveHorse();
    std::int64_t mUID = mHorse->UID;
};

TEST_F(TrainingTest, ARunIsCollectedOnceWhenItsTimeIsUp) {
    const std::int64_t runs = Player().mTrainTimes;
    ASSERT_EQ(Ask(ApiHelper::StartTrainHorses, HorseUIDs{mUID}, false).code, 0);
    EXPECT_EQ(Player().mTrainTimes, runs - 1);
    const auto firstEvent = Player().mTrainEventInfos.Values().at(0);
    EXPECT_EQ(firstEvent->eventID, 7);
    Play(29);
    EXPECT_FALSE(firstEvent->isActive);
    Play(2);
    EXPECT_TRUE(firstEvent->isActive);
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 1).code, 10);

    Away(3600);
    SetGold(0);
    const float bonus = GameFunction::GetTrainOneHorseGoldPercent(mUID);
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 2).code, 0);
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 2).code, 10);
    EXPECT_EQ(Gold(), 2 * static_cast<int>((1 + bonus) * static_cast<float>(GameFunction::GetBuildGold())));
    EXPECT_TRUE(mHorse->level > 1 || mHorse->curExp > 0);
}

TEST_F(TrainingTest, AQuickFinishPaysTheBubblesLeftForEachHorseAndNeverCharges) {
    SetConfig("TrainEventBubbleTimes", "2");
    Edit(Tables::TrainBubble.GetTrainBubble(1)).GoldRewardCoefficient = 100;
    ApiHelper::StartTrainHorses({mUID, GiveHorse()->UID, GiveHorse()->UID}, false);
    SetGold(0);
    Player().mTrainDownTime = 30;
    ApiHelper::QuicklyCompleteTrainHorses();
    EXPECT_TRUE(std::ranges::all_of(Player().mTrainEventInfos.Values(), &TrainEventInfo::isActive));

    Player().mTrainDownTime = -0.04f;
    ApiHelper::QuicklyCompleteTrainHorses();
    EXPECT_EQ(Gold(), 3 * 100 * GameFunction::GetBuildingGoldReward());
}

TEST_F(TrainingTest, TheDefaultSelectionLeavesOutHorsesThatAreBreedingOrForSale) {
    const std::int64_t breeding = GiveHorse()->UID;
    const std::int64_t forSale = GiveHorse()->UID;
    const std::int64_t plain = GiveHorse()->UID;
    const std::int64_t fine = GiveHorse(Tables::Horse.GetRandomHorseID(103, 103)->Id)->UID;
    Player().mLastTrainHorseUIDs = {breeding, mUID, forSale};
    Player().StartBreed(1, breeding, GiveHorse()->UID, false);
    Player().PutOnShelf(forSale);

    EXPECT_THAT(GameFunction::GetTrainHorses(0), ElementsAre(mUID));
    EXPECT_THAT(GameFunction::GetTrainHorses(9), ElementsAre(mUID, fine, plain));
}

TEST_F(TrainingTest, AHorseIsNeverOfferedOneTalentTwiceAcrossRuns) {
    SetConfig("EventCountMax", "50");
    PlanOnly(TrainReward::kAddTalent, 0, 0, mUID);
    std::set<std::string> offers;
    for (const auto& [uid, event] : Player().mTrainEventInfos)
        EXPECT_TRUE(offers.insert(event->talentInfo->talentID).second);
    ASSERT_GT(offers.size(), 6u);

    Player().mTrainPointCount = 50;
    while (!Player().mTrainEventInfos.empty())
        ASSERT_EQ(Choose(kAcceptTrainEvent), 0);
    EXPECT_EQ(mHorse->talentInfos.size(), 6u);
}

TEST_F(TrainingTest, AcceptingCostsAPointAndPaysTheLargerReward) {
    Player().mTrainPointCount = 4;
    SetGold(0);
    PlanOnly(TrainReward::kGold, 3, 1, mUID);
    Choose(kAcceptTrainEvent);
    Choose(kDeclineTrainEvent);
    EXPECT_EQ(Gold(), 4 * GameFunction::GetBuildingGoldReward());

    PlanOnly(TrainReward::kBookCoins, 1, 5, mUID);
    Choose(kAcceptTrainEvent);
    EXPECT_EQ(Player().GetPropCount(Constant::BookCoin_ID), 5);

    const float expected =
        GameFunction::GetHorseAllZiZhi(mHorse) + 2 * rules::GenerationOf(mHorse).PromoteQualifications;
    PlanOnly(TrainReward::kAptitude, 2, 0, mUID);
    Choose(kAcceptTrainEvent);
    EXPECT_NEAR(GameFunction::GetHorseAllZiZhi(mHorse), expected, 0.01);

    mHorse->talentInfos = {rules::NewTalent(Tables::Talent.GetRandomTalents(1).at(0), 1)};
    PlanOnly(TrainReward::kRaiseTalent, 0, 0, mUID);
    Choose(kDeclineTrainEvent);
    Choose(kAcceptTrainEvent);
    EXPECT_EQ(mHorse->talentInfos.at(0)->talentLevel, 2);
    EXPECT_EQ(Choose(kAcceptTrainEvent), 10);
    EXPECT_EQ(mSeen.LastTip(), "训练点数不足");
}

TEST_F(TrainingTest, TheGroundsEventsGoWithTheLastHorseThatHasAny) {
    const std::int64_t other = GiveHorse()->UID;
    for (const std::int64_t owner : {mUID, other, TrainEventInfo::kWholeGround}) {
        const std::int64_t id = std::ssize(Player().mTrainEventInfos) + 1;
        Player().mTrainEventInfos.Set(id, std::make_shared<TrainEventInfo>(id, owner));
    }
    Player().RemoveMyHorse(mUID);
    EXPECT_THAT(Player().mTrainEventInfos.Keys(), ElementsAre(2, 3));
    Player().RemoveMyHorse(other);
    EXPECT_TRUE(Player().mTrainEventInfos.empty());
}

TEST_F(TrainingTest, OnlyAMilestoneOfAdvertsGrantsAHorse) {
    EXPECT_EQ(Ask(ApiHelper::AddTrainAdsTimes, Tables::AdsCountReward.GetAdsCount(0) - 1).number, 0);
    EXPECT_TRUE(Player().FindHorse(Ask(ApiHelper::AddTrainAdsTimes, 1).number));
    EXPECT_EQ(Ask(ApiHelper::AddTrainAdsTimes, 1).number, 0);
}

} // namespace
} // namespace paddock
