/*
 * Drives the hub's home screen by short text scripts and checks it against model state that the
 * tests change directly. Most tests prepare the farm, call Enter, change something, then wait in a
 * script until the screen has caught up. Some changes are followed by a message sent by hand,
 * others are left for the screen to notice. The last two tests skip the screen and ask the red dot
 * rules themselves, so they never enter the hub.
 */
#include "ChapterFixture.h"
#include "engine/core/Clock.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "widgets/RedDotRules.h"

namespace paddock {
namespace {

using HubHomeTest = ChapterFixture;

// Reports the two events after which the tests find the first level's reward ready. The level does
// not rise here: it waits until the reward is received, through the API or the dialog.
void FinishTheFirstLevel() {
    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce);
    GameFunction::ExecTaskEvent(TaskType::RaceChampionOnce);
}

TEST_F(HubHomeTest, TheTaskEntryLooksLockedUntilItOpens) {
    Enter();
    Drive("expect Task/TaskLock");
    EXPECT_EQ(TipAfter("Task"), "需要通关青原村解锁");
    TestFarm::SetChapter(2);
    // The chapter was set straight in the model, so the refresh message is sent by hand before the
    // lock is expected to go.
    Emit(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
    Drive("wait 0.5\nabsent Task/TaskLock\nexpect Task/任务");
}

TEST_F(HubHomeTest, AClockSetRightFromDaysAheadSaysUntilWhenTheDaysRewardsWait) {
    constexpr std::int64_t kDayMs = 86'400'000;
    Enter();
    Drive("absent DayWait/*刷新*");
    // The farm's day began on 5 January at noon; the clock was three days ahead, and is set right.
    Clock::Get().Skip(-3 * kDayMs);
    Drive("wait 1.5\nexpect DayWait/每日奖励要等到1月6日才刷新");
    // The clock stood at noon on 2 January after the correction. Two days and eleven hours lead to
    // 23:00 on 4 January, one hour short of the date on which the latest day began, so the notice
    // must still stand.
    Clock::Get().Skip(2 * kDayMs + std::int64_t{11} * 3'600'000);
    Drive("wait 1.5\nexpect DayWait/每日奖励要等到1月6日才刷新");
    // From the date of the latest day begun on, the next day comes at midnight as ever.
    Clock::Get().Skip(3'600'000);
    // The last hour makes it 00:00 on 5 January, the date of the latest day begun. From here an
    // ordinary midnight brings the next day and the notice has nothing left to say.
    Drive("wait 1.5\nabsent DayWait/*刷新*");
}

TEST_F(HubHomeTest, TheTopBarFollowsGoldBookCoinsAndTheLevel) {
    TestFarm::SetGold(0);
    Enter();
    ApiHelper::UpdateProps(Constant::Gold_ID, 123456);
    ApiHelper::UpdateProps(Constant::BookCoin_ID, 123456);
    // Book coins are written in full and at once, while the same amount of gold is shortened and
    // arrives late.
    EXPECT_EQ(TextOf("BookCoinPurse"), "123456");
    // The gold's counter waits for its coins.
    EXPECT_EQ(TextOf("GoldPurse"), "0");
    Drive("wait 2.5");
    // Gold is shown in units of ten thousand: 123456 / 10000 = 12.3456, which is written with one
    // decimal as 12.3m.
    EXPECT_EQ(TextOf("GoldPurse"), "12.3m");

    Drive("absent accountLevel/LevelUp\nexpect 2级开放训练");
    FinishTheFirstLevel();
    Drive("until accountLevel/LevelUp");
    ApiHelper::ReceiveAccountTaskReward();
    Drive("wait 1.1\nabsent accountLevel/LevelUp\nabsent 2级开放训练");
    EXPECT_EQ(TextOf("accountLevel/Level"), "2");
}

TEST_F(HubHomeTest, WhatALevelUnlocksIsRevealedOnceAndNotAgainAfterARace) {
    GiveHorseFor(1001, 1.3f);
    Enter();
    Drive("absent SignBtn");
    FinishTheFirstLevel();
    // The new button must stay hidden while the dialog that announces it is still up, and appears
    // only once that dialog has gone.
    Drive("tap accountLevel\ntap RacetrackInfoDialog/Receive\nuntil UnLockFunctionTipDialog/开放签到\nabsent SignBtn");
    Drive("wait 2.5\nabsent UnLockFunctionTipDialog\nexpect SignBtn");

    Drive("tap Continue\ntap Race\nuntil BigMap\nwait 1.5");
    RaceAndComeBack();
    Drive("tap Train\nwait 3\nexpect SignBtn\nexpect MainTaskBar");
    // The count covers the whole test, so a second announcement on the way back from the race
    // would make it 2.
    EXPECT_EQ(TimesOpened(Constant::UnLockFunctionTipDialog), 1);
}

TEST_F(HubHomeTest, UnlocksInQuickSuccessionAreAnnouncedInTurnAndAllAppear) {
    Enter();
    // Nothing is driven between the two levels, so the second refresh arrives before the first
    // announcement has had any time to play. Neither may swallow the other.
    for (const int level : {3, 4}) {
        TestFarm::SetAccountLevel(level);
        Emit(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
    }
    Drive("until 开放挂机收益\nwait 5\nexpect SignBtn\nexpect HungUpBtn\nexpect DailyOnlineRewards\nexpect "
          "OnlineRewards");
    EXPECT_EQ(TimesOpened(Constant::UnLockFunctionTipDialog), 2);

    // Once the reward is marked as received, a refresh has to take its entry away again.
    Player().mActiveOnLineRewardIsReceived = true;
    Emit(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
    Drive("absent OnlineRewards");
}

TEST_F(HubHomeTest, TheRatingIsAskedForAtHomeAfterTheFourthChapterIsWon) {
    TestFarm::SetChapter(4);
    const auto levels = StaticDataInterface::Chapter.GetChapter(4);
    // All levels of the chapter but the last are won outright, so that the one race run on screen
    // is the race that completes it.
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        Win(levels[i]->LevelId);
    GiveHorseFor(levels.back()->LevelId, 1.5f);
    OpenPanel();
    RaceAndComeBack();
    // Six seconds on the chapter screen show that the prompt does not come up there. It may open
    // only after the player has gone back to the home page.
    Drive("until ChapterPassed\nwait 6\nabsent FiveStarAppraiseDialog\ntap Train\nuntil FiveStarAppraiseDialog 3");
}

TEST_F(HubHomeTest, TheScreenThatAPlayerWasSentToOpensOnce) {
    TestFarm::SetAccountLevel(5);
    Enter();
    // The first pair is spelled out so that the list's element type can be deduced; the plain
    // braces after it convert to that type.
    for (const auto& [type, screen] : {std::pair{OpenDialogType::BookTalents, "HorseLibraryPavilionDialog"},
                                       {OpenDialogType::Breed, "BreederRoomDialog"}}) {
        Running().mOpenDialogType = type;
        // The two seconds after closing would reveal a request that was not used up, since the
        // screen would open a second time.
        Drive(fmt::format("until {0}\ntap {0}/close\nwait 2\nabsent {0}", screen));
    }
}

TEST_F(HubHomeTest, RedDotsAppearAndClear) {
    TestFarm::SetAccountLevel(2);
    TestFarm::SetChapter(2);
    Enter();
    Drive("expect SignInDot\nexpect RaceDot\nabsent StableDot\nabsent DailyTaskDot");

    ApiHelper::SignIn();
    // With chapter 2 reached, the box of chapter 1 can be taken, and the race dot is expected to
    // go once it has been.
    Player().ReceiveChapterBoxReward(1);
    Emit(Constant::MSG_NOTIFY_REFRESH_RACEREWARDISCANGET);
    TestFarm::GiveHorse();
    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce);
    Drive("wait 1.1\nabsent SignInDot\nabsent RaceDot\nexpect StableDot\nexpect DailyTaskDot");
}

TEST_F(HubHomeTest, EachDotWaitsForItsOwnMoment) {
    TestFarm::SetAccountLevel(6);
    TestFarm::SetChapter(3);
    UserModel& player = Player();
    const std::int64_t first = TestFarm::GiveHorse()->UID;
    const std::int64_t second = TestFarm::GiveHorse()->UID;
    player.StartBreed(0, first, second, false);
    player.PutOnShelf(TestFarm::GiveHorse()->UID);
    player.mBookTalentInfos.Set(1, std::make_shared<BookTalentInfo>(1));

    // The cases share one farm and nothing is undone between them. Each step may therefore wake
    // its own dot only: if it also woke a later one, that case's first check would fail.
    const std::pair<RedType, std::function<void()>> cases[] = {
        {RedType::MainTask, [] { GameFunction::ExecTaskEvent(TaskType::XiangMaOnce); }},
        {RedType::OnHookReward, [&] { player.mOnHookCumulativeTime = Config("TimeGoldMaxTime") * kHour; }},
        {RedType::RaceTrack, [&] { player.QuicklyBreed(0); }},
        {RedType::SellHorse, [&] { player.mOnShelfHorseInfos.Values().at(0)->downTime = 0; }},
        {RedType::BookTalent, [] { TestFarm::SetProp(Constant::BookCoin_ID, 10000); }},
        {RedType::OnlineRewards, [&] { player.mActiveOnLineTime = Config("OnlineHorseRewardTime"); }},
        {RedType::DailyOnlineRewards,
         [&] { player.mDayOnLineTime = StaticDataInterface::DailyOnline.GetRows()[0].Time; }},
        {RedType::Lottery, [&] { player.mLottryCount = 100; }},
    };
    Enter();
    for (const auto& [type, bringAbout] : cases) {
        EXPECT_FALSE(IsSomethingWaiting(type)) << static_cast<int>(type);
        bringAbout();
        EXPECT_TRUE(IsSomethingWaiting(type)) << static_cast<int>(type);
    }
    // A count of 100 lit the lottery dot; an index that has also reached 100 puts it out.
    player.mLotteryIndex = 100;
    EXPECT_FALSE(IsSomethingWaiting(RedType::Lottery));
    TestFarm::SetGold(0);
    EXPECT_FALSE(IsSomethingWaiting(RedType::BookTalent)) << "a book costs gold as well as coins";
}

TEST_F(HubHomeTest, AChallengeTaskOfALaterDayGivesNoDot) {
    // Emptied first, so that the single task added below is the only one that could raise the dot.
    Player().mAllChallengeTaskInfos = {};
    // A task of the player's standing completes before its day comes.
    Player().mAllChallengeTaskInfos.Set(
        "Challenge_1_305",
        std::make_shared<DailyTaskInfo>("Challenge_1_305", TaskType::HorseQualityCount, 1, TaskStatus::Completed));
    Player().mChallengeTaskDayIndex = 2;
    EXPECT_FALSE(IsSomethingWaiting(RedType::SevenDayTask));
    // Only the day index moves, from 2 to 3, so the dot can come from nothing but the task's day
    // having arrived.
    Player().mChallengeTaskDayIndex = 3;
    EXPECT_TRUE(IsSomethingWaiting(RedType::SevenDayTask));
}

TEST_F(HubHomeTest, ABuildingAtTheEndOfItsStageWaitsForTheOthersAndTheLowestGetsTheDot) {
    constexpr int kStageEnd = 10;
    const auto setLevel = [](BuildingType type, int level) { Player().mTrainBuildInfos.At(type)->buildLevel = level; };
    setLevel(BuildingType::RestaurantDrink, kStageEnd);
    setLevel(BuildingType::RestaurantEat, kStageEnd + 1);
    setLevel(BuildingType::Circle, kStageEnd - 1);
    // Enough for the trough but not for the ring, whatever the balance of the table.
    const auto priceOf = [](BuildingType type, int level) -> std::int64_t& {
        // Returns a reference into the static table's own row, so one helper both reads a price
        // and overwrites it. The cast is needed because the table hands out its rows as const.
        return const_cast<std::int64_t&>(
            StaticDataInterface::BuildingLevel.GetBuild(static_cast<int>(type), level)->UpGradeGold);
    };
    TestFarm::SetGold(priceOf(BuildingType::RestaurantDrink, kStageEnd));
    // The ring is at 9, short of the stage's end at 10, and costs one more than the gold at hand.
    // The trough is affordable but may not go on before the ring, so no dot is due.
    priceOf(BuildingType::Circle, kStageEnd - 1) = TestFarm::Gold() + 1;
    EXPECT_FALSE(IsSomethingWaiting(RedType::AllBuild));

    // With the ring at 11, the trough at 10 is the lowest of the three set here and the gold
    // matches its price exactly.
    setLevel(BuildingType::Circle, kStageEnd + 1);
    EXPECT_TRUE(IsSomethingWaiting(RedType::AllBuild));

    // Gold for everything takes the price out of the question, leaving the level alone to decide
    // which building gets the dot.
    TestFarm::SetGold(1'000'000'000);
    EXPECT_TRUE(IsSomethingWaiting(RedType::SingleBuild, BuildingType::RestaurantDrink));
    EXPECT_FALSE(IsSomethingWaiting(RedType::SingleBuild, BuildingType::Circle));
}

} // namespace
} // namespace paddock
