/*
 * Plays the adventure screens as a player would, through scripts of taps and waits, and checks
 * both the texts shown and the player's saved state. The usual path runs from the racetrack page
 * to a game's card, through the rules and countdown into play, then to the end panel and back to
 * the card, where rewards are claimed. Levels and tasks are set before the screen is opened. The
 * running game is reached through the SmallGameManager singleton, while the sprint runs in a scene
 * of its own.
 */
#include "model/adventures/Adventures.h"
#include "ScreenFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/PushButton.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameManager.h"
#include "scenes/runner/HorseRunnerScene.h"

namespace paddock {
namespace {

class AdventuresTest : public ScreenFixture {
protected:
    // Level 9 lies in the first band of the hearts table, levels 1 to 14, so a dodge game's card
    // shows X3. Tests that need the second band raise the level before opening the screen.
    void SetUp() override {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(9);
        Enter();
    }

    /// Today's tasks, each in the state given.
    static void DealTasks(std::initializer_list<std::pair<const char*, TaskStatus>> tasks) {
        // Emptied first, so that a test's tasks are the only ones there and row numbers follow
        // from what it dealt.
        Player().mPartTaskInfos.clear();
        for (const auto& [id, status] : tasks)
            Player().mPartTaskInfos.Set(id, std::make_shared<PartGameTaskInfo>(id, 0, status));
    }

    void OpenFromTheRacetrack() {
        Drive("tap BottomBar/Racetrack\nwait 1.5\ntap MaoXianPaiDui\nuntil StartBtn\nwait 1");
    }

    /// From the card to the first play frame, past the rules and the countdown.
    void StartTheShownGame() {
        // The rules must be closed before the countdown runs, and the last wait outlasts it, so
        // that play has begun on return.
        Drive("tap StartBtn\nuntil AdventureMsgDialog/Close 20\nwait 1\ntap AdventureMsgDialog/Close\nwait 4");
    }

    // Dereferences the game's current horse, so it may be called only once a game has created one.
    static BattleSmallGameHorseObjectData& Mine() { return *SmallGameManager::Instance().Player(); }
};

TEST_F(AdventuresTest, AGameFromTheRacetrackIsGradedOnceAndItsBoxAndTaskPayOnce) {
    DealTasks({{"Party1", TaskStatus::Pending}, {"Party3", TaskStatus::Pending}});
    OpenFromTheRacetrack();
    Drive("shot /tmp/adventures-screen.png\nabsent Wait");
    EXPECT_EQ(TextOf("Hearts"), "X3");
    EXPECT_EQ(TextOf("Claims"), "0/5");
    StartTheShownGame();
    Drive("shot /tmp/adventures-play.png");
    ASSERT_EQ(SmallGameManager::Instance().mCurSmallGameState, SmallGameState::PLAY);

    // The stick moves the horse where it points; the burst and the shield answer their keys.
    const float x = Mine().mPos.x;
    // The drag runs level to the right, from 220 to 380, so only the horse's x is expected to
    // grow.
    Drive("drag 220 1660 380 1660 0.5");
    EXPECT_GT(Mine().mPos.x, x + 0.3f);
    Drive("key space\nkey f");
    // Nearly the whole cooldown is still left, which shows that the burst has just fired.
    EXPECT_GT(Mine().GetAccelerateCdPct(), 0.9f);
    EXPECT_TRUE(Mine().IsShielded());

    // Kept out of harm, the horse survives the ninety seconds.
    Mine().mCanBulletHurt = false;
    // The limit of 100 leaves room beyond the ninety seconds that the game lasts.
    Drive("until AdventureOverDialog/Back 100\nwait 1\nshot /tmp/adventures-over.png");
    EXPECT_EQ(SmallGameManager::Instance().GetCurGameSorce(), ScoreType::S);
    const Ref<Node> back = &GetDriver().Find("AdventureOverDialog/Back");
    // Two clicks with no frame between them must count as one exit: Party3's completeTimes below
    // has to be 1, not 2.
    back->Get<PushButton>()->Click();
    back->Get<PushButton>()->Click();
    Drive("until StartBtn 20\nwait 2");
    EXPECT_EQ(Player().mPartTaskInfos.Get("Party1")->taskStatus, TaskStatus::Completed);
    EXPECT_EQ(Player().mPartTaskInfos.Get("Party3")->completeTimes, 1);

    // The wait refuses a second game at once.
    EXPECT_EQ(TipAfter("StartBtn"), "请等待倒计时结束");
    Drive("expect Wait");

    // Taken before either reward, so the rise checked at the end covers the first-pass box and the
    // task together.
    const std::int64_t gold = TestFarm::Gold();
    Drive("expect Shown/AlertDot\ntap GetReward\nuntil ShowRewardDialog");
    TakeReward();
    // The box stays on the card after it has paid, and a second tap brings only a tip.
    EXPECT_EQ(TipAfter("GetReward"), "已经领取过首通奖励");
    Drive("wait 1\nshot /tmp/adventures-back.png\ntap 领取\nuntil ShowRewardDialog");
    TakeReward();
    Drive("wait 1\nexpect Claimed\nshot /tmp/adventures-claimed.png");
    EXPECT_EQ(TextOf("Claims"), "1/5");
    EXPECT_GT(TestFarm::Gold(), gold);
    EXPECT_TRUE(Player().mPartGamePassRewards.Get("dihuo", false));
}

TEST_F(AdventuresTest, TheListChoosesTheShownGameAndTheHeartsTableShowsEveryBand) {
    OpenFromTheRacetrack();
    // LeftBtn is missing on the first card and appears after one step to the right.
    Drive("absent LeftBtn\ntap RightBtn\nwait 0.5\nexpect LeftBtn");
    Drive("tap HeartMsg\nuntil AdventureHeartMsgDialog\nwait 1\nshot /tmp/adventures-hearts.png");
    EXPECT_EQ(TextOf("Band1"), "马场1级~14级");
    Drive("absent Band4\ntap AdventureHeartMsgDialog/close\nwait 1");
    Drive("tap ChallengeMsg\nuntil AdventureMsgDialog/Close\nwait 1\nshot /tmp/adventures-rules.png");
    Drive("expect *横冲直撞*\ntap AdventureMsgDialog/Close\nwait 1");

    Drive("tap AllPartyData\nuntil ChooseAdventureDialog\nwait 1\nshot /tmp/adventures-list.png");
    // The list's row is tapped by its coordinates. Choosing it closes the list and shows that
    // game, which is still locked at level 9.
    Drive("tap 300 1560\nwait 1\nabsent ChooseAdventureDialog");
    EXPECT_EQ(TipAfter("StartBtn"), "未解锁");
    // Two steps back from the chosen card reach the first one, where LeftBtn is gone again.
    Drive("tap LeftBtn\ntap LeftBtn\nwait 0.5\nabsent LeftBtn");
}

TEST_F(AdventuresTest, TheLastCardStartsTheSprintAndLeavesTheRememberedCardAlone) {
    TestFarm::SetAccountLevel(17);
    OpenFromTheRacetrack();
    // Five steps lead from the first card to the sixth and last, where RightBtn disappears.
    Drive("tap RightBtn\ntap RightBtn\ntap RightBtn\ntap RightBtn\ntap RightBtn\nwait 0.5\nabsent RightBtn");
    Drive("absent Lock\ntap StartBtn");
    EXPECT_TRUE(GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRunnerScene; }, 10));
    // Starting the sprint must not store its place as the chosen game, so the index stays at the
    // first card.
    EXPECT_EQ(Running().mChoosePartyIndex, 0);
}

// A dodge game's hearts grow with the farm's level; the sprint's five are the same at every level, and the card, the
// hearts table and the run all say so.
TEST_F(AdventuresTest, TheSprintsCardItsRowOfTheHeartsTableAndItsRunAgreeOnItsHearts) {
    // Level 17 is in the second band, where a dodge game has four hearts. The sprint's five
    // differs from that, so a screen that took the wrong figure would show it.
    TestFarm::SetAccountLevel(17);
    OpenFromTheRacetrack();
    EXPECT_EQ(TextOf("Hearts"), "X4");
    Drive("tap HeartMsg\nuntil AdventureHeartMsgDialog\nwait 1");
    EXPECT_EQ(TextOf("Band2"), "马场15级~22级");
    EXPECT_EQ(TextOf("SprintBand"), "障碍冲刺：每局都有");
    EXPECT_EQ(TextOf("SprintHearts"), "X5");
    Drive("tap AdventureHeartMsgDialog/close\nwait 1");
    Drive("tap RightBtn\ntap RightBtn\ntap RightBtn\ntap RightBtn\ntap RightBtn\nwait 0.5\nabsent RightBtn");
    EXPECT_EQ(TextOf("Hearts"), "X5");
    // One card back is a dodge game again, so the figure has to follow the card in both
    // directions.
    Drive("tap LeftBtn\nwait 0.5");
    EXPECT_EQ(TextOf("Hearts"), "X4");
    Drive("tap RightBtn\nwait 0.5\ntap StartBtn");
    ASSERT_TRUE(GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRunnerScene; }, 10));
    Drive("until StartTip 10\ntap TouchArea\nwait 0.5");
    const HorseRunnerScene& run = *World::Get().Find("Runner")->Get<HorseRunnerScene>();
    EXPECT_EQ(run.Hearts(), 5);
    // Counts only the hearts switched on, since the list may hold nodes that are hidden.
    EXPECT_EQ(std::ranges::count_if(run.mHpValueList, [](const Ref<Node>& heart) { return heart->IsActive(); }), 5);
}

// The advert mark follows the day's count: once the free claims are spent, the rows that are left say that theirs
// plays an advert.
TEST_F(AdventuresTest, ClaimsAreFreeThenCostAnAdvertThenStopForTheDay) {
    DealTasks({{"Party1", TaskStatus::Completed},
               {"Party2", TaskStatus::Completed},
               {"Party5", TaskStatus::Completed},
               {"Party7", TaskStatus::Completed}});
    // Leaves one free claim. Three claims later the count is 5, so it starts at 2 and the free
    // ones end at 3.
    Player().mPartReceiveRewardTimes = Config("PartyTaskGet") - 1;
    OpenFromTheRacetrack();
    // The rows go below the list's fold, so they are reached by hand.
    const auto row = [this](int i) -> Node& {
        // Looks the row up afresh on each call, so that no node is kept across a claim, which may
        // change the list.
        return GetDriver().Find("AdventureDialog").FindBelow("Content")->Child(i);
    };
    // Watches the fourth row, which the loop never claims, so its mark can be read after every
    // claim.
    const auto isAdvertShown = [&] { return row(3).FindBelow("Advert")->IsActive(); };
    EXPECT_FALSE(isAdvertShown());
    for (int claim = 0; claim < 3; ++claim) {
        row(claim).FindBelow("GetReward")->Get<PushButton>()->Click();
        Drive("until ShowRewardDialog");
        TakeReward();
        // After the first claim the count is 3 and the mark appears; at 4 it stays. At 5 the day's
        // limit is reached, no advert would help, and the mark goes.
        EXPECT_EQ(isAdvertShown(), claim < 2) << claim;
    }
    EXPECT_EQ(TextOf("Claims"), "5/5");
    // Emptied so that the last tip can only come from the click that follows.
    mSeen.tips.clear();
    row(3).FindBelow("GetReward")->Get<PushButton>()->Click();
    EXPECT_EQ(mSeen.LastTip(), "今日次数已达上限");
    EXPECT_EQ(Player().mPartReceiveRewardTimes, 5);
    // A refused claim must leave the task completed, neither paid nor lost.
    EXPECT_EQ(Player().mPartTaskInfos.Get("Party7")->taskStatus, TaskStatus::Completed);
}

TEST_F(AdventuresTest, APauseStopsTheGameAndItsExitRecordsTheGradeReached) {
    DealTasks({{"Party1", TaskStatus::Pending}});
    OpenFromTheRacetrack();
    StartTheShownGame();
    Drive("wait 3\ntap Pause\nuntil AdventurePauseDialog/ExitGame\nwait 1\nshot /tmp/adventures-pause.png");
    // Read while the pause panel is up. Three more seconds must leave it exactly equal, and one
    // second after closing it must have grown by over half.
    const float stopped = SmallGameManager::Instance().mSmallGameTotalTimer;
    Drive("wait 3");
    EXPECT_EQ(SmallGameManager::Instance().mSmallGameTotalTimer, stopped);
    Drive("tap AdventurePauseDialog/CloseBtn\nwait 1");
    EXPECT_GT(SmallGameManager::Instance().mSmallGameTotalTimer, stopped + 0.5f);

    Drive("tap Pause\nuntil AdventurePauseDialog/ExitGame\nwait 1");
    // The time is taken from the pause panel before leaving, to compare with what the end panel
    // shows.
    const std::string reached = TextOf("AdventurePauseDialog/Time");
    Drive("tap AdventurePauseDialog/ExitGame\nuntil AdventureOverDialog/Back 5\nwait 1");
    // Leaving has settled the grade, and the end's panel shows what it settled before the farm.
    EXPECT_EQ(TextOf("AdventureOverDialog/Time"), reached);
    // Checked before Back and again after it, since the exit itself settles the task and Back must
    // not change it.
    EXPECT_EQ(Player().mPartTaskInfos.Get("Party1")->taskStatus, TaskStatus::Completed);
    Drive("tap AdventureOverDialog/Back\nuntil StartBtn 20");
    EXPECT_EQ(Player().mPartTaskInfos.Get("Party1")->taskStatus, TaskStatus::Completed);
    // An early exit completes the task but leaves no first-pass entry at all, while the full game
    // in the first test sets it to true.
    EXPECT_FALSE(Player().mPartGamePassRewards.Contains("dihuo"));
    // Back goes to the racetrack page that the adventures were opened from.
    Drive("wait 1\ntap CloseBtn\nwait 1.5\nexpect MaoXianPaiDui\nexpect SaiMaDaHui");
}

} // namespace
} // namespace paddock
