/*
 * Checks the horse market from the offer to the purchase: which horses a course offers, how asking
 * about marks changes the price and talents, and how an unfinished deal survives a restart. A test
 * enters the deal house or builds a batch first, because OnOffer reads the room that this leaves
 * in the player's data. Horses are then asked about and bought with commands, and the bought one
 * is found by the number in the reply. Course rows are edited where a rule would otherwise depend
 * on chance.
 */
#include "model/market/Market.h"

#include "model/horses/Aptitude.h"
#include "model/internal/NewHorse.h"
#include "model/player/Unlocks.h"
#include "support/FarmTest.h"

#include <gmock/gmock.h>

#include <set>

namespace paddock {
namespace {

using testing::ElementsAre;

class MarketTest : public FarmTest {
protected:
    // Returns a copy of the list, so a batch that is already being walked through stays valid when
    // the room changes. The room of mCourse must exist by then.
    std::vector<DealHorsePtr> OnOffer() const { return Player().mDealRoomInfos.At(mCourse)->dealHorseInfos; }

    bool AskAbout(const DealHorsePtr& horse, const ScarPtr& scar) const {
        // The command expects the Mod of the mark, not its ID, so it is looked up first. The flag
        // in the reply is handed back as the answer.
        const std::string& mark = Tables::HorseScar.GetDataByID(scar->scarID)->Mod;
        return Ask(ApiHelper::CheckDealHorse, mCourse, horse->UID, mark, false).flag;
    }

    std::string mCourse = Tables::RaceCourse.GetRows().front().ID;
};

TEST_F(MarketTest, TheFirstGuideHorseIsJudgedAndBoughtWithTheStartingGold) {
    ASSERT_EQ(Ask(ApiHelper::EntryDealHouse, mCourse, 1).code, 0);
    const DealHorsePtr horse = OnOffer().at(1);
    EXPECT_EQ(horse->ID, Tables::Configs.GetStringArrayDataById("GuideHorseId").at(0));
    EXPECT_THAT(horse->scarInfos.Keys(), ElementsAre("4", "11", "1", "34"));
    ASSERT_EQ(Ask(ApiHelper::StartDealHorse, mCourse, horse->UID).code, 0);

    // Round prices and a single mark that lowers them by a tenth make the bill exact: 500 * 0.9 =
    // 450. The other marks are asked about as well and must leave the price alone.
    horse->dealPrice = horse->initPrice = 500;
    for (const ScarPtr& scar : horse->scarInfos.Values()) {
        scar->scarType = ScarType::Light;
        scar->fallPrice = scar->scarID == "1" ? -0.1f : 0;
        EXPECT_FALSE(AskAbout(horse, scar));
    }
    const std::int64_t gold = Gold();
    const MyHorsePtr bought = Player().FindHorse(Ask(ApiHelper::EndDealHorse, horse, 1).number);
    ASSERT_TRUE(bought);
    EXPECT_EQ(Gold(), gold - 450);
    // A light mark brings no injury along, and the aptitude the player saw at the market is the
    // one the bought horse has.
    EXPECT_EQ(bought->scarInfos.At("1")->injury, 0);
    EXPECT_EQ(GameFunction::GetHorseAllZiZhi(bought), GameFunction::GetHorseAllZiZhi(horse));
    EXPECT_TRUE(Player().mDealRoomInfos.empty());
}

TEST_F(MarketTest, OnlyATalentMarkThatWasFoundGivesATalent) {
    const std::string talent = Tables::Configs.GetDataById("SecondHorseTalent");
    // With no minimum number of questions, the horse can be bought without asking at all, which
    // the first round needs.
    Edit(Tables::RaceCourse.GetSingleDataByID(mCourse)).HorseAskAboutMin = 0;
    // Both rounds buy from the same kind of batch and differ only in whether the talent's mark was
    // asked about, so the talent must come from the question. The gold is set anew because the
    // first purchase spends some.
    for (const bool asks : {false, true}) {
        SetGold(1'000'000);
        ApiHelper::EntryDealHouse(mCourse, 0);
        ApiHelper::ChangeDealHorse(2, false);
        const DealHorsePtr horse = OnOffer().front();
        EXPECT_EQ(horse->scarInfos.Values().at(1)->scarType, ScarType::Severe);
        if (asks)
            EXPECT_TRUE(AskAbout(horse, horse->scarInfos.Values().front()));
        const MyHorsePtr bought = Player().FindHorse(Ask(ApiHelper::EndDealHorse, horse, 2).number);
        EXPECT_EQ(rules::FindTalent(bought->talentInfos, talent) != nullptr, asks);
    }
}

TEST_F(MarketTest, AnUnfinishedDealIsOfferedAgainAfterARestart) {
    ApiHelper::EntryDealHouse(mCourse, 0);
    const std::int64_t price = OnOffer().at(2)->initPrice;
    // One coin short is refused with its own code and must leave no deal open, or the restart
    // below would find one for the wrong reason.
    SetGold(price - 1);
    EXPECT_EQ(Ask(ApiHelper::StartDealHorse, mCourse, 3).code, 10001);
    EXPECT_FALSE(Running().CheckIsDealingHorse());
    SetGold(price);
    EXPECT_EQ(Ask(ApiHelper::StartDealHorse, mCourse, 3).code, 0);

    Restart();
    // Clearing the running state makes sure that the course is restored from the saved deal and is
    // not simply left over.
    Running().DealHouseID.clear();
    ASSERT_TRUE(Running().CheckIsDealingHorse());
    // Checking for an open deal also puts up the box. Accepting it requests the deal screen for
    // the same horse at its old price.
    mSeen.boxes.at(0).ok();
    EXPECT_EQ(mSeen.requests.back().parameters.As<DealHorsePtr>("horseMsg")->initPrice, price);
    EXPECT_EQ(Running().DealHouseID, mCourse);
}

TEST_F(MarketTest, EveryCourseOffersHorsesWithinItsOwnBounds) {
    SetAccountLevel(Tables::MainLevel.GetMaxLevel());
    for (const Static_Racecourse_t& course : Tables::RaceCourse.GetRows()) {
        // OnOffer follows mCourse, so it has to move along with the loop.
        mCourse = course.ID;
        const auto prices = Utils::ParseList<int>(course.HorsePrice);
        const auto mostOfType = Utils::ParseList<int>(course.SingleScarCount);
        for (int batch = 0; batch < 20; ++batch) {
            // The last argument alternates, so each course is tried ten times with it and ten
            // times without.
            Player().InitDealHorses(mCourse, 3, 0, batch % 2 == 1);
            for (const DealHorsePtr& horse : OnOffer()) {
                std::set<int> places;
                std::array<int, 4> ofType{};
                for (const auto& [id, scar] : horse->scarInfos) {
                    places.insert(Tables::HorseScar.GetDataByID(id)->LocationGroup);
                    const auto type = static_cast<size_t>(scar->scarType);
                    // The count goes up before the comparison, so the limit includes the mark at
                    // hand. The limits are listed by mark type, in the order of the enum values.
                    EXPECT_LE(++ofType.at(type), mostOfType.at(type));
                }
                EXPECT_EQ(std::ssize(places), course.MaxScarCount);
                // Exotic horses do not follow the course's own range. Their quality comes from the
                // player's unlocked racetracks, and the price check is skipped for them.
                if (rules::HorseRows(horse->ID).IsExotic()) {
                    EXPECT_EQ(horse->quality, GameFunction::GetUnlockRacetrackMaxQuality());
                    continue;
                }
                // Mind the names: MaxQuality holds the lower number and MinQuality the higher one,
                // so the range runs from MaxQuality up to MinQuality.
                EXPECT_TRUE(horse->quality >= course.MaxQuality && horse->quality <= course.MinQuality);
                EXPECT_TRUE(horse->initPrice >= prices.at(0) && horse->initPrice <= prices.at(1));
            }
        }
    }
}

TEST_F(MarketTest, EnoughChangesOfBatchGuaranteeADivineHorse) {
    auto& course = Edit(Tables::RaceCourse.GetSingleDataByID(mCourse));
    // With a single divine horse as the course's breed, divine horses can be counted by ID. A
    // chance below zero rules out luck, so those that appear come from the guarantee of every
    // third change.
    course.HorseBreed = Tables::Horse.GetRandomHorseIDByKind(SpeciesKind::kDivine)->Id;
    course.GodBaseProbability = -1;
    course.GodFloors = 3;
    ApiHelper::EntryDealHouse(mCourse, 0);
    // One ticket for each of the six changes.
    SetProp(Constant::Ticket_Huanyipi, 6);
    std::vector<std::ptrdiff_t> divine;
    for (int change = 0; change < 6; ++change) {
        ApiHelper::ChangeDealHorse(0, false);
        divine.push_back(std::ranges::count(OnOffer(), course.HorseBreed, &DealHorseInfo::ID));
    }
    // The batch from entering does not count towards the guarantee, and the count starts over
    // after it pays: changes 3 and 6 bring a divine horse, the others none.
    EXPECT_THAT(divine, ElementsAre(0, 0, 1, 0, 0, 1));
}

} // namespace
} // namespace paddock
