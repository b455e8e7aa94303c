/*
 * Plays races in the real race scene and checks what the player sees and what is settled
 * afterwards. A test enters a chapter, ladder or meeting race, opens the scene, and then mixes
 * scripted taps and waits through Drive with direct reads of the shared RaceManager. Several tests
 * reach into a runner, to finish it, stop it or move it, so that a result comes about without
 * waiting for chance. One test also runs the same race without the scene and compares the times.
 */
#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "engine/audio/SilentAudio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogRecorder.h"
#include "model/ladder/Ladder.h"
#include "model/player/Guide.h"
#include "model/races/ChapterRaces.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "scenes/race/Trackside.h"
#include "support/HubTest.h"
#include "support/QuickRace.h"
#include "support/RaceFields.h"

namespace paddock {
namespace {

constexpr std::int64_t kPurse = 1000000;
constexpr int kFirstLevel = 1001;
// The longest that a single wait may take, in seconds; a condition not met by then fails the test.
constexpr float kWholeRace = 60;

class RaceSceneTest : public HubTest {
protected:
    // Level, horse and gold are put in place before Enter, so the game opens on a farm that
    // already has them.
    RaceSceneTest() {
        TestFarm::SetAccountLevel(5);
        mHorse = TestFarm::GiveHorse("1007");
        TestFarm::SetGold(kPurse);
        Enter();
    }

    static RaceManager& Race() { return RaceManager::Instance(); }
    static BattleRaceHorseObjectData& InLane(int lane) { return *Race().GetAllUnitList().at(lane - 1); }
    static Vec2 CameraPosition() { return Camera::Main()->GetNode().Position(); }
    static const Static_Chapter_t& Level() { return *StaticDataInterface::Chapter.GetChapter(1, kFirstLevel); }
    static bool IsCrowdRoused() { return Race().mRaceComponent->GetNode().GetBelow<Trackside>()->IsRoused(); }

    // A failed assertion leaves this helper and not the test that called it, so after a timeout
    // the test carries on and later failures may only be consequences.
    void PlayUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(GetDriver().PlayUntil(condition, kWholeRace));
    }
    void PlayUntil(RaceState state) {
        PlayUntil([=] { return Race().mCurRaceState == state; });
    }

    void OpenAndStart() {
        Race().OpenRaceScene();
        // The manager keeps its state between races. Waiting for PRE_MATCH first prevents a RACING
        // left by an earlier race from ending the wait at once.
        PlayUntil(RaceState::PRE_MATCH);
        PlayUntil(RaceState::RACING);
    }

    void Quit() {
        Drive("tap Pause\nuntil 是否退出比赛？\ntap MessageBox/ok");
        PlayUntil([] { return World::Get().SceneName() == Constant::TrainScene; });
    }

    /// Plays to the end, and answers the screen that was asked for then, whether or not it could be opened.
    DialogRecorder::Request PlayToTheResult(const DialogRecorder& seen) {
        PlayUntil(RaceState::FINISH);
        Drive("wait 0.5");
        // The errors are taken here because the dialog may fail to open in this setting. What
        // counts is the request, and the call below fails if there was none.
        TakeErrors();
        return seen.requests.at(0);
    }

    MyHorsePtr mHorse;
};

TEST_F(RaceSceneTest, AChapterRaceRunsFromTheWalkInToThePrize) {
    mHorse->talentInfos = {std::make_shared<HorseTalentInfo>("1009", "", 1)};
    EnterChapterRace(kFirstLevel, mHorse->UID);
    Race().OpenRaceScene();
    Drive("until 挑战赛1-1\nwait 0.5");
    // Shortly after the title appears, the horse is still on its way to the gate and has made no
    // progress in the race.
    EXPECT_GT(PlanarDistance(InLane(1).mPos, InLane(1).mBeginTargetPos), 0.5f);
    EXPECT_EQ(InLane(1).GetCurRaceProgress(), 0) << "the walk to the gate is no head start";

    // A tap during the countdown must not start a cheer; both cheers are still there once the race
    // is on.
    Drive("until CountDown/3\ntap ZhuWei\nuntil CountDown/2\nuntil CountDown/1\nabsent GateOpen");
    EXPECT_FALSE(InLane(1).IsCheering());
    Drive("until Start\nwait 3");
    EXPECT_TRUE(Race().mRaceComponent->GetNode().FindBelow("GateOpen")->IsShown());
    EXPECT_EQ(CameraPosition(), Vec2(InLane(1).mPos));
    EXPECT_GT(Race().Scene()->BattleUnits().size(), 30u) << "prints and dust";

    // Taken before the tap, so that the spurt is compared with the horse's own running speed.
    const float speed = InLane(1).GetCurMoveSpeed();
    Drive("expect ZhuWei/2/2\ntap ZhuWei\nuntil Spurt/2\nuntil 加油！加油！");
    EXPECT_GT(InLane(1).GetCurMoveSpeed(), speed * 1.2f);
    EXPECT_TRUE(IsCrowdRoused());
    // The button and the calm crowd return when the first spurt is over. The second cheer is the
    // last, after which the button shows as spent.
    Drive("until Spurt/1\nuntil ZhuWei\nabsent Crowd");
    EXPECT_FALSE(IsCrowdRoused());
    Drive("until 出弯加速 20\ntap ZhuWei\nuntil CheersSpent");

    PlayUntil(RaceState::WAIT_FINISH);
    // The camera stays at the line while the runners go on: the same position is expected again
    // after the rosette and the wait.
    const Vec2 atTheLine = CameraPosition();
    EXPECT_LT(PlanarDistance(atTheLine, Race().mRaceComponent->mEndPointObject->Position()), 1);
    Drive("until Rosette/1\nwait 1.5\nexpect Place1/流星栗\nexpect Place1/+4%");
    EXPECT_FLOAT_EQ(GetDriver().Find("Place1").LocalPosition().x, 670);
    EXPECT_EQ(CameraPosition(), atTheLine);
    EXPECT_EQ(SilentAudio::Get().TimesPlayed("win"), 1);

    Drive("until oneReward\ntap oneReward");
    PlayUntil([] { return World::Get().SceneName() == Constant::TrainScene; });
    EXPECT_EQ(TestFarm::Gold(), kPurse - Level().EntranceGold + Level().MaxRewardGold);
    EXPECT_TRUE(Player().mChapterLevelInfos.At(kFirstLevel)->isPass);
}

// Both runs use the one RaceManager, so the race without a scene sits in a block of its own and is
// destroyed before the scene opens.
TEST_F(RaceSceneTest, ARaceWithoutTheSceneComesOutTheSame) {
    EnterChapterRace(kFirstLevel, mHorse->UID);
    // Takes the clock at the start out of each record: with a start at 6, a record of 36 counts as
    // 30. The scene's clock includes the walk and countdown, so raw times would not match.
    const auto runningTimes = [](float started) {
        std::vector<float> times;
        for (const RecordData& record : Race().mRecordDataList)
            times.push_back(record.mUseTime - started);
        return times;
    };

    std::vector<float> unseen;
    {
        QuickRace race(RaceCard::Of(RaceModeType::CHAPTER, kFirstLevel));
        race.Start();
        // Read between the start and the finish, the one moment when the clock holds just what
        // came before the race.
        const float started = Race().mRaceTimer;
        race.Finish();
        unseen = runningTimes(started);
    }
    OpenAndStart();
    const float started = Race().mRaceTimer;
    EXPECT_GT(started, 4) << "the recorded times count the walk to the gate and the countdown";
    PlayUntil([] { return Race().IsAllFinishRace(); });
    // The tolerance is a little more than one frame of a sixtieth of a second. The records are
    // compared place by place, so the order of finishing has to agree closely too.
    EXPECT_THAT(runningTimes(started), testing::Pointwise(testing::FloatNear(0.02f), unseen));
}

TEST_F(RaceSceneTest, PauseHoldsTheRaceAndQuittingTakesTheLastPlace) {
    EnterChapterRace(kFirstLevel, mHorse->UID);
    OpenAndStart();
    Drive("wait 1\ntap Pause\nuntil 是否退出比赛？");
    const Vec3 paused = InLane(1).mPos;
    const float time = Race().mRaceTimer;
    Drive("wait 2");
    // Position and clock are compared exactly, since a paused race must not advance by even one
    // frame.
    EXPECT_EQ(InLane(1).mPos, paused);
    EXPECT_EQ(Race().mRaceTimer, time);
    Drive("tap MessageBox/cancel\nwait 1");
    EXPECT_GT(PlanarDistance(InLane(1).mPos, paused), 3);

    Quit();
    EXPECT_FALSE(Running().IsRacing);
    // Quitting still pays, but as fifth of five, on top of the entrance fee already taken.
    EXPECT_EQ(TestFarm::Gold(), kPurse - Level().EntranceGold + GameFunction::GetRacingPrize(1, kFirstLevel, 5));

    Drive("wait 2");
    EnterChapterRace(kFirstLevel, mHorse->UID);
    OpenAndStart();
    // A second race has to build its field anew, with five runners and none left from the one that
    // was quit.
    EXPECT_EQ(Race().GetAllUnitList().size(), 5u);
}

TEST_F(RaceSceneTest, QuittingTheLadderOrAMeetingSettlesNoChapterRace) {
    // A chapter race that was entered and never ended, which a wrong call would settle.
    EnterChapterRace(kFirstLevel, mHorse->UID);
    Player().mPvpScore = 700;
    // Worked out from the score before the race and for fifth place, the place given to one who
    // quits.
    const int loss = GameFunction::GetPvpRaceResultScore(700, 5);

    EnterLadderRace(mHorse->UID);
    OpenAndStart();
    Drive("expect 竞马场\nexpect ZhuWei");
    Quit();
    EXPECT_EQ(Player().mPvpScore, 700 + loss);
    // The chapter race is still marked as running, so the ladder's settlement did not touch it.
    // The meeting is checked the same way below.
    EXPECT_TRUE(Running().IsRacing);

    Drive("wait 2");
    EnterMeetingRace(0);
    OpenAndStart();
    Quit();
    EXPECT_TRUE(Running().IsRacing);
    EXPECT_EQ(mHorse->tiredValue, 0);
}

TEST_F(RaceSceneTest, AMeetingFollowsTheChosenLaneAndShowsItsResultOnce) {
    EnterMeetingRace(3);
    OpenAndStart();
    // The labels on screen count lanes from zero and InLane from one, so a tap on Lane2 moves the
    // camera to InLane(3).
    Drive("expect 赛马大会\nabsent ZhuWei\nabsent Gauges\nexpect Lane3/Backed\nabsent Lane0/Backed\ntap Lane2\nwait 1");
    EXPECT_EQ(CameraPosition(), Vec2(InLane(3).mPos));

    // An idle runner does not reach the line, so the meeting closes without it and its entry,
    // index 1 from zero, keeps -1 for both rank and time.
    InLane(2).mRaceHorseUnitState = RaceHorseUnitState::IDLE;
    // The recorder has to exist before the race ends, or it would miss the request.
    const DialogRecorder seen;
    EXPECT_EQ(PlayToTheResult(seen).key, Constant::MeetingSettlementDialog);
    EXPECT_EQ(Running().mMeetingHoseInfos.At(1)->rankIndex, -1);
    EXPECT_EQ(Running().mMeetingHoseInfos.At(1)->useTime, -1);
    EXPECT_GT(Running().mMeetingHoseInfos.At(0)->rankIndex, 0);

    // A finish that arrives after the result was shown must not ask for the dialog a second time.
    InLane(2).FinishRace();
    Drive("wait 6");
    EXPECT_EQ(seen.requests.size(), 1u);
}

TEST_F(RaceSceneTest, TheLadderIsToldThePlayersPlace) {
    EnterLadderRace(mHorse->UID);
    OpenAndStart();
    // Lane 4 is put over the line before the player in lane 1, which makes the player second
    // whatever the running order was.
    InLane(4).FinishRace();
    InLane(1).FinishRace();

    const DialogRecorder seen;
    const float finished = Race().mRaceTimer;
    const DialogRecorder::Request request = PlayToTheResult(seen);
    EXPECT_EQ(request.key, Constant::PvpOverDialog);
    EXPECT_EQ(request.parameters.At("rank").As<int>(), 2);
    // Five seconds of waiting for the others plus the half second that PlayToTheResult adds.
    EXPECT_NEAR(Race().mRaceTimer - finished, 5.5f, 0.1f) << "it waits five seconds for the rest";
    Drive("expect Place2/Mine\nabsent Place1/Mine");
}

TEST_F(RaceSceneTest, ARivalsHoovesFadeWithDistance) {
    EnterChapterRace(kFirstLevel, mHorse->UID);
    OpenAndStart();
    // The volume drops by 0.1 per unit of distance and is held at 0.1: 4 units give 0.6, and 9.9
    // would give 0.01 without that floor.
    for (const auto [distance, volume] : {std::pair{0.0f, 1.0f}, {4, 0.6f}, {9.9f, 0.1f}, {30, 0.1f}}) {
        InLane(2).mPos = InLane(1).mPos + Vec3(distance, 0, 0);
        EXPECT_NEAR(InLane(2).HoofVolume(), volume, 0.001f) << distance;
    }
}

TEST_F(RaceSceneTest, TheTutorialsWaitForACheerEndsWithOneOrNearTheFinish) {
    // Installs itself as the guide and counts finished waits for a cheer; any other command adds
    // zero.
    struct Listener final : Guide {
        Listener() { Install(this); }
        void FinishedCommand(GuideCommand command) override { count += command == GuideCommand::WaitChlickCheer; }
        int count = 0;
    };
    EnterChapterRace(kFirstLevel, mHorse->UID);
    OpenAndStart();
    Listener guide;

    Race().Scene()->StartGuideEvent("NeedCheer");
    Drive("tap ZhuWei\nwait 0.1");
    EXPECT_EQ(guide.count, 1);
    Race().Scene()->StartGuideEvent("NeedCheer");
    // Progress is set by hand to just past nine tenths, which ends the second wait although nobody
    // has cheered.
    InLane(1).mCurRaceProgress = 0.91f;
    Drive("wait 0.1");
    EXPECT_EQ(guide.count, 2);
}

TEST_F(RaceSceneTest, TheSmallScreenLingersWhereItsSubjectVanished) {
    EnterChapterRace(kFirstLevel, mHorse->UID);
    OpenAndStart();
    const auto subject = std::make_shared<BattleEffectObjectData>();
    Race().Scene()->ShowSmallScreen(subject, 10);
    Drive("wait 1\nexpect SmallScreen");
    subject->Retire();
    // The subject is gone but the screen still shows after 1.8 seconds and has closed by 2.2. It
    // lingers about two seconds, well short of the 10 it was asked for.
    Drive("wait 1.8\nexpect SmallScreen\nwait 0.4\nabsent SmallScreen");
}

} // namespace
} // namespace paddock
