/*
 * Plays breeding through the dialogs and checks both what they show and what the player's record
 * holds. The tests that breed give the farm its horses before Enter, then either fill the main and
 * deputy places by hand or start the breeding directly. From there on the state lives in the entry
 * that Breeding() reads, where the tests look at the ticket flag or change the time left. A
 * finished breeding is collected with EndBreeder, which ends in the foal's card.
 */
#include "model/breeding/Breeding.h"
#include "BreedingFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/settings/GameSettings.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"
#include "ui/hub/breeding/BreederDialog.h"
#include "widgets/HorseDisplay.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

class BreedingTest : public BreedingFixture {
protected:
    // Looks the entry up anew at each call, so it stays right after a relaunch. It is null when no
    // breeding was started, and the tests for refused starts rely on that.
    static std::shared_ptr<BreedInfo> Breeding() { return Player().mBreedInfos.Get(0); }

    /// A main horse and a weaker one of another name, in the house.
    void BringUnlikePair() {
        GiveHerd(2).back()->ID = "1001";
        Enter();
        EnterHouse();
        BringPair();
    }

    // Needs a breeding whose countdown is over, since before that a tap on EndBreeder brings only
    // a tip. The last wait lets the card leave before the next step looks at the dialog beneath.
    void CollectAndCloseTheCard() {
        Drive("tap EndBreeder\nuntil BuyHorseDialog\ntap BuyHorseDialog/CloseBtn\nwait 1");
    }
};

TEST_F(BreedingTest, AFoalBredBeforeARestartIsCollectedAfterIt) {
    const auto parents = GiveHerd(2);
    // Cost and speed are noted while the parents are still in the stable; after the collection the
    // foal is the only horse there.
    const std::int64_t cost = GameFunction::GetBreedCost(parents[0]);
    const float speed = GameFunction::GetHorseZiZhi(parents[0], AttributeType::Speed);
    Enter();
    Drive("tap Racetrack\nuntil BreederRoom\ntap BreederRoom\ntap House0\nuntil BreederDialog");
    // The deputy cannot be chosen before the main horse.
    EXPECT_EQ(TipAfter("AddLast"), "请先选择主马");
    BringPair();
    Drive("absent Tickets");
    EXPECT_EQ(TextOf("Price"), GameFunction::GetScienceNumber(cost));
    EXPECT_GT(std::stoi(TextOf("Forecast/speed/Gain")), 0);

    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Breeder\nwait 0.5\nexpect Countdown\nexpect Heart\nabsent Breeder\nabsent ChangeMan");
    EXPECT_EQ(TestFarm::Gold(), gold - cost);
    // Tapping too early must neither end the breeding nor hand out a foal.
    EXPECT_EQ(TipAfter("EndBreeder"), "培育时间未结束");
    Drive("tap BreederDialog/close\nuntil House0/Breeding");

    // One more than the time left, so the countdown runs out while the game is closed and the yard
    // shows the foal as born on the return.
    Relaunch(Breeding()->downTime + 1);
    // A kind that the farm has never had, so that its page in the handbook is the foal's doing.
    Running().NextGainHorseID = "1004";
    // Taken before the collection. Taken later, the list would already hold the foal's kind and
    // the check at the end would fail.
    const auto knownKinds = Player().mHorseSampleBookInfos.Keys();
    Open(Constant::BreederRoomDialog);
    Drive("expect House0/Born\ntap House0\nuntil EndBreeder\nwait 0.5\nabsent Countdown\nabsent AdsBreeder");
    Drive("tap EndBreeder\nwait 0.6\nexpect Greeting\nexpect Newborn/Figure");
    // While the newborn is shown, the dialog cannot be closed, so the player cannot leave between
    // the birth and the card.
    EXPECT_FALSE(GetDriver().CanTap("BreederDialog/close"));
    Drive("until BuyHorseDialog\nwait 1\nexpect BuyHorseDialog/▲\nabsent BuyHorseDialog/▼");

    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(Player().mMyHorseInfos.Keys().size(), 1u);
    const MyHorsePtr foal = Player().mMyHorseInfos.Values().front();
    EXPECT_NE(foal->UID, parents[0]->UID);
    EXPECT_NE(foal->UID, parents[1]->UID);
    // The rise is the difference of the two figures shown, so that the parent's and the rise add up to the foal's.
    const int gain = GameFunction::GetHorseZiZhiFigure(foal, AttributeType::Speed) - FloorToInt(speed);
    // With a parent's speed of 52.7 and a foal shown at 57, the gain is 57 - 52 = 5, and the card
    // must show that 5. Without rounding down first it would be 4.3.
    EXPECT_GT(gain, 0);
    Drive(fmt::format("expect BuyHorseDialog/{}", gain));

    Drive("tap BuyHorseDialog/CloseBtn\nwait 1\nexpect 选择主马\nabsent Newborn/Figure\nabsent EndBreeder");
    Drive("tap BreederDialog/close\nuntil House0/Free\ntap BreederRoomDialog/close\ntap HorseHandbook");
    const std::string kind = SpeciesOf(foal->ID)->Id;
    EXPECT_THAT(knownKinds, testing::Not(testing::Contains(kind)));
    Drive(fmt::format("until {0}/Quality\ntap {0}\nuntil HorseHandbookInfoDialog/{1}", kind, HorseKindName(foal->ID)));
}

TEST_F(BreedingTest, ALockedHouseIsNotEntered) {
    Enter();
    Open(Constant::BreederRoomDialog);
    const std::string lockText = TextOf("House1/Locked");
    // The level comes from the game's data, so the pattern accepts any number, while the tip must
    // repeat the label exactly.
    EXPECT_THAT(lockText, testing::MatchesRegex("马场[0-9]+级解锁"));
    EXPECT_EQ(TipAfter("House1"), lockText);
    Drive("wait 1\nabsent BreederDialog\ntap BreederRoomDialog/close");

    // Houses count from 0: the level that grants two places opens House1 and leaves House2 locked.
    TestFarm::SetAccountLevel(GameFunction::GetUnLockFunctionLevel(Constant::Key_Breed_Slot_Count, 2));
    Open(Constant::BreederRoomDialog);
    Drive("expect House2/Locked\ntap House1\nuntil BreederDialog");
}

TEST_F(BreedingTest, OnlyTheTutorialsOwnBreedingIsFreeAndInstant) {
    GiveHerd(2);
    Enter();
    // With real adverts none is watched to its end here, so a countdown that vanishes has done so
    // without one.
    GameSettings::Instance().AdShowType = AD_SHOW_TYPE::Real;
    EnterHouse();
    // Only the main horse is brought by hand. The guide event starts after it, and the breeding
    // can then begin without this test bringing a deputy.
    Bring("AddFirst", 0);
    GetDriver().Find("BreederDialog").Get<BreederDialog>()->StartGuideEvent("addBreedHorse");
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Breeder\nuntil AdsBreeder\nabsent AdsBreeder/Icon\ntap AdsBreeder\nwait 0.2\nabsent Countdown");
    EXPECT_EQ(TestFarm::Gold(), gold);
    CollectAndCloseTheCard();

    // Gives every horse one kind, so that the next pair is alike and no question about a ticket
    // comes between Breeder and the countdown.
    for (const MyHorsePtr& horse : Player().mMyHorseInfos.Values())
        horse->ID = "1003";
    BringPair();
    Drive("tap Breeder\nuntil AdsBreeder/Icon\ntap AdsBreeder\nwait 2\nexpect Countdown");
    EXPECT_LT(TestFarm::Gold(), gold);
    // The button stays on show during the countdown, but in grey.
    EXPECT_EQ(GetDriver().Find("EndBreeder").Get<Image>()->GetSprite(), Sprite::Load("Common/Kit/button_grey"));
}

TEST_F(BreedingTest, AnUnlikePairIsAskedAboutATicket) {
    TestFarm::SetProp(Constant::Ticket_Wenyu, 0);
    BringUnlikePair();
    // Every figure that cannot be known reads the same.
    for (const char* figure : {"speed", "accelerate", "endurance", "dexterous"})
        EXPECT_EQ(TextOf(fmt::format("Forecast/{}/Gain", figure)), "???") << figure;
    // The prompt has three ways on: One breeds without a ticket, Two spends a ticket, and Three
    // gives up.
    Drive("expect Tickets/0\ntap Breeder\nuntil BreederPromptDialog");
    EXPECT_EQ(TipAfter("Two"), "稳育券不足");
    Drive("tap Three\nwait 1\nabsent BreederPromptDialog");
    EXPECT_FALSE(Breeding());

    // Starting from two tickets, the count of 1 afterwards shows that exactly one was spent.
    TestFarm::SetProp(Constant::Ticket_Wenyu, 2);
    Drive("tap Breeder\ntap Two\nwait 1\nexpect Tickets/1");
    EXPECT_TRUE(Breeding()->useTicket);
    Drive("tap AdsBreeder\nwait 1\nabsent Countdown");
    CollectAndCloseTheCard();
    Drive("absent Tickets\nabsent Stability");
}

TEST_F(BreedingTest, GoldIsOfferedForABreedingThatIsTooDear) {
    BringUnlikePair();
    TestFarm::SetGold(0);
    Drive("tap Breeder\ntap One\nuntil AddGoldCommonDialog\ntap AddGoldCommonDialog/close");
    EXPECT_FALSE(Breeding());
    TestFarm::SetGold(100000);
    // The refused attempt leaves the pair in place, so tapping Breeder again is enough once there
    // is gold.
    Drive("wait 1\ntap Breeder\ntap One\nuntil Countdown");
    EXPECT_FALSE(Breeding()->useTicket);
}

TEST_F(BreedingTest, ANewMainHorseSendsTheDeputyBack) {
    BringUnlikePair();
    Drive("tap ChangeMan\nuntil Horse0/Unfit\nexpect Horse0/Chosen");
    EXPECT_EQ(TipAfter("StableDialog/Breeder"), "该马已被选择");
    Drive("tap Chooser/Close\nwait 0.5");
    Bring("ChangeMan", 1);
    Drive("expect Main/马1\nexpect Deputy/选择副马\nabsent Breeder\nabsent Stability\nabsent WuManStand/Figure");
    // A dash stands for a missing deputy, unlike the question marks of an unlike pair.
    EXPECT_EQ(TextOf("Forecast/speed/Gain"), "-");
}

TEST_F(BreedingTest, TheYardSeesACountdownEnd) {
    const auto parents = GiveHerd(2);
    Enter();
    ApiHelper::StartBreed(0, parents[0]->UID, parents[1]->UID, false, false);
    // Shortened after the start, so that the end comes while the yard is open. The yard must turn
    // from 00:02 to Born by itself, without being reopened.
    Breeding()->downTime = 5;
    Open(Constant::BreederRoomDialog);
    Drive("until House0/00:02\nabsent House0/Born\nuntil House0/Born 4\nabsent House0/Breeding");
}

TEST_F(BreedingTest, TheNotesListTheVariantsAndTheEvolutions) {
    Enter();
    EnterHouse();
    Drive("tap BreederTip\ntap BreederTipDialog/close\ntap BuWenDingTip\nuntil 墨纹\nabsent 棕花");
    // Tapping a variant in this list must not open its page in the handbook.
    Drive("tap 墨纹\nwait 0.5\nabsent HorseHandbookInfoDialog\ntap BuWenDingTipDialog/close");
    Drive("tap RuleDescription\nuntil Evolution0/棕花\nexpect Evolution0/枣骝\ntap RuleDescriptionDialog/close");
    Drive("wait 1\nabsent RuleDescriptionDialog");
}

} // namespace
} // namespace paddock
