/*
 * Tests the dialogs that offer gold, coins or a boost for an advert, and the shortcuts out of
 * them. Offers are reached by a purchase without gold or opened directly with actions from Noting,
 * whose marks gather in mDone. A test then compares the marks, the gold and the dialogs still open
 * with what the tapped button should have done.
 */
#include "ScreenFixture.h"
#include "framework/settings/GameSettings.h"
#include "model/rewards/Rewards.h"
#include "widgets/Prices.h"

namespace paddock {
namespace {

class OffersTest : public ScreenFixture {
protected:
    // Each run appends its mark, so mDone shows which actions ran, how often and in what order.
    // The action captures the fixture and must not outlive the test.
    std::function<void()> Noting(char mark) {
        return [this, mark] { mDone += mark; };
    }

    /// The marks of the actions that have run.
    std::string mDone;
};

TEST_F(OffersTest, TheGoldOfferKeepsToItsDailyCount) {
    TestFarm::SetAccountLevel(2);
    const auto buyWithNothing = [this] {
        // Emptied on every attempt, because the accepted offer before it has just paid out gold.
        TestFarm::SetGold(0);
        Drive("tap upArchBtn\nwait 0.6\ntap upLvBtn\nwait 0.6");
    };
    Enter();
    // The dialog shows the offers left before this one is taken, so it counts from the limit down
    // to 1.
    for (int left = Config("AdsGoldMaxCount"); left > 0; --left) {
        buyWithNothing();
        EXPECT_EQ(TextOf("AddGoldCommonDialog/Left"), std::to_string(left));
        Drive("tap Add\nwait 0.6\ntap closeBtn\nwait 0.6");
        EXPECT_EQ(TestFarm::Gold(), GameFunction::GetAdsGoldReward().count);
    }

    // A restart on the same day must not renew the offers; only the one with kDay does.
    Relaunch();
    buyWithNothing();
    Drive("absent AddGoldCommonDialog");
    EXPECT_EQ(mSeen.LastTip(), "金币不足");
    Relaunch(kDay);
    buyWithNothing();
    Drive("expect AddGoldCommonDialog");
}

TEST_F(OffersTest, AnOffersActionMayMakeTheOfferAgain) {
    Enter();
    // The action of the first offer opens a second one, which must already show the first as used.
    OfferGold([] { OfferGold(); });
    Drive("tap Add\nwait 1");
    EXPECT_EQ(TextOf("AddGoldCommonDialog/Left"), std::to_string(Config("AdsGoldMaxCount") - 1));
}

TEST_F(OffersTest, AShortCutTakesThePlayerToTheAdventures) {
    TestFarm::SetAccountLevel(30);
    Enter();
    Drive("tap HorseLibraryPavilion");
    Open(Constant::BookCoinNotGnoughDialog);
    EXPECT_EQ(TipAfter("MaoXian"), "");
    Drive("until AdventureDialog/StartBtn");
}

TEST_F(OffersTest, AnAdvertThatDoesNotPlayGrantsNothing) {
    Enter();
    GameSettings::Instance().AdShowType = AD_SHOW_TYPE::Real;
    const std::int64_t gold = TestFarm::Gold();
    // The advert fails, so only the second action may run and the gold stays as it was.
    OfferGold(Noting('y'), Noting('n'));
    Drive("tap Add\nwait 0.6\ntap AddGoldCommonDialog/close");
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_EQ(mDone, "n");
}

TEST_F(OffersTest, AShortCutLeavesOnlyForAPlaceThatCanBeUsed) {
    TestFarm::SetAccountLevel(2);
    Enter();
    Drive("tap Stable");
    Player().mTrainTimes = 0;
    OfferGold({}, {}, Noting('r'));
    // None of the three places can be used, so each tap must leave the dialog open for the next
    // one, and the third action does not run.
    Drive("tap MaoXian\ntap DaHui\ntap AddGoldCommonDialog/Train");
    EXPECT_EQ(mSeen.LastTip(), "没有训练次数");
    EXPECT_EQ(mDone, "");

    Drive("tap AddGoldCommonDialog/close\nwait 0.5");
    Player().mTrainTimes = 1;
    OfferGold({}, {}, Noting('r'));
    // With one training left the shortcut works: it closes the offer and the stable beneath it,
    // then runs the third action.
    Drive("tap AddGoldCommonDialog/Train\nwait 1\nabsent AddGoldCommonDialog\nabsent StableDialog");
    EXPECT_EQ(mDone, "r");
}

TEST_F(OffersTest, EachButtonRunsItsOwnActionAndCloses) {
    const MyHorsePtr horse = TestFarm::GiveHorse();
    Enter();
    // One set serves all the dialogs below, each taking the names it knows.
    const Parameters parameters{{"confirm", Noting('y')}, {"cancel", Noting('n')},  {"exit", Noting('x')},
                                {"ToRace", Noting('t')},  {"Refresh", Noting('r')}, {"uid", horse->UID}};
    // Dialog, button and the marks expected; an empty string means that the button closes the
    // dialog without running any action.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {Constant::AdsTipDialog, "confirm", "y"},         {Constant::AdsTipDialog, "cancle", "n"},
        {Constant::AdsAddGoldDialog, "confirm", "y"},     {Constant::AdsAddGoldDialog, "cancle", ""},
        {Constant::AdsAddGoldDialog, "exit", "x"},        {Constant::StartMatchTipDialog, "close", ""},
        {Constant::StartMatchTipDialog, "NoAdsBtn", "t"}, {Constant::StartMatchTipDialog, "AdsBtn", "r"},
    };
    for (const auto& [dialog, button, done] : cases) {
        // Checked before every case, so a button that raises morale too early is caught in the
        // next round. Only the last case may raise it.
        EXPECT_EQ(Running().UpHorseMorale, 0);
        DialogManager::CreateDialog(dialog, parameters);
        Drive("tap " + button + "\nwait 0.5");
        // Takes the marks and clears them for the next case.
        EXPECT_EQ(std::exchange(mDone, ""), done) << dialog << " " << button;
        EXPECT_FALSE(DialogManager::IsDialogExist());
    }
    EXPECT_GT(Running().UpHorseMorale, 0);
}

TEST_F(OffersTest, TheGoldBagPaysOnceAndComesBackLater) {
    Enter();
    const std::int64_t gold = TestFarm::Gold();
    Drive("wait 20\ntap GoldBag\ntap receive");
    TakeReward();
    Drive("wait 2\nabsent GoldBag");
    EXPECT_EQ(TestFarm::Gold(), gold + GameFunction::GetAdsGoldReward().count);

    // Shortens the countdown to bring the bag back soon. Set again while the bag is showing, it
    // makes the bag leave.
    Player().mAdsBoxDownTime = 1;
    Drive("until GoldBag 30");
    Player().mAdsBoxDownTime = 1;
    Drive("wait 4\nabsent GoldBag");
}

} // namespace
} // namespace paddock
