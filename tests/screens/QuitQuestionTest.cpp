/*
 * Checks that play stands still while the question about leaving the game is open, and goes on
 * after the answer no. The table pairs a way to start each scene with a reading that grows as it
 * plays, and one parameterized test puts every row through the same steps. A second fixture asks
 * the question over an open pause menu, where answering it must not resume play. Readings are
 * compared only once a scene is under way, because a clock that never started would also seem to
 * wait.
 */
#include "ScreenFixture.h"
#include "framework/helpers/EngineHelper.h"
#include "model/tolvane/TolvaneMatch.h"
#include "scenes/adventures/SmallGameManager.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "scenes/racing/RacingHorseCtrl.h"
#include "scenes/racing/RacingManager.h"
#include "scenes/runner/HorseRunnerScene.h"
#include "support/RaceFields.h"

namespace paddock {
namespace {

/// A scene that plays by itself, how a player gets it going, and a clock of its that runs while it plays.
struct PlayingScene {
    const char* name;
    std::function<void(ScreenFixture&)> start;
    std::function<float(ScreenFixture&)> clock;
};

// GoogleTest finds this through the namespace of `PlayingScene`, so it has to stay beside the
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const PlayingScene& scene, std::ostream* out) {
    *out << scene.name;
}

class QuitQuestionTest : public ScreenFixture, public testing::WithParamInterface<PlayingScene> {
protected:
    // One farm serves every row, whatever the row uses of it: five horses, level 17 and a ticket.
    // It is set up before `Enter`, so the game opens with it in place.
    QuitQuestionTest() {
        for (int i = 0; i < 5; ++i)
            mHorses.push_back(TestFarm::GiveHorse("1007"));
        TestFarm::SetAccountLevel(17);
        TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
        Enter();
    }

    float Clock() { return GetParam().clock(*this); }

public:
    // Public because the start functions in the table are outside the class and reach the horses
    // through a cast.
    std::vector<MyHorsePtr> mHorses;
};

// Expects a race to be entered already. A start that takes longer than 30 is recorded as a failure
// but does not end the function, so the caller still goes on to its own checks.
void RaceFromTheGate(ScreenFixture& test) {
    RaceManager::Instance().OpenRaceScene();
    EXPECT_TRUE(
        test.GetDriver().PlayUntil([] { return RaceManager::Instance().mCurRaceState == RaceState::RACING; }, 30));
    test.Drive("wait 1");
}

float RaceClock(ScreenFixture&) {
    return RaceManager::Instance().mRaceTimer;
}

// Loading is asynchronous, so the current scene's name is polled until it matches; driving the
// scene any earlier could act on the one before it.
void LoadScene(ScreenFixture& test, const char* scene) {
    EngineHelper::LoadSceneAsync(scene);
    EXPECT_TRUE(test.GetDriver().PlayUntil([=] { return World::Get().SceneName() == scene; }, 10));
}

// A clock need not be a timer: the side race reads the distance run and the Tolvane round a
// marker's offset. It only has to grow during play and stay exactly the same while the game is
// held.
const PlayingScene kScenes[] = {
    {"DodgeGame",
     [](ScreenFixture& test) {
         test.Drive("tap BottomBar/Racetrack\nwait 1.5\ntap MaoXianPaiDui\nuntil StartBtn\nwait 1\ntap StartBtn");
         test.Drive("until AdventureMsgDialog/Close 20\nwait 1\ntap AdventureMsgDialog/Close\nwait 5");
     },
     [](ScreenFixture&) { return SmallGameManager::Instance().mSmallGameTotalTimer; }},
    {"Sprint",
     [](ScreenFixture& test) {
         LoadScene(test, Constant::HorseRunnerScene);
         test.Drive("wait 1\ntap TouchArea\nwait 1");
     },
     [](ScreenFixture&) { return World::Get().Find("Runner")->Get<HorseRunnerScene>()->GameTime(); }},
    {"ChapterRace",
     [](ScreenFixture& test) {
         // The cast holds because only `QuitQuestionTest` runs these rows, passing itself as the
         // fixture.
         EnterChapterRace(1001, static_cast<QuitQuestionTest&>(test).mHorses.front()->UID);
         RaceFromTheGate(test);
     },
     RaceClock},
    {"LadderRace",
     [](ScreenFixture& test) {
         EnterLadderRace(static_cast<QuitQuestionTest&>(test).mHorses.front()->UID);
         RaceFromTheGate(test);
     },
     RaceClock},
    {"MeetingRace",
     [](ScreenFixture& test) {
         EnterMeetingRace(1);
         RaceFromTheGate(test);
     },
     RaceClock},
    {"SideRace",
     [](ScreenFixture& test) {
         LoadScene(test, Constant::HorseRacingScene);
         test.Drive("wait 3");
     },
     [](ScreenFixture&) { return RacingManager::Instance()->MyRunner()->Distance; }},
    {"TolvaneRound",
     [](ScreenFixture& test) {
         test.Drive("tap BottomBar/Racetrack\nwait 1.5\ntap TolvaneSaiMa\nuntil StartTolvane\nwait 2");
         test.Drive("tap StartTolvane\nuntil ZunBei\nwait 1\ntap ZunBei\nuntil StartGame\nwait 1");
         test.Drive("tap Mine1\ntap StartGame\nuntil Exit\nwait 1");
     },
     [](ScreenFixture& test) { return test.GetDriver().Find("MyMarker").Offset().x; }},
};

// Escape asks whether to leave the game. Whatever plays behind the question waits for the answer, asked twice or
// not, and goes on after 否.
TEST_P(QuitQuestionTest, TheSceneWaitsForTheAnswerAndGoesOnAfterNo) {
    GetParam().start(*this);
    const float playing = Clock();
    Drive("wait 0.5");
    // An assertion that ends the test, since with a clock that stands still anyway the equality
    // below would prove nothing.
    ASSERT_GT(Clock(), playing) << "the scene is not under way";

    Drive("key escape\nuntil 是否退出游戏？");
    const float asked = Clock();
    // The second escape arrives while the question is open. The comparison after it is exact, so a
    // single frame of play would fail it.
    Drive("wait 2\nkey escape\nwait 1");
    EXPECT_EQ(Clock(), asked);
    Drive("expect 是否退出游戏？\ntap MessageBox/cancel\nwait 1");
    EXPECT_GT(Clock(), asked);
    // One answer must be enough: had the second escape stacked another question, it would still be
    // on the screen.
    Drive("absent 是否退出游戏？");
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, QuitQuestionTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<PlayingScene>& row) { return row.param.name; });

class QuitOverThePauseTest : public ScreenFixture {
protected:
    QuitOverThePauseTest() {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(9);
        Enter();
    }
};

// The pause menu and the question each hold the game: 否 leaves it paused under the menu, which alone lets it go.
TEST_F(QuitOverThePauseTest, NoUnderThePauseMenuLeavesTheGamePaused) {
    Drive("tap BottomBar/Racetrack\nwait 1.5\ntap MaoXianPaiDui\nuntil StartBtn\nwait 1\ntap StartBtn");
    Drive("until AdventureMsgDialog/Close 20\nwait 1\ntap AdventureMsgDialog/Close\nwait 5");
    Drive("tap Pause\nuntil AdventurePauseDialog/CloseBtn\nwait 1");
    // Read once the menu has been up for a while, so the value is one that the pause already
    // holds.
    const float paused = SmallGameManager::Instance().mSmallGameTotalTimer;
    Drive("key escape\nuntil 是否退出游戏？\ntap MessageBox/cancel\nwait 2");
    EXPECT_EQ(SmallGameManager::Instance().mSmallGameTotalTimer, paused);
    Drive("tap AdventurePauseDialog/CloseBtn\nwait 1");
    // Half a second of margin asks for real play after the menu closes: paused at 5.0, the timer
    // must pass 5.5 within the wait of 1.
    EXPECT_GT(SmallGameManager::Instance().mSmallGameTotalTimer, paused + 0.5f);
}

} // namespace
} // namespace paddock
