/*
 * Takes horses from the stable to the sale shelf and on to each way off it: collected after the
 * selling time, sold at once, or taken back. Prices are set by hand and gold is compared before
 * and after, so a payment that is missing, wrong or made twice shows up. The player's shelf data
 * is keyed by the horse's UID, while the screen numbers its places from 0.
 */
#include "StableFixture.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

/// The sale shelf at a farm level that opens two of its six places.
class SaleShelfTest : public StableFixture {
protected:
    SaleShelfTest() {
        TestFarm::SetAccountLevel(6);
        Enter();
    }

    static std::int64_t DownTime(const MyHorsePtr& horse) {
        const auto sale = Player().mOnShelfHorseInfos.Get(horse->UID);
        return sale ? sale->downTime : -1;
    }

    void OpenShelf() { Open(Constant::SaleDialog); }
};

TEST_F(SaleShelfTest, FromTheRacetrackThroughAShelvingToItsCollection) {
    const auto herd = GiveHerd(2);
    herd[0]->price = 2500;
    Drive("tap BottomBar/Racetrack\nwait 1\ntap Sale\nuntil SaleDialog\ntap Place0/SaleAddHorse\nuntil StableDialog\n"
          "tap Horse0\ntap StableDialog/Sale\nwait 1\nexpect Place0/Selling");
    const std::int64_t gold = TestFarm::Gold();
    // Waits 10 beyond the selling time, so the sale is over however the taps before it fell.
    Drive(fmt::format("wait {}\nexpect Place0/Sold\ntap Place0/GetGold\nwait 0.5\nexpect Place0/SaleAddHorse\n"
                      "tap SaleDialog/Close\nwait 1\nabsent SaleDialog",
                      Config("SaleTime") + 10));
    EXPECT_EQ(TestFarm::Gold(), gold + 2500);
    EXPECT_FALSE(Player().FindHorse(herd[0]->UID));
    EXPECT_TRUE(Player().mOnShelfHorseInfos.empty());
}

TEST_F(SaleShelfTest, TheRacetrackTileWaitsForSellingToUnlock) {
    // Overrides the level 6 of the constructor while the game is running; one level lower the tile
    // must not open the shelf.
    TestFarm::SetAccountLevel(5);
    Drive("tap BottomBar/Racetrack\nwait 1\ntap Sale\nwait 1\nabsent SaleDialog");
}

TEST_F(SaleShelfTest, LockedPlacesNameTheLevelThatOpensThem) {
    // Makes sure that level 6 still opens two places, on which the numbering below rests: places 0
    // and 1 are open and place 2 is the first locked one.
    ASSERT_EQ(GameFunction::GetSellSlotCount(Player().mAccountLevel), 2);
    OpenShelf();
    Drive("expect Place0/SaleAddHorse\nexpect Place1/SaleAddHorse\nabsent Place2/SaleAddHorse\nabsent "
          "Place5/SaleAddHorse");
    for (const auto& [place, level] : {std::pair{2, 13}, {3, 20}, {4, 24}, {5, 28}})
        EXPECT_EQ(TextOf(fmt::format("Place{}/Locked/Pill", place)), fmt::format("{}级马场解锁", level));
}

TEST_F(SaleShelfTest, AChosenHorseLeavesTheStableAndIsSoldAtOnceForHalfAsMuchAgain) {
    const auto herd = GiveHerd(2);
    // An odd price shows how the half is rounded: 10001 and half again is 15001.5, and 15001 is
    // paid. In the short format the two read 1m and 1.5m.
    herd[0]->price = 10001;
    OpenShelf();
    Drive(
        "tap Place1/SaleAddHorse\nuntil StableDialog\ntap Horse0\ntap StableDialog/Sale\nwait 1\nabsent StableDialog");
    ASSERT_TRUE(GameFunction::HorseIsOnShelf(herd[0]->UID));
    // The stall shows what a buyer will pay, in the counters' format.
    Drive("expect Place1/Selling/04:59\nexpect Place1/Horse/Price/1m\nexpect Place0/SaleAddHorse\nwait 2\n"
          "expect Place1/04:57");

    // The last horse of the stable stays in it.
    Drive("tap Place0/SaleAddHorse\nuntil StableDialog\ntap Horse0");
    EXPECT_EQ(TipAfter("StableDialog/Sale"), "最少保留一匹马");
    Drive("tap Chooser/Close\nwait 1");

    const std::int64_t gold = TestFarm::Gold();
    // The receipt names what the sale at once paid: half as much again.
    Drive("tap Place1/AdsSale\nuntil ShowRewardDialog\nwait 1\nexpect ShowRewardDialog/1.5m\n"
          "expect Place1/SaleAddHorse\nabsent Place1/Selling");
    EXPECT_EQ(TestFarm::Gold(), gold + 15001);
    TakeReward();
    EXPECT_EQ(TestFarm::Gold(), gold + 15001) << "the receipt pays nothing more";
    EXPECT_FALSE(Player().FindHorse(herd[0]->UID));
}

TEST_F(SaleShelfTest, AHorseBoughtWhileTheGameWasClosedShowsItsPriceAndPaysItOnce) {
    const auto herd = GiveHerd(3);
    herd[1]->price = 4321;
    ApiHelper::PutOnShelf(herd[1]->UID);
    // The relaunch passes more than the selling time, so the sale ends with no screen open to see
    // it.
    Relaunch(Config("SaleTime") + 5);
    OpenShelf();
    Drive("expect Place0/Sold\nexpect Place0/GetGold/4321\nabsent Place0/Selling\nexpect Place1/SaleAddHorse");

    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Place0/GetGold\nwait 0.5\nabsent Place0/GetGold\nexpect Place0/SaleAddHorse");
    EXPECT_EQ(TestFarm::Gold(), gold + 4321);
    // Asks for the same sale again without the screen, since the button is gone by now; the
    // refusal must also leave the gold as it is.
    EXPECT_EQ(Ask(ApiHelper::SellHorse, herd[1]->UID, false).code, ResultCode::kRefused);
    EXPECT_EQ(TestFarm::Gold(), gold + 4321);
}

TEST_F(SaleShelfTest, TakingBackAsksFirstAndNeedsRoomInTheStable) {
    const auto herd = GiveHerd(2);
    ApiHelper::PutOnShelf(herd[0]->UID);
    OpenShelf();
    Drive("tap Place0/Undercarriage\nuntil SaleOffSheflDialog\nwait 1\nexpect SaleOffSheflDialog/马0\ntap "
          "SaleOffSheflDialog/close#2\n"
          "wait 0.5\nabsent SaleOffSheflDialog\nexpect Place0/Selling");

    // Fills every free place, so the horse on the shelf has nowhere to return to.
    while (GameFunction::StableSlotIsEnough())
        TestFarm::GiveHorse();
    Drive("tap Place0/Undercarriage\nuntil SaleOffSheflDialog");
    EXPECT_EQ(TipAfter("offShelf"), "马厩已满");
    EXPECT_TRUE(GameFunction::HorseIsOnShelf(herd[0]->UID));

    // Frees a single place while the dialog stays open, so the second tap shows that room is
    // checked at each tap and not once on opening.
    Player().RemoveMyHorse(Player().mMyHorseInfos.Keys().back());
    Drive("tap offShelf\nwait 0.5\nabsent SaleOffSheflDialog\nexpect Place0/SaleAddHorse\nabsent Place0/Selling");
    EXPECT_FALSE(GameFunction::HorseIsOnShelf(herd[0]->UID));
    EXPECT_TRUE(Player().FindHorse(herd[0]->UID));
}

TEST_F(SaleShelfTest, ATakeBackAtTheMomentOfTheSaleIsRefused) {
    const auto herd = GiveHerd(2);
    ApiHelper::PutOnShelf(herd[0]->UID);
    OpenShelf();
    Drive("tap Place0/Undercarriage\nuntil SaleOffSheflDialog");
    // Ends the sale behind the open dialog, which was opened while the horse could still be taken
    // back.
    Player().mOnShelfHorseInfos.At(herd[0]->UID)->downTime = 0;
    EXPECT_EQ(TipAfter("offShelf"), "赛马已被买走");
    // The refused horse stays on the shelf.
    EXPECT_TRUE(GameFunction::HorseIsOnShelf(herd[0]->UID));
}

} // namespace
} // namespace paddock
