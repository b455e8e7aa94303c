/*
 * Checks training from the start of a run to its rewards, the events that come up on the way, and
 * the horses given for watching adverts. The fixture owns one horse, and PlanOnly turns the whole
 * event table into one kind of event so that a test knows what it will be offered. Tests let time
 * pass with Play and Away or set the countdown themselves, answer the first event through Choose,
 * and compare gold, items and horses before and after. Requests sent through Ask give 0 when
 * accepted and 10 when refused.
 */
#include "model/training/Training.h"

#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/horses/RewardHorses.h"
#include "model/horses/Stable.h"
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
        // Earlier events have to go before new ones are planned, because Choose takes the first in
        // the list and would otherwise answer one of the previous kind.
        Player().RemoveTrainEvent(-1);
        for (int run = 0; run < 30; ++run)
            Player().AddTrainEvent({horseUID}, 90);
    }

    static int Choose(int option) {
        // There must be at least one event, as the first key is read without a check. An accepted
        // answer uses the event up, so repeated calls work through the list.
        return Ask(ApiHelper::ExectTrainEvent, Player().mTrainEventInfos.Keys().at(0), option).code;
    }

    MyHorsePtr mHorse = GiveHorse();
    // Members are initialised in the order of their declaration, so mHorse has to stand above this
    // line.
    std::int64_t mUID = mHorse->UID;
};

TEST_F(TrainingTest, ARunIsCollectedOnceWhenItsTimeIsUp) {
    const std::int64_t runs = Player().mTrainTimes;
    ASSERT_EQ(Ask(ApiHelper::StartTrainHorses, HorseUIDs{mUID}, false).code, 0);
    EXPECT_EQ(Player().mTrainTimes, runs - 1);
    const auto firstEvent = Player().mTrainEventInfos.Values().at(0);
    EXPECT_EQ(firstEvent->eventID, 7);
    Play(29);
    // The first event is still inactive after 29 seconds and active after 31, so it opens between
    // the two.
    EXPECT_FALSE(firstEvent->isActive);
    Play(2);
    EXPECT_TRUE(firstEvent->isActive);
    // Collecting before the run's time is up is refused, and the run stays open to be collected
    // later.
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 1).code, 10);

    Away(3600);
    SetGold(0);
    // Read before collecting, which changes the horse's level or experience.
    const int bonus = GameFunction::GetTrainOneHorseGoldPercent(mUID);
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 2).code, 0);
    EXPECT_EQ(Ask(ApiHelper::EndTrainHorses, 2).code, 10);
    // The horse's percentage is applied first and the result doubled by the 2 passed to the
    // request: a base of 50 with a bonus of 10 gives 55, then 110. Gold is read after both
    // requests, so a second payment would show.
    EXPECT_EQ(Gold(), 2 * (GameFunction::GetBuildGold() * (100 + bonus) / 100));
    // Both are accepted, since a horse that gained a level may have no experience left over
    // towards the next.
    EXPECT_TRUE(mHorse->level > 1 || mHorse->curExp > 0);
}

TEST_F(TrainingTest, AQuickFinishPaysTheBubblesLeftForEachHorseAndNeverCharges) {
    SetConfig("TrainEventBubbleTimes", "2");
    Edit(Tables::TrainBubble.GetTrainBubble(1)).GoldRewardCoefficient = 100;
    // Raises the account level until the third slot opens, so that all three horses below can
    // train at once.
    while (!GameFunction::CanUseTrainSlot(3).IsDone())
        ++Player().mAccountLevel;
    ApiHelper::StartTrainHorses({mUID, GiveHorse()->UID, GiveHorse()->UID}, false);
    SetGold(0);
    Player().mTrainDownTime = 30;
    ApiHelper::QuicklyCompleteTrainHorses();
    EXPECT_TRUE(std::ranges::all_of(Player().mTrainEventInfos.Values(), &TrainEventInfo::isActive));

    // A countdown can end slightly below zero. Finishing then must not turn the negative remainder
    // into a charge: the gold after both calls is three horses times 100 times the building's
    // reward.
    Player().mTrainDownTime = -0.04f;
    ApiHelper::QuicklyCompleteTrainHorses();
    EXPECT_EQ(Gold(), 3 * 100 * GameFunction::GetBuildingGoldReward());
}

TEST_F(TrainingTest, TheDefaultSelectionLeavesOutHorsesThatAreBreedingOrForSale) {
    const std::int64_t breeding = GiveHorse()->UID;
    const std::int64_t forSale = GiveHorse()->UID;
    const std::int64_t plain = GiveHorse()->UID;
    const std::int64_t fine = GiveHorse(Tables::Horse.GetRandomHorseID(103, 103)->Id)->UID;
    // The remembered selection is stored before two of its horses become busy, so they have to be
    // filtered out when it is read.
    Player().mLastTrainHorseUIDs = {breeding, mUID, forSale};
    Player().StartBreed(1, breeding, GiveHorse()->UID, false);
    Player().PutOnShelf(forSale);

    EXPECT_THAT(GameFunction::GetTrainHorses(0), ElementsAre(mUID));
    // Asked for more horses, the selection keeps the remembered one in front and fills up with the
    // others. The finer horse comes before the plain one although it was given later, and the
    // breeding partner is left out too.
    EXPECT_THAT(GameFunction::GetTrainHorses(9), ElementsAre(mUID, fine, plain));
}

TEST_F(TrainingTest, AHorseIsNeverOfferedOneTalentTwiceAcrossRuns) {
    // The larger limit lets more events gather than the six talents a horse can hold.
    SetConfig("EventCountMax", "50");
    PlanOnly(TrainReward::kAddTalent, 0, 0, mUID);
    std::set<std::string> offers;
    for (const auto& [uid, event] : Player().mTrainEventInfos)
        EXPECT_TRUE(offers.insert(event->talentInfo->talentID).second);
    // With six offers or fewer the limit checked at the end would never be put to the test.
    ASSERT_GT(offers.size(), 6u);

    Player().mTrainPointCount = 50;
    // The loop ends because each accepted event leaves the list. The assertion also stops the test
    // at a refusal, which would otherwise repeat for ever.
    while (!Player().mTrainEventInfos.empty())
        ASSERT_EQ(Choose(kAcceptTrainEvent), 0);
    // Offers accepted once the horse is full still succeed, but add no seventh talent.
    EXPECT_EQ(mHorse->talentInfos.size(), 6u);
}

TEST_F(TrainingTest, AcceptingCostsAPointAndPaysTheLargerReward) {
    // The test accepts four events, one of each kind, and that uses up the four points. Declining
    // is free, so the fifth acceptance is the first to be refused.
    Player().mTrainPointCount = 4;
    SetGold(0);
    PlanOnly(TrainReward::kGold, 3, 1, mUID);
    Choose(kAcceptTrainEvent);
    Choose(kDeclineTrainEvent);
    // Accepting pays the first value, 3, and declining the second, 1, which together make 4
    // building rewards.
    EXPECT_EQ(Gold(), 4 * GameFunction::GetBuildingGoldReward());

    PlanOnly(TrainReward::kBookCoins, 1, 5, mUID);
    Choose(kAcceptTrainEvent);
    EXPECT_EQ(Player().GetPropCount(Constant::BookCoin_ID), 5);

    // Worked out before the event is answered, since the answer itself raises the aptitude. The
    // gain is the event's value 2 times the amount set for the horse's generation.
    const float expected =
        GameFunction::GetHorseAllZiZhi(mHorse) + 2 * rules::GenerationOf(mHorse).PromoteQualifications;
    PlanOnly(TrainReward::kAptitude, 2, 0, mUID);
    Choose(kAcceptTrainEvent);
    EXPECT_NEAR(GameFunction::GetHorseAllZiZhi(mHorse), expected, 0.01);

    mHorse->talentInfos = {rules::NewTalent(Tables::Talent.GetRandomTalents(1).at(0), 1)};
    PlanOnly(TrainReward::kRaiseTalent, 0, 0, mUID);
    Choose(kDeclineTrainEvent);
    Choose(kAcceptTrainEvent);
    // The talent starts at level 1 and only the accepted event raises it. Had declining raised it
    // as well, the level would be 3.
    EXPECT_EQ(mHorse->talentInfos.at(0)->talentLevel, 2);
    EXPECT_EQ(Choose(kAcceptTrainEvent), 10);
    EXPECT_EQ(mSeen.LastTip(), "训练点数不足");
}

TEST_F(TrainingTest, AnEventPaysTheAmountsItShows) {
    Player().mTrainPointCount = 10;
    // The next level is put far out of reach, because levelling up would take experience off
    // curExp and the difference measured below would no longer be the amount paid.
    Edit(Tables::HorseLevel.GetHorseLevel(mHorse->level)).BasicsExp = 1'000'000'000;
    for (const int kind : {TrainReward::kGold, TrainReward::kExp, TrainReward::kBookCoins}) {
        for (const int option : {kAcceptTrainEvent, kDeclineTrainEvent}) {
            // Planned afresh for each answer, since the one before has used its event up.
            PlanOnly(kind, 3, 2, mUID);
            const auto event = Player().mTrainEventInfos.Values().at(0);
            const float shown = GameFunction::GetTrainEventReward(*event, option == kAcceptTrainEvent);
            const std::int64_t gold = Gold();
            const std::int64_t coins = Player().GetPropCount(Constant::BookCoin_ID);
            const float exp = mHorse->curExp;
            Choose(option);
            const float paid = kind == TrainReward::kGold ? static_cast<float>(Gold() - gold)
                               : kind == TrainReward::kExp
                                   ? mHorse->curExp - exp
                                   : static_cast<float>(Player().GetPropCount(Constant::BookCoin_ID) - coins);
            EXPECT_GT(shown, 0) << kind << "/" << option;
            // Only the whole part of the amount shown is paid: 7.6 shown would pay 7.
            EXPECT_FLOAT_EQ(paid, std::trunc(shown)) << kind << "/" << option;
        }
    }
    // Book coins are the one reward whose accepted answer pays the second value.
    PlanOnly(TrainReward::kBookCoins, 3, 2, mUID);
    EXPECT_EQ(GameFunction::GetTrainEventReward(*Player().mTrainEventInfos.Values().at(0), true), 2);
}

TEST_F(TrainingTest, TheGroundsEventsGoWithTheLastHorseThatHasAny) {
    const std::int64_t other = GiveHorse()->UID;
    for (const std::int64_t owner : {mUID, other, TrainEventInfo::kWholeGround}) {
        // Numbers the events 1, 2 and 3 for the first horse, the other horse and the whole ground,
        // provided the list starts empty.
        const std::int64_t id = std::ssize(Player().mTrainEventInfos) + 1;
        Player().mTrainEventInfos.Set(id, std::make_shared<TrainEventInfo>(id, owner));
    }
    Player().RemoveMyHorse(mUID);
    // Event 3 belongs to no horse and stays while the other horse still has event 2. When that
    // horse goes too, both are removed.
    EXPECT_THAT(Player().mTrainEventInfos.Keys(), ElementsAre(2, 3));
    Player().RemoveMyHorse(other);
    EXPECT_TRUE(Player().mTrainEventInfos.empty());
}

TEST_F(TrainingTest, OnlyAMilestoneOfAdvertsGrantsAHorse) {
    // Stops one advert short of the first milestone. The next one reaches it and answers with the
    // new horse's UID, and the one after gives 0 again, which stands for no horse.
    EXPECT_EQ(Ask(ApiHelper::AddTrainAdsTimes, Tables::AdsCountReward.GetAdsCount(0) - 1).number, 0);
    EXPECT_TRUE(Player().FindHorse(Ask(ApiHelper::AddTrainAdsTimes, 1).number));
    EXPECT_EQ(Ask(ApiHelper::AddTrainAdsTimes, 1).number, 0);
}

TEST_F(TrainingTest, AnAdvertForAPointCountsTowardsThePrizeHorse) {
    Player().mTrainPointCount = 0;
    // One short of the milestone, so the advert watched for a point must bring both the point and
    // the horse.
    Player().mTrainAdsTimes = Tables::AdsCountReward.GetAdsCount(0) - 1;
    const Reply reply = Ask(ApiHelper::AddTrainPointByAds);
    EXPECT_EQ(Player().mTrainPointCount, 1);
    ASSERT_TRUE(Player().FindHorse(reply.number));
}

/// The prize's badge against the horse that the milestone gives, with variant horses in the open courses and without;
/// before the first course opens there is neither.
TEST_F(TrainingTest, ThePrizeHorseHasTheQualityThatItsBadgeShows) {
    // The pass with variants comes first, because the edits to the courses are not undone and hold
    // for the rest of the test.
    for (const bool hasVariants : {true, false}) {
        if (!hasVariants) {
            for (const Static_Racecourse_t& course : Tables::RaceCourse.GetRows())
                Edit(&course).HorseBreed = "";
        }
        for (const int level : {0, 3, 9}) {
            SetAccountLevel(level);
            const int shown = GameFunction::GetTainAdsRewardQuality();
            EXPECT_EQ(shown == static_cast<int>(QualityType::Q11), hasVariants && level > 0) << level;
            for (int draw = 0; draw < 3; ++draw) {
                const HorsePtr prize = GameFunction::GetTainAdsRewardHorse(1);
                // No prize counts as quality 0, so the badge must show 0 exactly when no horse is
                // given.
                EXPECT_EQ(prize ? GameFunction::GetHorseQuality(prize->ID) : 0, shown)
                    << hasVariants << " at " << level;
            }
        }
    }
}

} // namespace
} // namespace paddock
