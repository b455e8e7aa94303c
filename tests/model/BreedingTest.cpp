/*
 * Drives breeding through the player's commands and checks price, wait, inheritance, evolution,
 * mutation and the reasons for a refusal. A pairing is started in slot 0, waited out or skipped,
 * and collected, and the number in the last answer is the UID by which the foal is found. The
 * fixture switches chance evolution and mutation off, so a test that wants one of them has to
 * bring it about itself. Table rows and settings are edited before the pairing that should feel
 * them.
 */
#include "model/breeding/Breeding.h"

#include "model/horses/Aptitude.h"
#include "model/internal/NewHorse.h"
#include "model/player/Unlocks.h"
#include "support/FarmTest.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using GameFunction::GetHorseAllZiZhi;

class BreedingTest : public FarmTest {
protected:
    // The member mMain is initialised before this body runs, so the horse is given before the gold
    // and the account level are raised.
    BreedingTest() {
        SetGold(1'000'000'000);
        // The first level with a breeding house open.
        while (GameFunction::GetBreedSlotCount(Player().mAccountLevel) < 1)
            ++Player().mAccountLevel;
        // A chance of -1 keeps random draws from changing the foal's kind, which the exact
        // comparisons below depend on.
        for (const Static_HorseBreed_t& generation : Tables::HorseBreed.GetRows())
            Edit(&generation).EvolutionaryFormProbability = Edit(&generation).InstabilityBreedProbability = -1;
    }

    // Makes a second horse equal in aptitude to the first, which is the plainest valid partner for
    // it.
    static MyHorsePtr Twin(const MyHorsePtr& horse) {
        return Player().FindHorse(Ask(ApiHelper::AddHorseByBreed, horse).number);
    }

    // Runs a whole pairing without the wait. The parents leave the farm, so callers that compare
    // with them use the pointers they already hold.
    static MyHorsePtr Breed(const MyHorsePtr& main, const MyHorsePtr& deputy) {
        EXPECT_EQ(Ask(ApiHelper::StartBreed, 0, main->UID, deputy->UID, false, false).code, 0);
        ApiHelper::QuicklyBreed(0);
        return Player().FindHorse(Ask(ApiHelper::EndBreed, 0).number);
    }

    MyHorsePtr mMain = GiveHorse();
};

TEST_F(BreedingTest, TheFoalReplacesItsParentsAfterTheWaitAndGainsItsGenerationsStep) {
    const MyHorsePtr deputy = Twin(mMain);
    const std::int64_t gold = Gold();
    ASSERT_EQ(Ask(ApiHelper::StartBreed, 0, mMain->UID, deputy->UID, false, false).code, 0);
    EXPECT_EQ(Gold(), gold - GameFunction::GetBreedCost(mMain));
    // Collecting too early is refused with code 10, and so is collecting again once the slot has
    // been emptied.
    EXPECT_EQ(Ask(ApiHelper::EndBreed, 0).code, 10);

    const Static_HorseBreed_t& generation = rules::GenerationOf(mMain);
    Away(generation.MatingTime);
    const MyHorsePtr foal = Player().FindHorse(Ask(ApiHelper::EndBreed, 0).number);
    EXPECT_THAT(Player().mMyHorseInfos.Values(), testing::ElementsAre(foal));
    EXPECT_EQ(foal->ID, mMain->ID);
    EXPECT_NEAR(GetHorseAllZiZhi(foal) - GetHorseAllZiZhi(mMain), generation.PromoteQualifications, 0.01);
    EXPECT_EQ(Ask(ApiHelper::EndBreed, 0).code, 10);
}

TEST_F(BreedingTest, AStrongerDeputyPassesOnAShareOfItsLeadAndSetsThePrice) {
    SetConfig("BreedAssistantRaceProportion", "0.5");
    const MyHorsePtr deputy = Twin(mMain);
    // The deputy leads by 300 and the share is 0.5, so the foal's whole gain is 150.
    Player().AddHorseZiZhi(deputy->UID, AttributeType::SpeedFinalAdd, 300);
    const std::int64_t gold = Gold();
    EXPECT_NEAR(GetHorseAllZiZhi(Breed(mMain, deputy)) - GetHorseAllZiZhi(mMain), 150, 0.01);
    EXPECT_EQ(Gold(), gold - GameFunction::GetBreedCost(deputy));
    EXPECT_GT(GameFunction::GetBreedCost(deputy), GameFunction::GetBreedCost(mMain));
}

TEST_F(BreedingTest, AStableLineEvolvesOnceItsCountIsReached) {
    auto& species = Edit(rules::HorseRows(mMain->ID).species);
    species.EvolutionaryCount = 2;
    std::vector<std::string> line;
    for (int generation = 0; generation < 3; ++generation) {
        // The foal becomes the next main, and its twin is made from the main before that is
        // replaced. With a count of 2, the first two foals keep the species and the third evolves,
        // after which the count is back at 0.
        mMain = Breed(mMain, Twin(mMain));
        line.push_back(rules::HorseRows(mMain->ID).species->Id);
    }
    EXPECT_THAT(line, testing::ElementsAre(species.Id, species.Id, species.EvolutionaryForm));
    EXPECT_EQ(mMain->quality, rules::HorseRows(mMain->ID).horse->Quality);
    EXPECT_EQ(Player().mBreedStabilizeTimes.Get(species.Id), 0);
}

TEST_F(BreedingTest, UnlikeParentsMayMutateUnlessATicketIsSpent) {
    for (const Static_HorseBreed_t& generation : Tables::HorseBreed.GetRows())
        Edit(&generation).InstabilityBreedProbability = 1;
    const std::string otherKind = Tables::Horse.GetRows().at(1).Id;
    const MyHorsePtr mutant = Breed(GiveHorse(), GiveHorse(otherKind));
    EXPECT_EQ(Tables::Horse.GetSingleDataByID(mutant->ID)->ReleaseMode, 3);

    // The mutation chance is still 1 here, so it is the ticket, asked for by the first true, that
    // keeps the foal of the main's kind.
    SetProp(Constant::Ticket_Wenyu, 1);
    ApiHelper::StartBreed(0, mMain->UID, GiveHorse(otherKind)->UID, true, false);
    ApiHelper::QuicklyBreed(0);
    EXPECT_EQ(Player().FindHorse(Ask(ApiHelper::EndBreed, 0).number)->ID, mMain->ID);
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Wenyu), 0);
}

TEST_F(BreedingTest, TheFoalTakesItsKindsTalentThenTheMainsThenTheDeputysUpToSix) {
    SetConfig("BreedTalentValueRate", "1");
    const std::vector<std::string> ids = Tables::Talent.GetRandomTalents(8);
    Edit(rules::HorseRows(mMain->ID).species).UniqueTalent = ids[0];
    const MyHorsePtr deputy = Twin(mMain);
    // The main holds ids 1, 0, 2, 3 and the deputy 3 to 7. The foal gets 0 from its kind, then 1,
    // 2 and 3 from the main without repeating 0, and two of 4 to 7 fill the six places, since 3 is
    // already taken.
    for (const size_t index : {1, 0, 2, 3})
        mMain->talentInfos.push_back(rules::NewTalent(ids[index], 2));
    for (size_t index = 3; index < ids.size(); ++index)
        deputy->talentInfos.push_back(rules::NewTalent(ids[index], 1));

    const auto fromDeputy = testing::AnyOfArray(ids.begin() + 4, ids.end());
    EXPECT_THAT(rules::TalentIDs(Breed(mMain, deputy)->talentInfos),
                testing::ElementsAre(ids[0], ids[1], ids[2], ids[3], fromDeputy, fromDeputy));
}

TEST_F(BreedingTest, TheTutorialsMateIsABareCopyOfTheOtherSex) {
    mMain->talentInfos.push_back(rules::NewTalent(Tables::Talent.GetRows().front().ID, 1));
    mMain->scarInfos.Set("1", std::make_shared<HorseScarInfo>(HorseScarInfo{.injury = 5}));
    mMain->level = 3;
    mMain->price = 4321;
    // A horse without a sex gets a male mate, just as a female does.
    for (const auto& [sex, mateSex] :
         {std::pair(Sex::Male, Sex::Female), {Sex::Female, Sex::Male}, {Sex::None, Sex::Male}}) {
        mMain->sex = sex;
        const MyHorsePtr mate = Twin(mMain);
        ASSERT_TRUE(mate);
        EXPECT_NE(mate->UID, mMain->UID);
        EXPECT_EQ(mate->sex, mateSex);
        EXPECT_EQ(std::tie(mate->ID, mate->level, mate->price, mate->name),
                  std::tie(mMain->ID, mMain->level, mMain->price, mMain->name));
        EXPECT_TRUE(mate->talentInfos.empty());
        EXPECT_TRUE(mate->scarInfos.empty());
    }
    const auto nobody = Ask(ApiHelper::AddHorseByBreed, MyHorsePtr());
    EXPECT_EQ(std::pair(nobody.code, nobody.number), std::pair(ResultCode::kRefused, std::int64_t{0}));
}

TEST_F(BreedingTest, AnUnfitPairIsToldWhy) {
    const auto objection = [&](std::int64_t main, std::int64_t deputy) {
        EXPECT_EQ(Ask(ApiHelper::StartBreed, 0, main, deputy, false, false).code, 10);
        return mSeen.LastTip();
    };
    // Makes a fresh twin whose aptitude differs from mMain's by the given amount, so a single
    // condition can be broken at a time.
    const auto changedBy = [&](float aptitude) {
        const std::int64_t uid = Twin(mMain)->UID;
        Player().AddHorseZiZhi(uid, AttributeType::SpeedFinalAdd, aptitude);
        return uid;
    };
    EXPECT_EQ(objection(mMain->UID, 5), "不存在的马");
    EXPECT_EQ(objection(mMain->UID, mMain->UID), "需要2匹马才能繁育");
    // Taking away the main's whole aptitude leaves the deputy with about none.
    EXPECT_EQ(objection(mMain->UID, changedBy(-GetHorseAllZiZhi(mMain))), "副马资质不满足");
    EXPECT_EQ(objection(changedBy(50'000), mMain->UID), "提升马场等级可继续繁育此赛马");
    // Training comes last because mMain takes part in the earlier cases too, where it must still
    // be free.
    Player().StartTrainHorse({mMain->UID}, true);
    EXPECT_EQ(objection(changedBy(0), mMain->UID), "该马正在训练");
}

} // namespace
} // namespace paddock
