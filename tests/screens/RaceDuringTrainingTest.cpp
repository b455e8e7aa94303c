/*
 * Enters a race while horses are in training, and checks that the run counts on, can be resumed
 * and shows its result once. The helpers start a run, race and return to the map, and collect the
 * gold; the tests write the time left directly to choose whether the run ends during the race or
 * after it.
 */
#include "engine/core/Clock.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogRecorder.h"
#include "model/training/Training.h"
#include "screens/ChapterFixture.h"
#include "support/TrainingRun.h"

namespace paddock {
namespace {

/// Two horses in training, and the stronger of them entered for the first race.
class RaceDuringTrainingTest : public ChapterFixture {
protected:
    RaceDuringTrainingTest() {
        TestFarm::SetAccountLevel(4);
        GiveHorseFor(1001, 2);
        GiveHorseFor(1001, 1, "1003");
        Enter();
    }

    /// Without its events, which would pop up over the buttons.
    void StartRun() {
        Drive("tap StartTrainBtn\ntap finishChooseBtn");
        Player().mTrainEventInfos.clear();
        Drive("wait 5");
    }

    void WinARace() {
        Drive("tap Race\nuntil BigMap\nwait 1\ntap Start\nuntil oneReward 60\ntap oneReward\nuntil BigMap");
    }

    void CollectTheResult() {
        // Both figures are taken before the tap, because the reward is worked out from the horses
        // in training and collecting ends their run.
        const std::int64_t earned = GameFunction::GetTrainGoldReward(Player().mTrainHorseInfos.Keys());
        const std::int64_t gold = TestFarm::Gold();
        Drive("tap sigleRewardBtn\nwait 3\nabsent TrainFinishingDialog");
        EXPECT_EQ(TestFarm::Gold(), gold + earned);
        EXPECT_TRUE(TrainingHorses().empty());
    }

    auto ResultsOpened() const {
        return std::ranges::count(mSeen.requests, Constant::TrainingFinishHorseDialog, &DialogRecorder::Request::key);
    }

    DialogRecorder mSeen;
};

TEST_F(RaceDuringTrainingTest, TheRunGoesOnMeanwhileAndIsResumedAndASecondOneFollows) {
    StartRun();
    const float secondsLeft = Player().mTrainDownTime;
    const double leftAt = Clock::Get().Time();
    WinARace();
    Drive("tap Train\nuntil Countdown");
    // The countdown must lose what the clock gained, give or take 1: after 70 on the clock it has
    // to be down by 69 to 71.
    EXPECT_NEAR(secondsLeft - Player().mTrainDownTime, Clock::Get().Time() - leftAt, 1);

    ASSERT_EQ(TrainingHorses().size(), 2u);
    const Vec2 resumedAt = TrainingHorses()[0]->mPos;
    Drive("hold StartTrainBtn 1");
    EXPECT_NE(Vec2(TrainingHorses()[0]->mPos), resumedAt);

    Player().mTrainDownTime = 1;
    Drive("until sigleRewardBtn 40");
    CollectTheResult();
    StartRun();
    EXPECT_EQ(TrainingHorses().size(), 2u);
    // Counted over the whole test, so neither the return from the race nor the second run may open
    // a result of its own.
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(RaceDuringTrainingTest, ARunThatEndsDuringTheRaceShowsItsResultOnceOnReturn) {
    StartRun();
    Player().mTrainDownTime = 15;
    WinARace();
    Drive("until sigleRewardBtn");
    CollectTheResult();
    // Going to the training again after the collection must offer a new run, not the old result.
    Drive("tap Train\nwait 3\nexpect RunsLeft");
    EXPECT_EQ(ResultsOpened(), 1);
}

} // namespace
} // namespace paddock
