/*
 * Follows the farm's level through the racetrack and its level dialog: finishing tasks, taking the
 * next level, seeing what it opens, and tapping what is still locked or unreleased. Tests enter at
 * a chosen level and write task progress straight into the player's data instead of playing for
 * it. What counts as released is asked of the game itself, so these checks follow its tables.
 */
#include "ScreenFixture.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "ui/competition/racetrack/Modes.h"

namespace paddock {
namespace {

constexpr char kNotReleased[] = "暂未开放，敬请期待";

class Racetrack : public ScreenFixture {
protected:
    void EnterAtLevel(int level) {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(level);
        Enter();
    }

    // Brings each task of the present level to exactly its required number. The level is read at
    // the call, so it must be set first; the level itself rises only when Receive is tapped.
    static void FinishLevelTasks() {
        for (const std::string& id : StaticDataInterface::MainLevel.GetAccountTaskIDs(Player().mAccountLevel))
            Player().mAccountTaskInfos.Set(id, StaticDataInterface::Task.GetTask(id)->CompleteNumber);
    }
};

TEST_F(Racetrack, TheLevelRisesOnceItsTasksAreDoneAndWhatItOpensIsRevealedOnce) {
    EnterAtLevel(1);
    Drive("absent SignBtn\nabsent StartTrainBtn\ntap accountLevel");
    EXPECT_EQ(TipAfter("Receive"), "请先完成所有任务");
    Drive("tap Close\nwait 1");

    FinishLevelTasks();
    Drive("tap accountLevel\nuntil LevelTask1/Done\ntap Receive\nwait 0.5\nexpect Stage/2\nuntil LevelUp/开放训练");
    Drive("wait 4\ntap Continue\nwait 2\nexpect SignBtn\nexpect StartTrainBtn");
    EXPECT_EQ(Player().mAccountLevel, 2);
    EXPECT_EQ(TimesOpened(Constant::UnLockFunctionTipDialog), 1);

    Relaunch();
    Drive("wait 3\nexpect SignBtn");
    // The recorder belongs to the fixture and outlives the relaunch, so a count of 1 covers both
    // sessions.
    EXPECT_EQ(TimesOpened(Constant::UnLockFunctionTipDialog), 1);
}

TEST_F(Racetrack, ClosingStraightAfterALevelUpStillRevealsTheNewEntries) {
    EnterAtLevel(1);
    FinishLevelTasks();
    // Closes without waiting for the level-up display, which the test above sits through.
    Drive("tap accountLevel\ntap Receive\ntap Close\nwait 4\nexpect SignBtn");
    EXPECT_EQ(TimesOpened(Constant::UnLockFunctionTipDialog), 1);
}

TEST_F(Racetrack, OtherLevelsCanBeBrowsedButOnlyThePresentOnesTasksLeadAnywhere) {
    EnterAtLevel(2);
    // From level 2 one step left reaches 1, the lowest, which has no further Left; two steps right
    // then reach 3.
    Drive("tap accountLevel\ntap Left\nexpect 1级\nabsent RacetrackInfoDialog/Left\nabsent Receive\nabsent Go");
    Drive("tap Right\ntap Right\nexpect 3级");
    EXPECT_EQ(TipAfter("LevelTask1/Go"), "请完成前一级任务");
    Drive("tap Left\ntap LevelTask0/Go\nwait 1\nabsent RacetrackInfoDialog");
}

TEST_F(Racetrack, NoLevelPromisesWhatIsNotReleased) {
    EnterAtLevel(1);
    Drive("tap accountLevel\nuntil 1级");
    // Each pass checks the level on the screen and then taps Right, so the loop ends one short of
    // the highest: the pass for 29 lands on 30, where Right is gone.
    for (int level = 1; level < StaticDataInterface::MainLevel.GetMaxLevel(); ++level) {
        const Static_MainLevel_t& row = *StaticDataInterface::MainLevel.GetMainLevel(level);
        for (const std::string& key : StaticDataInterface::MainLevel.GetAccountLockIDs(level)) {
            if (IsUnlockReleased(key))
                continue;
            const std::string& promise = StaticDataInterface::Unlock.ByIDGetData(key)->Describe;
            EXPECT_FALSE(GetDriver().Sees(promise)) << promise;
            EXPECT_FALSE(row.UnlockPrompt.ends_with(promise)) << promise;
        }
        Drive("tap Right");
    }
    Drive("expect 30级\nabsent RacetrackInfoDialog/Right");
}

TEST_F(Racetrack, APlaceOpensOrSaysWhatUnlocksIt) {
    EnterAtLevel(5);
    Drive("tap Racetrack\nwait 1");
    EXPECT_THAT(TipAfter("AllHorseLook"), testing::StartsWith("需要通关"));
    Drive("tap BreederRoom\nuntil BreederRoomDialog");
}

TEST_F(Racetrack, WhatIsNotReleasedSaysSoAtEveryLevelAndBlocksNothing) {
    EnterAtLevel(5);
    // The second level is the highest, so there a refusal can't be put down to a level yet to be
    // reached. Each pass ends in the training scene, so the next one enters the racetrack afresh.
    for (const int level : {5, 30}) {
        TestFarm::SetAccountLevel(level);
        Drive("tap Racetrack\nwait 1");
        for (const RacetrackMode& mode : RacetrackModes()) {
            if (DialogManager::IsReleased(mode.dialog))
                continue;
            Drive(fmt::format("expect {}/Unreleased", mode.button));
            EXPECT_EQ(TipAfter(mode.button), kNotReleased);
        }
        Drive("tap Train\nwait 1");
    }
    // The adventures' task leads to them.
    GameFunction::JumpScene(TaskType::PartGameOnce);
    Drive("until AdventureDialog/StartBtn");
}

} // namespace
} // namespace paddock
