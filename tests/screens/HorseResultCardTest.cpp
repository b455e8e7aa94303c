/*
 * Opens the result card under its different titles and checks what each adds: gains over a parent,
 * hoof progress or a verdict on a price. The card compares two states, so each test prepares both
 * sides before opening it. Where a test opens it repeatedly, the old card is closed first.
 */
#include "MarketFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "model/horses/Aptitude.h"

namespace paddock {
namespace {

class HorseResultCardTest : public MarketFixture {
protected:
    HorseResultCardTest() : mHorse(TestFarm::GiveHorse("1007")) { Enter(); }

    // Hides the inherited Open, so tests name only the parameters; the wait lets the card settle
    // before it is read.
    void Open(Parameters parameters) {
        ScreenFixture::Open(Constant::BuyHorseDialog, std::move(parameters));
        Drive("wait 0.5");
    }

    MyHorsePtr mHorse;
};

TEST_F(HorseResultCardTest, AFoalIsComparedWithItsParent) {
    AttributeMap parent;
    // The lead is the parent's, so the foal gains 12.5 and loses 2.5. Rounding goes downwards,
    // which gives 12 and -3.
    for (const auto& [stat, lead] : {std::pair{AttributeType::Speed, -12.5f}, {AttributeType::Endurance, 2.5f}})
        parent.Set(stat, GameFunction::GetHorseZiZhi(mHorse, stat) + lead);
    Open({{"title", std::string("Get")}, {"uid", mHorse->UID}, {"FloatNum", parent}});

    Drive("expect Gain/12\nexpect Gain/-3\nabsent Gain#3\nabsent Verdict");
    EXPECT_EQ(TextOf("Gain"), "▲");
    EXPECT_EQ(TextOf("Gain#2"), "▼");
    Drive("tap Attr\nexpect Attributes\nabsent Gain");
}

TEST_F(HorseResultCardTest, CareShowsTheHoofLevelInPlaceOfTheTalents) {
    // Level 3 opens at 11.
    Player().mAccountLevel = 11;
    // The visit holds level 1 and the player already level 2; that difference is what makes the
    // card announce a new level.
    Running().mHorseHoofLevel = 1;
    Running().mHorseHoofAddExp = 7;
    Player().mHorseHoofLevel = 2;
    Player().mHorseHoofExp = 3;
    const Parameters visit{{"title", std::string("BaoYang")}, {"uid", mHorse->UID}, {"price", std::int64_t{321}}};
    Open(visit);
    Drive("expect Prices/321\nexpect NewLevel/2\nexpect +7\nabsent Capped\nabsent Talents");
    EXPECT_EQ(TextOf("Care/Bar"), fmt::format("3/{}", StaticDataInterface::MaintenanceLevel.GetData(2)->BasicsExp));
    EXPECT_EQ(mSeen.LastTip(), "马儿已恢复状态");

    Drive("tap BuyHorseDialog/CloseBtn\nwait 1");
    Player().mAccountLevel = 10;
    Open(visit);
    Drive("expect NewLevel/2\nexpect Capped");
    Drive("tap BuyHorseDialog/CloseBtn\nwait 1");
    // With both at the last level nothing is new, and the bar shows the bare experience because no
    // further need exists.
    Player().mHorseHoofLevel = Running().mHorseHoofLevel = StaticDataInterface::MaintenanceLevel.GetLastData()->Level;
    Open(visit);
    Drive("absent NewLevel\nexpect Capped");
    EXPECT_EQ(TextOf("Care/Bar"), "3");
}

TEST_F(HorseResultCardTest, APurchaseGetsItsVerdict) {
    const auto deal = std::make_shared<DealHorseInfo>();
    // Copies only the part that both types share; the prices are set separately.
    static_cast<HorseBaseInfo&>(*deal) = *mHorse;
    deal->initPrice = 1000;
    // Half the initial price, the price itself and 1.3 times it.
    for (const auto& [paid, verdict] : {std::pair{500, "verdict_4"}, {1000, "verdict_2"}, {1300, "verdict_0"}}) {
        deal->dealPrice = paid;
        Open({{"title", std::string("XiangMa")}, {"dealHorseInfo", deal}});
        EXPECT_EQ(GetDriver().Find("Verdict/Words").Get<Image>()->ShownSprite()->Name(), verdict);
        // Checks both directions at once: red above the initial price of 1000, and not red at or
        // below it.
        EXPECT_EQ(GetDriver().Find("PriceAfter").Get<Text>()->GetColor() == Color::Bytes(253, 40, 57), paid > 1000);
        Drive("tap BuyHorseDialog/CloseBtn\nwait 1");
    }
}

} // namespace
} // namespace paddock
