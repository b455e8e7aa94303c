/*
 * Tests the horse market from the course list to the edge of a purchase: locked courses, listed
 * prices and kinds, paid evaluations, new batches and a short purse. Each test opens the market,
 * adjusts tickets or counters in the player data, then taps and checks both the screen and the
 * room held in mDealRoomInfos.
 */
#include "MarketFixture.h"
#include "engine/scene/Node.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"

namespace paddock {
namespace {

using MarketTest = MarketFixture;

TEST_F(MarketTest, ALockedCourseIsNotEntered) {
    OpenMarket(1);
    Drive("tap Course2\nwait 1\nabsent XiangMaChooseDialog");
    EXPECT_EQ(mSeen.LastTip(), "马场等级3解锁");
    EXPECT_FALSE(Player().mDealRoomInfos.Contains("2"));
}

// The list's starting prices read as the counters do.
TEST_F(MarketTest, TheListsPricesReadAsTheCounters) {
    OpenMarket(1);
    // Read off the list as it is built, scrolled into view or not.
    const Node& list = GetDriver().Find("Courses");
    // The three prices cover a plain number and the shortened form with and without a decimal.
    for (const auto& [course, price] : {std::pair{"Course1", "400"}, {"Course5", "3.6m"}, {"Course6", "13m"}})
        EXPECT_EQ(list.FindBelow(fmt::format("{}/Pill", course))->GetBelow<Text>()->PlainText(), price) << course;
}

TEST_F(MarketTest, ACourseListsItsRareKinds) {
    OpenMarket(1);
    Drive("tap Course2/Kinds\nuntil HorseFramDialog/梅花角\nexpect HorseFramDialog/墨纹\nabsent 虎纹彪");
    Drive("tap HorseFramDialog/close\nwait 1\nabsent HorseFramDialog");
}

TEST_F(MarketTest, EvaluatingIsFreeAndThenTakesATicketOrAnAdvert) {
    OpenMarket();
    TestFarm::SetProp(Constant::Ticket_Pinggu, 1);
    EnterCourse("2");
    // Leaves the room with one free evaluation, so the three horses below are paid for in turn by
    // the free one, the ticket and an advert.
    Player().mDealRoomInfos.At("2")->allAssementIndex = 1;
    Drive("tap LookBtn");
    EXPECT_EQ(mSeen.LastTip(), "请选择看中的马");

    Drive("tap Horse0\nexpect HorsePanel/???\nexpect Free/1/*\ntap Evaluate\nabsent ???\nabsent Evaluate");
    // The panel shows the aptitude rounded down to a whole number.
    EXPECT_EQ(TextOf("Speed"), std::to_string(FloorToInt(GameFunction::GetHorseZiZhi(Offered("2"), kHorseStats[0]))));
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Pinggu), 1);

    Drive("tap Horse1\nabsent Free\nexpect Tickets/1\ntap Evaluate\nabsent ???");
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Pinggu), 0);

    Drive("tap Horse2\nabsent Tickets\nexpect Evaluate/Advert\ntap Evaluate\nuntil 总资质 60");
}

TEST_F(MarketTest, ANewBatchCostsOneTicketAndShowsNothingOfTheOldOne) {
    OpenMarket();
    TestFarm::SetProp(Constant::Ticket_Huanyipi, 2);
    EnterCourse("2");
    const DealHorsePtr old = Offered("2");
    const std::string power = std::to_string(GameFunction::GetHorseFightPower(old, true));
    Drive("tap Horse0\ntap Evaluate\ntap CloseBtn");
    // Entering again shows that the evaluation stays with the horse: its power is readable without
    // paying twice.
    EnterCourse("2");
    Drive("tap Horse0");
    EXPECT_EQ(TextOf("Power"), power);

    Drive("tap ChangeABatchBtn\nwait 1");
    // The position is noted beforehand so that both quick taps land on the same spot, whatever the
    // first one does to the button. Together they may cost only one ticket.
    const Vec2 button = GetDriver().Find("ChangeHorse").WorldRect().Centre();
    // Script coordinates count down from the top of a screen 1920 high, while the rectangle counts
    // up from the bottom, so y is turned over.
    Drive(fmt::format("tap {0} {1}\ntap {0} {1}\nwait 2\nexpect Welcome\ntap Horse0", button.x, 1920 - button.y));
    EXPECT_NE(Offered("2"), old);
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Huanyipi), 1);
    EXPECT_EQ(TextOf("Power"), "???");
    Drive("expect Horse0/Front\nabsent Horse0/Front#2");
}

TEST_F(MarketTest, AdvertsBuyBatchesUntilTheDaysAreUsedUp) {
    OpenMarket();
    TestFarm::SetProp(Constant::Ticket_Huanyipi, 0);
    // One below the limit leaves a single batch to be had by advert: the dialog reads 1, then 0,
    // and the next try is refused.
    Player().mXiangMaChangeAdsTimes = Config("XiangMaChangeAdsMaxTimes") - 1;
    EnterCourse("2");
    const DealHorsePtr old = Offered("2");
    Drive("tap ChangeABatchBtn\nuntil 剩余次数:1\ntap ChangeHorse");
    ASSERT_TRUE(GetDriver().PlayUntil([&] { return Offered("2") != old; }, 60));
    Drive("wait 2\ntap ChangeABatchBtn\nuntil 剩余次数:0\ntap ChangeHorse");
    EXPECT_EQ(mSeen.LastTip(), "当日次数已用完");
}

TEST_F(MarketTest, WithoutTheAskingPriceNoPurchaseStarts) {
    OpenMarket();
    EnterCourse("2");
    // One gold below the starting price brings the gold offer in place of the deal, and no horse
    // is marked as being dealt for.
    TestFarm::SetGold(Offered("2")->initPrice - 1);
    Drive("tap Horse0\ntap LookBtn\nuntil AddGoldCommonDialog\nabsent XiangMaDialog");
    EXPECT_EQ(Player().mDealRoomInfos.At("2")->isDealingHorseUID, 0);
}

} // namespace
} // namespace paddock
