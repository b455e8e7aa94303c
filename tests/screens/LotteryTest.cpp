/*
 * Plays the lottery from watching adverts to receiving the prize, and covers the rules link and
 * the address form for prizes sent by post. Adverts are shown through GameFunction, draws are made
 * by tapping, and the results are read from the player's props, horses and mLotteryIndex. Days
 * pass by relaunching with kDay, which also puts the save to the test. The last test runs against
 * a local HTTP server, because the address counts as given only once a reply has come.
 */
#include <thread>

#include "ScreenFixture.h"
#include "engine/scene/Node.h"
#include "framework/settings/GameSettings.h"
#include "model/rewards/Lottery.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "support/LocalServer.h"
#include "ui/hub/lottery/LotteryDialog.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

class LotteryTest : public ScreenFixture {
protected:
    // Adverts needed for each draw, in order. The length of the list is also the number of draws
    // there are.
    static std::vector<int> Costs() { return StaticDataInterface::Configs.GetIntArrayDataById("LotteryCostNumber"); }

    void WatchAdverts(int count) {
        for (int i = 0; i < count; ++i) {
            GameFunction::ShowRewardAd(DataConstant::AdPositIon_BookCoin);
            Drive("wait 0.5");
        }
    }

    void OpenLottery() { Drive("tap Lottery\nuntil LotteryDialog"); }

    void FillInTheForm() { Drive("tap Name\ntype 张三\ntap Phone\ntype 13800000000\ntap Address\ntype 青原路1号"); }

    // Fits only attempts that end in a message box; an empty field answers with a tip instead. The
    // text is read before ok closes the box.
    std::string Submit() {
        Drive("tap Submit\nuntil MessageBox/ok");
        const std::string answer = TextOf("MessageBox/Message");
        Drive("tap MessageBox/ok\nwait 0.5");
        return answer;
    }

    // Adds up the counts of every prop in the table, so a prize shows whichever prop it is. Horses
    // are not props and are counted separately.
    static std::int64_t EverythingOwned() {
        std::int64_t sum = 0;
        for (const auto& prop : StaticDataInterface::Props.GetRows())
            sum += Player().GetPropCount(prop.Id);
        return sum;
    }
};

TEST_F(LotteryTest, AdvertsEarnADrawADayAndTheLastGivesAHorse) {
    Enter();
    const std::vector<int> costs = Costs();
    const auto horses = Player().mMyHorseInfos.Keys().size();
    for (size_t draw = 0; draw < costs.size(); ++draw) {
        // Stops one advert short, so that the counter reads one below the cost and no draw is
        // offered yet.
        WatchAdverts(costs[draw] - 1);
        OpenLottery();
        EXPECT_EQ(TextOf("advertisement"), fmt::format("{}/{}", costs[draw] - 1, costs[draw]));
        EXPECT_EQ(TipAfter("advertisement"), "还要观看1次广告");
        Drive("absent luckDraw\ntap return");
        WatchAdverts(1);
        OpenLottery();
        Drive("tap luckDraw");
        // The last draw opens the horse's own dialog instead of the reward dialog, so it is
        // checked after the loop.
        if (draw + 1 == costs.size())
            break;
        Drive("until ShowRewardDialog");
        TakeReward();
        // Even with the next draw's adverts all watched, a second draw on the same day is refused.
        WatchAdverts(costs[draw + 1]);
        EXPECT_EQ(TipAfter("advertisement"), "每天只能抽奖一次");
        EXPECT_EQ(Player().mMyHorseInfos.Keys().size(), horses);
        // The next round expects its counter to read one below the cost after that many new
        // adverts, so yesterday's must not carry over.
        Relaunch(kDay);
    }
    Drive("until HorseInfoDialog\ntap HorseInfoDialog/close");
    ASSERT_EQ(Player().mMyHorseInfos.Keys().size(), horses + 1);
    EXPECT_EQ(SpeciesOf(Player().mMyHorseInfos.Values().back()->ID)->Heterogeneous, SpeciesKind::kDivine);
    EXPECT_EQ(TipAfter("advertisement"), "您的抽奖机会已用完");
    Relaunch(kDay);
    Drive("absent Lottery");
}

TEST(OfflineLotteryTest, TheEntryIsHiddenWithTheNetworkOff) {
    const LogWatch log;
    // Builds its own game, because the network has to be switched off before the farm is entered.
    Game game({.virtualNowMs = kFarmStartMs});
    GameSettings::Instance().NetEnable = false;
    GameSettings::Instance().GAME_GUIDE_OFF = true;
    Driver(game.GetEngine()).Run("until enterGame\ntap enterGame\nwait 2.5\nexpect setting\nabsent Lottery");
}

TEST_F(LotteryTest, QuittingWhileTheWheelTurnsKeepsThePrize) {
    Enter();
    const auto drawAndQuit = [&] {
        // mLotteryIndex is the place of the next draw and so picks its cost from the list.
        WatchAdverts(Costs().at(Player().mLotteryIndex));
        OpenLottery();
        // Half a second after the tap neither prize dialog is up, so the restart comes before the
        // player has been shown anything.
        Drive("tap luckDraw\nwait 0.5\nabsent ShowRewardDialog\nabsent HorseInfoDialog");
        Relaunch(kDay);
    };
    const std::int64_t owned = EverythingOwned();
    drawAndQuit();
    EXPECT_EQ(Player().mLotteryIndex, 1);
    EXPECT_GT(EverythingOwned(), owned);

    const auto horses = Player().mMyHorseInfos.Keys().size();
    // Skips to the final draw, whose prize is a horse, so horses are counted here instead of
    // props.
    Player().mLotteryIndex = static_cast<int>(Costs().size()) - 1;
    drawAndQuit();
    EXPECT_EQ(Player().mMyHorseInfos.Keys().size(), horses + 1);
}

TEST_F(LotteryTest, TheRulesLinkOpensAPageThatExists) {
    Enter();
    OpenLottery();
    std::string log;
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    Drive("tap rule\ntap LotteryTipDialog/Rule");
    EXPECT_THAT(log, testing::HasSubstr("打开页面：rules.html"));

    log.clear();
    // Without a base address the link must open no page, and the dialog must still close.
    GameSettings::Instance().HttpUrl.clear();
    Drive("tap LotteryTipDialog/Rule\ntap LotteryTipDialog/Close\nwait 0.5\nabsent LotteryTipDialog");
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("rules.html")));
}

// The fields are checked in the order name, phone, address. Each step fills one more field, and
// the tip moves on to the next empty one.
TEST_F(LotteryTest, TheAddressFormChecksItsFieldsAndClaimsNoFalseSuccess) {
    Enter();
    OpenLottery();
    Drive("tap address");
    EXPECT_EQ(TipAfter("Submit"), "收件人不能为空");
    // Ideographic spaces are no name either.
    Drive("tap Name\ntype \u3000\u3000\u3000");
    EXPECT_EQ(TipAfter("Submit"), "收件人不能为空");
    Drive("tap Name\ntype 张三");
    EXPECT_EQ(TipAfter("Submit"), "手机号不能为空");
    Drive("tap Phone\ntype 13800000000");
    EXPECT_EQ(TipAfter("Submit"), "收件人地址不能为空");
    Drive("tap Address\ntype 青原路1号");
    EXPECT_EQ(Submit(), "暂无需要邮寄的奖品，地址未提交");

    // With a prize on record the form gets past that check and tries to send. The attempt fails,
    // and a failed attempt must not mark the address as given.
    Player().mLotteryRewardTypes = {1};
    EXPECT_EQ(Submit(), "信息更新失败，请稍后重试");
    EXPECT_FALSE(Player().mIsCommitAddress);
    // Cancel keeps the form open, which is why close can be tapped a second time; ok then leaves
    // it.
    Drive("tap LotteryCommitAddressDialog/close\ntap MessageBox/cancel\nwait 0.5");
    Drive("tap LotteryCommitAddressDialog/close\ntap MessageBox/ok\nwait 1\nabsent LotteryCommitAddressDialog");
}

TEST_F(LotteryTest, ARealPrizeAsksForAnAddressUntilTheServerHasIt) {
    const LocalServer server([](int socket) {
        ReadHttpRequest(socket);
        SendText(socket, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n{\"code\":0}");
    });
    Enter();
    OpenLottery();
    // Stages the result directly in place of a draw: the prize is recorded first, then its dialog
    // is run.
    ApiHelper::EndLottery(2);
    const Ref<LotteryDialog> lottery = GetDriver().Find("LotteryDialog").Get<LotteryDialog>();
    lottery->Run(lottery->ShowResult(2, {}));
    Drive("until hideReward\nuntil LotteryCommitAddressDialog");

    Relaunch();
    // After the restart the form opens by itself along with the lottery, so filling it in needs no
    // tap on the address button.
    OpenLottery();
    FillInTheForm();
    GameSettings::Instance().HttpUrl = server.Url();
    Drive("tap Submit");
    // The server answers in real time, however fast the frames run.
    ASSERT_TRUE(GetDriver().PlayUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Player().mIsCommitAddress;
    }));
    Drive("until 地址提交成功，静候礼物吧~\ntap MessageBox/ok\ntap LotteryCommitAddressDialog/close\ntap return");
    OpenLottery();
    Drive("wait 1\nabsent LotteryCommitAddressDialog");
}

} // namespace
} // namespace paddock
