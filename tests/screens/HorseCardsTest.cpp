/*
 * Opens the cards and small dialogs about horses, rewards and talents with hand-made parameters
 * and checks both what they draw and what they change. The hall is entered in the fixture's
 * constructor, so a test sets its horses and levels with the game already running and before it
 * opens the dialog concerned. Dialogs that report back do so through functions passed as
 * parameters, which write to the test's local variables.
 */
#include "StableFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

using testing::HasSubstr;

class HorseCardsTest : public StableFixture {
protected:
    HorseCardsTest() { Enter(); }

    /// The sprites of the layers that a portrait shows.
    std::vector<std::string> LayersOf(std::string_view portrait) {
        std::vector<std::string> layers;
        for (const Ref<Image>& image : GetDriver().Find(portrait).GetAllBelow<Image>()) {
            // Hidden layers stay below the portrait's node, so without this check a coat without
            // hair and tail would seem to have them.
            if (image->GetNode().IsShown())
                layers.emplace_back(image->ShownSprite()->Name());
        }
        return layers;
    }
};

TEST_F(HorseCardsTest, TheCardShowsAHorseOnTwoTabs) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    horse->hairIndex = 4;
    horse->tailIndex = 7;
    // The two calls differ in the last argument: this one gives the kind's standard, the next the
    // horse's own aptitude.
    const float standard = GameFunction::GetHorseZiZhi(horse, AttributeType::Speed, true);
    const float speed = GameFunction::GetHorseZiZhi(horse, AttributeType::Speed);

    Open(Constant::HorseInfoDialog, {{"HorseInfo", horse}});
    EXPECT_THAT(LayersOf("HorseCard/HorseIcon"),
                testing::ElementsAre(HasSubstr("zaoliu"), HasSubstr("4"), HasSubstr("tail_7")));
    Drive(fmt::format("expect HorseCard/马0\nexpect 还没有天赋*\nabsent Talent0\nexpect Attributes/{0}\n"
                      "tap ZiZhi\nabsent Attributes\nexpect Aptitudes/{0}",
                      FloorToInt(speed)));
    // The bar is full at one and a half times the standard, so a horse exactly at the standard
    // fills two thirds of it.
    EXPECT_NEAR(GetDriver().Find("Aptitudes/Fill").Get<Image>()->FillAmount(), speed / (1.5f * standard), 1e-4f);

    // The same widget is given another horse, whose picture is one layer; the hair and tail layers
    // of the first must vanish.
    GetDriver().Find("HorseCard/HorseIcon").Get<HorseIconWidget>()->InitHorseIcon("3001", 1, 1);
    EXPECT_THAT(LayersOf("HorseCard/HorseIcon"), testing::ElementsAre(HasSubstr("chiyan")));
}

TEST_F(HorseCardsTest, ATalentsTipOpensOnceHoweverLongItIsPressed) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    horse->talentInfos = {Talent("1001", 3)};
    Open(Constant::HorseInfoDialog, {{"HorseInfo", horse}});
    // From a quick tap to a long hold. Each time the tip is closed and must stay away, which a
    // second one beneath it would not.
    for (const float seconds : {0.05f, 0.2f, 0.22f, 0.24f, 1.0f}) {
        GetDriver().Hold("HorseCard/Talent0", seconds);
        Drive("until 整场比赛速度提高*\ntap TalentTipDialog/TalentChip\ntap TalentTipDialog/close\nwait 0.5");
        Drive("absent TalentTipDialog");
    }
}

TEST_F(HorseCardsTest, RewardsAreShownAsWhatTheyAreWorthAndExplainThemselves) {
    const GoodsList won = ApiHelper::UpdateGoods(GoodsType::Horse, "Gift_Meihua", 1);
    // The talent gives the horse's card something to be recognised by further down.
    Player().FindHorse(won.at(0).UID)->talentInfos = {Talent("1002", 1)};
    const std::int64_t gold = GameFunction::GetGoodsInfo(GoodsType::Props, "GoldSack", 1)->count;
    int closings = 0;
    // The horse is handed over first, yet the gold is expected in the first cell and the horse in
    // the second.
    Open(Constant::ShowRewardDialog, {{"goodlist", GoodsList{won[0], {GoodsType::Props, "GoldSack", 1}}},
                                      {"callBack", [&closings] { ++closings; }}});

    EXPECT_EQ(TextOf("Goods0/Count"), GameFunction::GetScienceNumber(gold));
    Drive("tap Goods0\nuntil GoodsItemInfoDialog/金币\ntap GoodsItemInfoDialog/close");
    Drive(
        "tap Goods1\nuntil HorseInfoDialog/身轻如燕\ntap HorseInfoDialog/close\ntap ShowRewardDialog/close\nwait 0.5");
    // Closing the two cards opened from the rewards must not call back; only closing the reward
    // dialog does.
    EXPECT_EQ(closings, 1);

    // A count of 0 shows the picture without a number.
    Open(Constant::ShowRewardDialog, {{"goodlist", GoodsList{{GoodsType::Props, "PvpTicket", 0}}}});
    Drive("expect Goods0/Prop\nabsent Goods0/Count");
}

TEST_F(HorseCardsTest, BookCoinsAreOfferedForAnAdvertAndAModeNeedsItsTicket) {
    TestFarm::SetAccountLevel(12);
    TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 0);
    // One ticket here and none for the other mode, so that a covered and an open entry stand side
    // by side.
    TestFarm::SetProp(Constant::Pvp_Ticket_ID, 1);
    const std::int64_t coins = Player().GetPropCount(Constant::BookCoin_ID);
    bool refreshed = false;
    Open(Constant::BookCoinNotGnoughDialog, {{"BookCoinNotGnough", [&refreshed] { refreshed = true; }}});

    Drive("expect BookCoinNotGnoughDialog/Tolvane/Cover\nabsent BookCoinNotGnoughDialog/Pvp/Cover");
    EXPECT_EQ(TipAfter("BookCoinNotGnoughDialog/Tolvane"), "没有次数");
    Drive("tap Ads\nwait 1\nabsent BookCoinNotGnoughDialog\nexpect ShowRewardDialog/Goods0/10");
    EXPECT_EQ(Player().GetPropCount(Constant::BookCoin_ID), coins + 10);
    EXPECT_TRUE(refreshed);
}

TEST_F(HorseCardsTest, AFullStableOffersAPlaceAndOnceItIsOpenASale) {
    // Fills each place of the stable, so that one more horse would not fit.
    GiveHerd(GameFunction::GetStableSlotCount(1));
    Open(Constant::HorseSlotMaxDialog);
    Drive("absent HorseSlotMaxDialog/Sale\ntap Ads\nuntil 已增加一个槽位\nwait 0.5\nabsent HorseSlotMaxDialog");
    EXPECT_TRUE(GameFunction::StableSlotIsEnough());

    // The sale was missing before and appears with this level; it leads on to the chooser.
    TestFarm::SetAccountLevel(6);
    Open(Constant::HorseSlotMaxDialog);
    Drive("tap HorseSlotMaxDialog/Sale\nuntil Horse0\ntap Chooser/Close\nwait 0.5\nabsent StableDialog");
}

TEST_F(HorseCardsTest, ATalentIsForgottenOnlyAfterTheQuestion) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    horse->talentInfos = {Talent("1001", 1), Talent("1002", 2), Talent("1003", 5)};
    // False opens the dialog for forgetting, true for raising.
    Open(Constant::UpTalentDialog, {{"horseUid", horse->UID}, {"UpOrThrow", false}});
    Drive("expect Talent0/Lit\nabsent Talent3\ntap Talent1\nabsent Talent0/Lit\nexpect Talent1/Lit");
    // Holding the third talent shows its tip but leaves the second selected, as the horses's
    // remaining talents prove later.
    Drive("hold Talent2 0.4\ntap TalentTipDialog/close\ntap ThrowTalent\ntap 取消\nwait 0.5");
    EXPECT_EQ(horse->talentInfos.size(), 3u);

    Drive("tap ThrowTalent\ntap 确定\nuntil 遗忘天赋成功\nwait 0.5\nabsent UpTalentDialog");
    // Stops the test here if the size is wrong, since the next lines index the list.
    ASSERT_EQ(horse->talentInfos.size(), 2u);
    EXPECT_EQ(horse->talentInfos[1]->talentID, "1003");
    EXPECT_EQ(horse->talentInfos[0]->talentID, "1001");
}

TEST_F(HorseCardsTest, ATalentAtItsTopLevelIsNotOfferedForRaising) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    horse->talentInfos = {Talent("1001", 5), Talent("1002", 2)};
    Open(Constant::UpTalentDialog, {{"horseUid", horse->UID}, {"UpOrThrow", true}});
    EXPECT_EQ(TipAfter("UpTalent"), "");
    // The cells keep the talents' own positions: the first is left out at level 5, and the second
    // is still Talent1.
    Drive("absent Talent0\ntap Talent1\ntap UpTalent\nuntil 升级天赋成功");
    EXPECT_EQ(horse->talentInfos[1]->talentLevel, 3);
}

} // namespace
} // namespace paddock
