/*
 * Checks when rewards are paid, refused or repeated, from plain goods to sign-in, idle and online
 * time, lottery draws, adventure tasks and level locks, and ends with one check of angles. The
 * tests put known numbers into the shared tables, config or player, make a request through Ask or
 * a direct call, and compare the answer code, the goods or the tips seen. Time is moved with Away
 * and Play, so their order relative to the requests is part of each case. An answer of 0 means
 * done and 10 means refused.
 */
#include "framework/settings/GameSettings.h"
#include "model/Geometry.h"
#include "model/adventures/Adventures.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/training/Training.h"
#include "services/server/NetConfigManager.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

using RewardTest = FarmTest;

TEST_F(RewardTest, APaymentNeedsTheWholeAmountAndTimedGoldIsPaidAsGold) {
    SetGold(100);
    EXPECT_FALSE(ApiHelper::PropsIsEnough(Constant::Gold_ID, -101, true));
    EXPECT_EQ(mSeen.LastTip(), "金币不足");
    // A payment of 101 out of 100 must leave the balance alone, so that the exact payment of 100
    // after it can bring it to 0.
    ApiHelper::UpdateProps(Constant::Gold_ID, -101);
    ApiHelper::UpdateProps(Constant::Gold_ID, -100);
    // Two types and two counts against a single id do not pair up, so nothing is given and the
    // gold stays at 0.
    EXPECT_TRUE(ApiHelper::UpdateGoods("1;1", "Gold", "5;5").empty());
    EXPECT_EQ(Gold(), 0);

    SetConfig("TimeGoldCoefficient", "4");
    auto& pouch = Edit(Tables::Props.GetAllDatasByType(static_cast<int>(PropType::TimeGold)).at(0));
    pouch.Parameter = 30;
    EXPECT_EQ(ApiHelper::UpdateGoods(GoodsType::Props, pouch.Id, 3).at(0).ID, Constant::Gold_ID);
    // At a parameter of 30 and a coefficient of 4, one pouch is worth two building rewards, so
    // three pay six. The pouches themselves never stay in stock.
    EXPECT_EQ(Gold(), 3 * 2 * GameFunction::GetBuildingGoldReward());
    EXPECT_EQ(Player().GetPropCount(pouch.Id), 0);
}

TEST_F(RewardTest, TheSignInCalendarRepeats) {
    const int days = Tables::SignIn.GetCount();
    // A multiple of the length means the last day, not day 0. With 7 days, 8 gives 1, 13 gives 6
    // and 0 gives 7.
    for (const auto& [count, day] : {std::pair{1, 1}, {days, days}, {days + 1, 1}, {2 * days - 1, days - 1}, {0, days}})
        EXPECT_EQ(GameFunction::GetSignInDay(count), day) << count;
    // Each edited row pays its own number in diamonds, so the goods show which row was used: the
    // last one at twice the length, the first one a day later.
    for (const auto& [index, row] : {std::pair{2 * days, days}, {2 * days + 1, 1}}) {
        Edit(Tables::SignIn.GetSignInData(row)).GoodsType = 1;
        Edit(Tables::SignIn.GetSignInData(row)).GoodsID = Constant::Diamond_ID;
        Edit(Tables::SignIn.GetSignInData(row)).GoodsCount = row;
        Player().mSignInDayIndex = index;
        Player().ClearSignInData();
        EXPECT_EQ(Ask(ApiHelper::SignIn).goods, (GoodsList{{GoodsType::Props, Constant::Diamond_ID, row}}));
    }
}

TEST_F(RewardTest, IdleGoldNeedsItsLeastTimeAndThenStartsOver) {
    SetConfig("TimeGoldReceiveMinTime", "0.5");
    // Half an hour is 1800 seconds. The early claim must not reset the clock, because the single
    // second added next has to complete the 1800.
    Away(1799);
    EXPECT_TRUE(Ask(ApiHelper::RececiveOnHookReward, 1).goods.empty());
    Away(1);
    EXPECT_EQ(Ask(ApiHelper::RececiveOnHookReward, 2).goods.at(0).count,
              2 * GameFunction::GetOnHookGoldReward(1800).count);
    EXPECT_TRUE(Ask(ApiHelper::RececiveOnHookReward, 1).goods.empty());
}

TEST_F(RewardTest, OnlineRewardsCountOnlyTimePlayedAndPayOnce) {
    SetAccountLevel(10);
    SetConfig("OnlineHorseRewardTime", "3");
    auto& daily = Edit(&Tables::DailyOnline.GetRows().front());
    daily.Time = 3;
    // Ten minutes away leave the full three seconds in the tip, whereas 3.5 seconds of play
    // satisfy both online rewards.
    Away(600);
    EXPECT_EQ(Ask(ApiHelper::ReceiveDayOnLineReward, daily.RewardID).code, 10);
    EXPECT_EQ(mSeen.LastTip(), "请继续游玩00:00:03即可获得");

    Play(3.5f);
    EXPECT_EQ(Ask(ApiHelper::ReceiveDayOnLineReward, daily.RewardID).code, 0);
    EXPECT_EQ(Ask(ApiHelper::ReceiveDayOnLineReward, daily.RewardID).code, 10);
    GameFunction::OpenRewardDialog(Ask(ApiHelper::ReceiveActiveOnLineReward).goods);
    EXPECT_EQ(mSeen.requests.at(0).parameters.As<HorsePtr>("HorseInfo"), Player().mMyHorseInfos.Values().at(0));
    EXPECT_EQ(Ask(ApiHelper::ReceiveActiveOnLineReward).code, 10);
}

TEST_F(RewardTest, AdvertsEarnOneLotteryDrawADay) {
    GameSettings::Instance().AdShowType = AD_SHOW_TYPE::Pass;
    SetConfig("LotteryCostNumber", "2;1");
    EXPECT_EQ(Ask(ApiHelper::StartLottery).code, 10);
    NetConfigManager::Instance()->mIsLotteryActiveOpen = true;
    const auto watchAndTry = [] {
        GameFunction::ShowRewardAd("test");
        return Ask(ApiHelper::StartLottery).code;
    };
    // Two adverts buy the first draw. A third brings no second draw that day, while one more
    // advert on the next day does.
    EXPECT_EQ(watchAndTry(), 10);
    EXPECT_EQ(watchAndTry(), 0);
    ApiHelper::EndLottery(-1);
    EXPECT_EQ(watchAndTry(), 10);
    Away(24 * 3600);
    EXPECT_EQ(watchAndTry(), 0);
    ApiHelper::EndLottery(-1);
    EXPECT_EQ(watchAndTry(), 10);
}

TEST_F(RewardTest, AnAdventureTaskCountsGoodEnoughGradesOfItsGameAndAFirstSPaysOnce) {
    const std::string game = Tables::PartyData.GetFirstData()->Id;
    const auto record = Player().mPartTaskInfos.Values().at(0);
    auto& task = Edit(Tables::PartyTask.GetPartyTaskByTaskID(record->taskID));
    task.PartyID = game;
    task.PatyScore = static_cast<int>(ScoreType::A);
    task.CompleteNumber = 2;
    // Only the last of these three results counts: B is below the required A, and the S belongs to
    // another game. This needs first and last table rows that differ.
    ApiHelper::EndPartGame(game, ScoreType::B);
    ApiHelper::EndPartGame(Tables::PartyData.GetEndData()->Id, ScoreType::S);
    ApiHelper::EndPartGame(game, ScoreType::A);
    EXPECT_EQ(record->completeTimes, 1);
    EXPECT_FALSE(GameFunction::IsCanReceivePartReward(game));

    // The first S completes the task and opens the level reward. The second pass earns another S,
    // yet both claims are refused.
    for (const int code : {0, 10}) {
        ApiHelper::EndPartGame(game, ScoreType::S);
        EXPECT_EQ(Ask(ApiHelper::ReceivePartTaskReward, task.TaskId).code, code);
        EXPECT_EQ(Ask(ApiHelper::ReceivePartLevelReward, game).code, code);
    }
}

TEST_F(RewardTest, ALockedPlaceSaysWhatItTakesAndOpensAtThatLevel) {
    const int level = GameFunction::GetUnLockFunctionLevel(Constant::Key_PVP_Function);
    SetAccountLevel(level - 1);
    EXPECT_FALSE(GameFunction::IsUnLockPvp(true));
    GameFunction::JumpScene(TaskType::PvpScore);
    EXPECT_EQ(mSeen.tips,
              (std::vector<std::string>{fmt::format("需要马场等级{}解锁", level), "竞马场未解锁，无法跳转"}));
    SetAccountLevel(level);
    GameFunction::JumpScene(TaskType::PvpScore);
    EXPECT_EQ(mSeen.requests.at(0).key, Constant::HorsePvpDialog);

    // Chapters unlock later than levels do: reaching the level is enough, but the chapter itself
    // must be passed, so equality is still locked.
    const int chapter = GameFunction::GetUnLockFunctionChapter(Constant::Key_Horse_Sample_Function);
    SetChapter(chapter);
    EXPECT_FALSE(GameFunction::IsUnLockAllHorsePic());
    SetChapter(chapter + 1);
    EXPECT_TRUE(GameFunction::IsUnLockAllHorsePic());
}

TEST(GeometryTest, DirectionsAreMeasuredFromTheRight) {
    // The height of 5 must not affect the angle, and directions below the axis come out negative,
    // -45 rather than 315.
    for (const auto& [x, y, degrees] : {std::tuple{1, 0, 0.f}, {0, 2, 90.f}, {-1, 0, 180.f}, {3, -3, -45.f}})
        EXPECT_NEAR(GameFunction::GetAngleByPoint(Vec3(x, y, 5), Vec3(0)), degrees, 0.001);
}

} // namespace
} // namespace paddock
