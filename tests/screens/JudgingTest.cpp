/*
 * Plays through judging a horse: asking about its marks, watching the price move, buying, and
 * resuming after a restart. StartJudging replaces the offered horse's price and marks with known
 * ones, so every later figure can be worked out by hand. The tests then ask about marks one by one
 * or have the mirror reveal them, and compare bill, chart and visible spots with those figures.
 * Relaunch is used to see what of a purchase was kept.
 */
#include "MarketFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "model/market/Market.h"
#include "ui/training/market/XiangMaDialog.h"
#include "widgets/ShownNumbers.h"
#include "widgets/XiangMaWidget.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class JudgingTest : public MarketFixture {
protected:
    /// Begins on a horse asked at 1000 with one mark of each type, each in another view. Two must be asked about.
    void StartJudging() {
        OpenMarket();
        EnterCourse("2");
        mHorse = Offered("2");
        // Both prices start equal: the shares below are taken of the opening price, while the deal
        // price moves with the answers.
        mHorse->initPrice = mHorse->dealPrice = 1000;
        mHorse->scarInfos = {};
        AddMark("4", 1, ScarType::Light, -0.0625f);
        AddMark("11", -1, ScarType::Severe, -0.25f);
        AddMark("27", -1, ScarType::Talent, 0.125f);
        AddMark("34", 1, ScarType::UpPrice, 0.0625f);
        Drive("tap Horse0\ntap LookBtn\nuntil AskBtn\nwait 1");
    }

    // Stores the mark under the same id that it carries itself. The share is signed: below zero
    // lowers the price, above zero raises it.
    void AddMark(const std::string& id, int side, ScarType type, float share) {
        const auto mark = std::make_shared<HorseScarInfo>();
        mark->scarID = id;
        mark->isFlip = side;
        mark->scarType = type;
        mark->fallPrice = share;
        mHorse->scarInfos.Set(id, mark);
    }

    void AskAbout(const std::string& spot) { Drive("tap " + spot + "/SpotButton\nwait 0.5\ntap AskBtn\nwait 3.5"); }
    void Turn(const std::string& arrow = "RightBtn") { Drive("tap " + arrow + "\nwait 0.6"); }

    // Walks the static table, so names come in the table's order, and keeps the spots that can be
    // seen in the current view only.
    Names VisibleSpots() {
        Names spots;
        for (const std::string& spot : StaticDataInterface::HorseScar.GetAllScar()) {
            if (GetDriver().Sees(spot + "/Art"))
                spots.push_back(spot);
        }
        return spots;
    }

    // Collects the texts of the shown rows, label before amount, and adds the deal price as the
    // last entry.
    Names Bill() {
        Names texts;
        for (const Ref<Text>& text : GetDriver().Find("Bill/Rows").GetAllBelow<Text>()) {
            if (text->GetNode().IsShown())
                texts.push_back(text->GetText());
        }
        texts.push_back(TextOf("DealPrice"));
        return texts;
    }

    /// The chart's points, in prices.
    std::vector<int> Chart() {
        std::vector<int> prices;
        // The first point stands for the opening price of 1000 and serves as the scale: a point at
        // 0.938 of its height reads as 938. This holds only for a horse that opens at 1000.
        const Node& first = GetDriver().Find("Plot/Point");
        for (const auto& child : first.Parent()->Children()) {
            if (child->Name() == "Point")
                prices.push_back(RoundToInt(child->LocalPosition().y / first.LocalPosition().y * 1000));
        }
        return prices;
    }

    XiangMaDialog& Screen() { return *GetDriver().Find("XiangMaDialog").Get<XiangMaDialog>(); }

    DealHorsePtr mHorse;
};

TEST_F(JudgingTest, EitherArrowLeadsThroughAllFourViews) {
    StartJudging();
    // Judging starts on the view of signet4, so four turns to the right end where they began. The
    // turns to the left then start from there and meet signet34 first.
    for (const auto& [arrow, spots] : {std::pair{"RightBtn", Names{"signet11", "signet27", "signet34", "signet4"}},
                                       std::pair{"LeftBtn", Names{"signet34", "signet27"}}}) {
        for (const std::string& spot : spots) {
            Turn(arrow);
            EXPECT_THAT(VisibleSpots(), ElementsAre(spot)) << arrow;
        }
    }
}

TEST_F(JudgingTest, AnswersMoveThePriceAndTheHorseIsBoughtForIt) {
    StartJudging();
    Drive("tap AskBtn");
    EXPECT_EQ(mSeen.LastTip(), "请选择要询问的位置");
    AskAbout("signet4");
    EXPECT_THAT(VisibleSpots(), IsEmpty());
    // One of the two required questions has been asked, so one is still due and buying is refused.
    Drive("expect QuestionsDue/1\ntap BuyBtn");
    EXPECT_EQ(mSeen.LastTip(), "未达到最少询问次数");

    Turn();
    Drive("tap signet11/SpotButton\nuntil 腿上缠着绷带*\ntap AskBtn\nuntil 摔过一跤*\nwait 3\nabsent QuestionsDue");
    Turn();
    AskAbout("signet27");
    // Each share is of the opening 1000, not of the running price: the second answer takes 250,
    // where a quarter of 938 would be 234.5. The price goes 1000, 938, 688, 813. The mark nobody
    // asked about has no row.
    EXPECT_THAT(Bill(), ElementsAre("开价", "1000", "脖子擦伤", "-62", "前腿骨裂", "-250", "流星印", "+125", "813"));
    EXPECT_THAT(Chart(), ElementsAre(1000, 938, 688, 813));

    const std::int64_t gold = TestFarm::Gold();
    Drive("tap BuyBtn\nuntil BuyHorseDialog\nwait 1.5\nexpect Prices/813\nexpect Talent0\nabsent XiangMaDialog");
    EXPECT_EQ(TestFarm::Gold(), gold - 813);
    ASSERT_EQ(Player().mMyHorseInfos.Values().size(), 1u);
    const auto& talents = Player().mMyHorseInfos.Values().front()->talentInfos;
    const auto* species = StaticDataInterface::HorseType.GetHorseData(HorseRowOf(mHorse->ID)->HorseType);
    // One talent comes from the talent mark that was uncovered; a species with a unique talent of
    // its own adds the second.
    EXPECT_EQ(talents.size(), species->UniqueTalent.empty() ? 1u : 2u);
    Drive("tap BuyHorseDialog/CloseBtn\nwait 1\nabsent BuyHorseDialog");
}

TEST_F(JudgingTest, APurchaseLeftHalfwayResumesAfterARestart) {
    StartJudging();
    AskAbout("signet4");
    Turn();
    AskAbout("signet11");
    const Names bill = Bill();

    Relaunch();
    // Declining must not discard the purchase, which is why the second restart is expected to ask
    // again.
    Drive("until 您上次买马未交易成功*\ntap MessageBox/取消\nwait 1\nabsent XiangMaDialog\nabsent MessageBox/取消");
    Relaunch();
    Drive("until 您上次买马未交易成功*\ntap 确定\nuntil AskBtn\nwait 1");
    EXPECT_EQ(Bill(), bill);
    EXPECT_THAT(Chart(), ElementsAre(1000, 938, 688));
    EXPECT_THAT(VisibleSpots(), IsEmpty());
    // Leaving the judging keeps the purchase open too: the course brings up the question instead
    // of its choice of horses.
    Drive("tap CloseBtn\nwait 1\ntap Course1\nuntil 您上次买马未交易成功*\nabsent XiangMaChooseDialog");
}

TEST_F(JudgingTest, NothingInterruptsThePaidReveal) {
    StartJudging();
    TestFarm::SetProp(Constant::Ticket_Mirrun, 2);
    Drive("tap LookAll\ntap Mirrun\nwait 1.5");
    for (const char* button : {"BuyBtn", "XiangMaDialog/CloseBtn", "LookAll"})
        EXPECT_FALSE(GetDriver().CanTap(button)) << button;
    // Calls the handler directly, past the cover that stops a finger, because the purchase has to
    // be refused there as well.
    Screen().ButtonClick("BuyBtn");

    Drive("wait 2.22");
    EXPECT_TRUE(GetDriver().CanTap("BuyBtn"));
    EXPECT_EQ(mHorse->dealPrice, 813);
    EXPECT_THAT(Chart(), ElementsAre(1000, 938, 688, 813));
    // The mirror passes over the mark that would raise the price, so the result is 813 and that
    // mark stays unasked.
    EXPECT_EQ(mHorse->scarInfos.At("34")->clickIndex, 0);
    // Of two tickets one is left: the reveal costs a single ticket however many marks it uncovers.
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Mirrun), 1);
    Drive("tap AskBtn");
    // The mark passed over does not count as still to be found.
    EXPECT_EQ(mSeen.LastTip(), "已经发现所有痕迹");
}

TEST_F(JudgingTest, QuittingDuringThePaidRevealKeepsAllOfIt) {
    StartJudging();
    TestFarm::SetProp(Constant::Ticket_Mirrun, 1);
    Drive("tap LookAll\ntap Mirrun\nwait 1.5");
    // At this moment the button shows only the first step, 938. After the restart it shows 813, so
    // the outcome must have been kept before the reveal had finished playing.
    Drive("expect BuyBtn/938");

    Relaunch();
    Drive("until 您上次买马未交易成功*\ntap 确定\nuntil AskBtn\nwait 1\nexpect BuyBtn/813");
    EXPECT_THAT(Chart(), ElementsAre(1000, 938, 688, 813));
}

TEST_F(JudgingTest, AMirroredPurchaseComesBackAsTheMirrorLeftIt) {
    StartJudging();
    AskAbout("signet4");
    TestFarm::SetProp(Constant::Ticket_Mirrun, 1);
    Drive("tap LookAll\ntap Mirrun\nwait 4\nexpect Questions/0/*\nabsent QuestionsDue");
    // One mark was asked about by hand and the rest left to the mirror, so the bill to be restored
    // mixes both ways.
    const Names bill = Bill();
    Turn();
    Turn();
    EXPECT_THAT(VisibleSpots(), IsEmpty()) << "the price-raising mark that the mirror passed over";
    Drive("tap CloseBtn\nwait 1");

    Relaunch();
    Drive("until 您上次买马未交易成功*\ntap 确定\nuntil AskBtn\nwait 1");
    EXPECT_EQ(Bill(), bill);
    Drive("expect Questions/0/*\nabsent QuestionsDue");
    // Every view is looked at, since a mark that came back would be visible from one side only.
    for (int view = 0; view < 4; ++view, Turn())
        EXPECT_THAT(VisibleSpots(), IsEmpty()) << view;
    Drive("tap AskBtn");
    EXPECT_EQ(mSeen.LastTip(), "已经发现所有痕迹");
    Drive("tap BuyBtn\nuntil BuyHorseDialog\nwait 1.5\nexpect Prices/813");
}

TEST_F(JudgingTest, AnAdvertMakesUpMissingGold) {
    StartJudging();
    Screen().StartGuideEvent("fixTalent");
    Drive("tap LookAll\ntap Mirrun\nwait 4");
    TestFarm::SetGold(800);
    // The price is 813 and the purse holds 800, so the advert has to supply 13. Paying then leaves
    // exactly nothing.
    Drive("tap BuyBtn\nuntil AdsAddGoldDialog/13\ntap confirm\nuntil BuyHorseDialog 60");
    EXPECT_EQ(TestFarm::Gold(), 0);
}

TEST_F(JudgingTest, TheHintHandAloneFindsAllFourMarksOfTheFirstHorse) {
    OpenMarket(1);
    ApiHelper::EntryDealHouse("1", 1);
    EnterCourse("1");
    Drive("tap Horse0\ntap LookBtn\nuntil AskBtn\nwait 1");
    Screen().StartGuideEvent("firstGuide");

    // A player who selects a spot and then wanders off is still led.
    Drive("tap signet4/SpotButton\ntap LeftBtn\ntap RightBtn\nfollow 8");
    // Nobody but the hand chose what to ask, so four checks mean that it led to every mark.
    EXPECT_EQ(Offered("1")->checkTimes, 4);
    Drive("absent GuideHand\ntap BuyBtn\nuntil BuyHorseDialog");
}

TEST_F(JudgingTest, AHorseShownWithoutSpotsKeepsThemHidden) {
    StartJudging();
    const Ref<XiangMaWidget> judged = GetDriver().Find("XiangMaDialog").GetBelow<XiangMaWidget>();
    const auto model = Assets::Get().Load<Template>(XiangMaWidget::TemplateOf(mHorse->ID));
    // A second widget for the same horse is placed under the same parent. The judged one is hidden
    // next, or its own spots would be found in place of this one's.
    XiangMaWidget& plain = PlaceHorseModel(*model, judged->GetNode().Parent(), 1);
    judged->GetNode().SetActive(false);
    plain.Run(plain.InitHorse(mHorse, false));
    Drive("wait 0.5\nexpect Front/Body");
    EXPECT_THAT(VisibleSpots(), IsEmpty());
    // Turning it round redraws the marks of each side.
    for (const bool front : {false, true}) {
        plain.ShowHorse(front);
        EXPECT_THAT(VisibleSpots(), IsEmpty()) << front;
    }
}

} // namespace
} // namespace paddock
