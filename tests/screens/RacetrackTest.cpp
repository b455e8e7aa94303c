#include <fmt/format.h>
#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"
#include "support/HubTest.h"
#include "support/TestFarm.h"
#include "ui/competition/racetrack/Modes.h"

namespace paddock {
namespace {

constexpr char kNotReleased[] = "暂未开放，敬请期待";

class Racetrack : public HubTest {
protected:
    void EnterAtLevel(int level) {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(level);
        Enter();
    }

    static void FinishLevelTasks() {
        for (const std::string& id : StaticDataInterface::MainLevel.GetAccountTaskIDs(Player().mAccountLevel))
            Player().mAccountTaskInfos.Set(id, StaticDataInterface::Task.GetTask(id)->CompleteNumber);
    }

    std::string TipAfter(std::string_view steps) {
        mSeen.tips.clear();
        Drive(steps);
        return mSeen.tips.empty() ? "" : mSeen.tips.back();
    }

    auto Announcements() const {
        return std::ranges::count(mSeen.requests, Constant::UnLockFunctionTipDialog, &DialogRecorder::Request::key);
    }

    DialogRecorder mSeen;
};

TEST_F(Racetrack, TheLevelRisesOnceItsTasksAreDoneAndWhatItOpensIsRevealedOnce) {
    EnterAtLevel(1);
    EXPECT_EQ(TipAfter("absent SignBtn\nabsent StartTrainBtn\ntap accountLevel\ntap Receive"), "请先完成所有任务");
    Drive("tap Close\nwait 1");

    FinishLevelTasks();
    Drive("tap accountLevel\nuntil LevelTask1/Done\ntap Receive\nwait 0.5\nexpect Stage/2\nuntil LevelUp/开放训练");
    Drive("wait 4\ntap Continue\nwait 2\nexpect SignBtn\nexpect StartTrainBtn");
    EXPECT_EQ(Player().mAccountLevel, 2);
    EXPECT_EQ(Announcements(), 1);

    Relaunch();
    Drive("wait 3\nexpect SignBtn");
    EXPECT_EQ(Announcements(), 1);
}

TEST_F(Racetrack, ClosingStraightAfterALevelUpStillRevealsTheNewEntries) {
    EnterAtLevel(1);
    FinishLevelTasks();
    Drive("tap accountLevel\ntap Receive\ntap Close\nwait 4\nexpect SignBtn");
    EXPECT_EQ(Announcements(), 1);
}

TEST_F(Racetrack, OtherLevelsCanBeBrowsedButOnlyThePresentOnesTasksLeadAnywhere) {
    EnterAtLevel(2);
    Drive("tap accountLevel\ntap Left\nexpect 1级\nabsent RacetrackInfoDialog/Left\nabsent Receive\nabsent Go");
    EXPECT_EQ(TipAfter("tap Right\ntap Right\nexpect 3级\ntap LevelTask1/Go"), "请完成前一级任务");
    Drive("tap Left\ntap LevelTask0/Go\nwait 1\nabsent RacetrackInfoDialog");
}

TEST_F(Racetrack, NoLevelPromisesWhatIsNotReleased) {
    EnterAtLevel(1);
    Drive("tap accountLevel\nuntil 1级");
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
    EXPECT_THAT(TipAfter("tap Racetrack\nwait 1\ntap AllHorseLook"), testing::StartsWith("需要通关"));
    Drive("tap BreederRoom\nuntil BreederRoomDialog");
}

TEST_F(Racetrack, WhatIsNotReleasedSaysSoAtEveryLevelAndBlocksNothing) {
    EnterAtLevel(5);
    for (const int level : {5, 30}) {
        TestFarm::SetAccountLevel(level);
        Drive("tap Racetrack\nwait 1");
        for (const RacetrackMode& mode : RacetrackModes()) {
            if (!DialogManager::IsReleased(mode.dialog))
                EXPECT_EQ(TipAfter(fmt::format("expect {0}/Unreleased\ntap {0}", mode.button)), kNotReleased);
        }
        Drive("tap Train\nwait 1");
    }
    GameFunction::JumpScene(TaskType::PvpScore);
    EXPECT_EQ(mSeen.tips.back(), kNotReleased);
    EXPECT_FALSE(DialogManager::IsDialogExist());
}

} // namespace
} // namespace paddock
