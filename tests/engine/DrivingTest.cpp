/*
 * Checks the script driver itself: how it finds targets, when it waits, what its failures say, and
 * what its look and monkey steps do. Scripts run against small screens built from markup, and a
 * step that can't be done throws a StepFailure, whose text FailureOf hands back for comparison.
 * Taps that get through are noted by button name in mTaps, in their order. The last test makes its
 * own engines instead of using the fixture's, since it compares runs with different seeds.
 */
#include <gmock/gmock.h>

#include "drive/ErrorTrap.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/PushButton.h"
#include "support/DriverTest.h"

namespace paddock {
namespace {

using testing::HasSubstr;

class DrivingTest : public DriverTest {
protected:
    // Gives the message of the failed step, or "no failure" if the script runs through, so that a
    // missing failure shows up as a plain mismatch. Exceptions of other types pass on to the test.
    static std::string FailureOf(Driver& driver, std::string_view script) {
        try {
            driver.Run(script);
            return "no failure";
        } catch (const StepFailure& failure) {
            return failure.what();
        }
    }

    // Connects to the buttons that exist now under the newest root, so it must come after Show;
    // buttons added later aren't noted.
    void NoteTaps() {
        for (const Ref<PushButton>& button : World::Get().Roots().back()->GetAllBelow<PushButton>())
            button->Clicked.Connect(*button, [this, button] { mTaps += button->GetNode().Name() + ' '; });
    }

    std::string mTaps;
};

TEST_F(DrivingTest, StepsFailWithTheirLineAndReason) {
    // Targets here have their own reasons for being out of reach. For example, "far" is 900 right
    // of the middle on a screen that reaches 540 to each side, and "cut" is 200 above the middle
    // of a clip that is 99 high.
    Show(
        R"(<PushButton name="under" size="99"><Text>买下</Text></PushButton><Image name="lid" size="200" blocks="true"/>
            <Clip size="99" pos="0 400"><PushButton name="cut" size="99" pos="0 200"/></Clip>
            <PushButton name="far" size="99" pos="900 0"/><PushButton name="gone" size="99" active="false"/>
            <Group takesInput="false" pos="0 -400"><PushButton name="numb" size="99"/></Group>
            <Group alpha="0"><Text>淡</Text></Group><Text scale="0">小</Text>
            <Clip size="99"><Text size="900" align="top">高</Text></Clip>)");
    // The number in a message counts comments and blank lines too, so the tap after a note and an
    // empty line is at script:3. A text must match in full unless it has a wildcard: 买 doesn't
    // find 买下.
    const std::pair<const char*, const char*> cases[] = {
        {"# note\n\ntap under", "script:3: tap under: Canvas/under is covered by Canvas/lid"},
        {"tap 买下", "covered by Canvas/lid"},
        {"hold cut 1", "clipped by Canvas/Clip"},
        {"tap far", "off the screen"},
        {"tap 2000 5", "off the screen"},
        {"tap numb", "not taking input"},
        {"until gone 0.1", "hidden with Canvas/gone"},
        {"expect 淡", "faded out"},
        {"expect 小", "scaled to nothing"},
        {"expect 高", "clipped by"},
        {"expect 买", "nothing is named or reads"},
        {"absent 买下", "is visible"},
        {"type 马", "no field"},
        {"drag 1 2 3", "write drag X1"},
        {"wait a 1", "write wait"},
        {"jump", "no such step"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(FailureOf(mDriver, script), HasSubstr(reason));
}

TEST_F(DrivingTest, FindsTargetsByNamePathAndText) {
    // The first 出售 belongs to no button, and 点击继续 has only the backdrop behind it. The button
    // "half" is covered at its middle and on its right side, so a tap has to find the free strip
    // on its left.
    Show(R"(<PushButton name="backdrop" stretch="both"/><Text pos="0 600">出售</Text><Text pos="0 -600">点击继续</Text>
            <Column><Repeat each="a b"><Row name="cell$item"><PushButton name="$item" size="200 99">
              <Text name="label">出售</Text></PushButton></Row></Repeat>
              <PushButton name="c" size="200 99"><Text>次数</Text><Text>4/5</Text></PushButton></Column>
            <PushButton name="half" size="200" pos="-300 0"/><Image size="120 200" pos="-260 0" blocks="true"/>
            <Image size="20" pos="-300 0" blocks="true"/>)");
    NoteTaps();
    // A text on a button is preferred to the bare one before it, so 出售 taps a. A path picks b, #2
    // picks the second label, and the slash in 4/5 is still read as part of the text. The point
    // 540 860 is 100 above the middle, in the top row of the column.
    mDriver.Run("tap 出售\ntap cellb/出售\ntap label#2\ntap Column/4/5\ntap 次*\ntap half\ntap 点击继续\ntap 540 860");
    EXPECT_EQ(mTaps, "a b b c c half backdrop a ");
}

TEST_F(DrivingTest, ANamedBlockRunsItsStepsWhereverItIsUsed) {
    Show(R"(<PushButton name="a" size="200" pos="-300 0"/><PushButton name="b" size="200" pos="300 0"/>)");
    NoteTaps();
    // A block may use one defined before it: "twice" gives a b, "more" gives a b a, and the last
    // step adds b.
    mDriver.Run("define twice\ntap a\n# a note\ntap b\nend\ntwice\ndefine more\ntwice\ntap a\nend\nmore\ntap b");
    EXPECT_EQ(mTaps, "a b a b a b ");

    // A failure inside a block names the line within the definition as well as the line that used
    // the block. A block isn't known within its own body, so it can't call itself without end.
    const std::pair<const char*, const char*> cases[] = {
        {"define bad\ntap a\ntap gone\nend\ntap a\nbad", "script:3: tap gone: nothing is named or reads"},
        {"define bad\ntap gone\nend\nbad", "in the block used at script:4"},
        {"define tap\nend", "tap is already a step or a block"},
        {"define x\nend\ndefine x\nend", "x is already a step or a block"},
        {"define loop\nloop\nend\nloop", "script:2: loop: there is no such step or block"},
        {"define x\nend\nx 2", "a block takes no arguments"},
        {"define\nend", "write define NAME"},
        {"define open\ntap a", "script:1: define open: the block has no end"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(FailureOf(mDriver, script), HasSubstr(reason)) << script;
}

TEST_F(DrivingTest, ATapWaitsForItsTargetToArrive) {
    Node& canvas = Show(R"(<PushButton name="late" size="99" pos="0 -1400"/>)");
    NoteTaps();
    // The button starts 1400 below the middle, off a screen that ends at 960. A tap that didn't
    // wait would fail as off the screen.
    TweenOffsetY(canvas.Child(0), 600, 0.4f);
    mDriver.Tap("late");
    EXPECT_EQ(mTaps, "late ");
}

TEST_F(DrivingTest, LookGivesTargetsTextsAndFaults) {
    // Same-named cells are told apart by number and are listed though disabled, while "old" is
    // counted as covered. The first text is 120 wide and reaches x 600; the second starts at 580,
    // hence the overlap.
    Show(R"(<PushButton name="old" size="99"/><Image name="lid" stretch="both" blocks="true"/>
            <Repeat each="200 400"><PushButton name="cell" size="100" pos="0 $item" interactable="false"/></Repeat>
            <Text size="60 30" wrap="false" fontSize="40">太长了</Text><Text pos="60 0" fontSize="40">挤</Text>)");
    EXPECT_EQ(mDriver.Look(), "scene , 0.02 s\n"
                              "tap   540  760   100x100  cell#1 [disabled]\n"
                              "tap   540  560   100x100  cell#2 [disabled]\n"
                              "text  540  960    120x40  \"太长了\" !spills out of its 60x30\n"
                              "text  600  960     40x40  \"挤\" !overlaps \"太长了\"\n"
                              "1 covered by Canvas/lid: old\n");
}

TEST_F(DrivingTest, ALoggedErrorFailsTheStep) {
    drive::ErrorTrap trap;
    // This driver runs the trap's check, which turns a logged error into the failure of the step
    // being played. The error comes at 1.5 s, so the first second passes and the second one fails.
    Driver driver(mEngine, [&] { trap.Check(); });
    Show("").After(1.5f, [] { Log::Error("lame"); });
    EXPECT_EQ(FailureOf(driver, "wait 1\nwait 1"), "script:2: wait 1: an error was logged: lame");
    // Takes the intended error out of the log again.
    mLog.TakeErrors();
}

TEST_F(DrivingTest, AwayMovesTheCalendarButNotThePlay) {
    mDriver.Run("away 86400");
    // The 86400 seconds are 86,400,000 ms on the calendar; the 20 ms leave room for the single
    // frame that is played.
    EXPECT_NEAR(static_cast<double>(Clock::Get().NowMs() - kTestNowMs), 86'400'000, 20);
    EXPECT_EQ(Clock::Get().Frame(), 1);
}

TEST_F(DrivingTest, TheMonkeyFindsSmallButtonsAndReportsBlockedInput) {
    Node& canvas =
        Show(R"(<PushButton name="trap" size="20"/><Image name="lid" stretch="both" blocks="true" active="false"/>)");
    // With the lid inactive nothing blocks input, so this run must pass. In the next one the lid
    // appears only once the button, 20 by 20, has been clicked, so the expected failure also
    // proves that the monkey found it.
    mDriver.Run("monkey 5");
    Named<PushButton>("trap").Clicked.Connect(canvas, [&] { canvas.Find("lid")->SetActive(true); });
    EXPECT_THAT(FailureOf(mDriver, "monkey 20"), HasSubstr("input has been blocked for 90 s, by Canvas/lid"));
}

TEST(MonkeyTest, TheSeedDecidesTheGestures) {
    // Reduces a run to the frame it ended on and the last pointer position. A fresh engine for
    // each call keeps one run from affecting the next, so the seed is the sole difference.
    const auto trail = [](std::uint64_t seed) {
        Engine engine({.seed = seed, .virtualNowMs = kTestNowMs});
        World::Get().Adopt(BuildTemplate(XmlElement::Parse(R"(<Canvas class="PushButton"/>)", "test.xml")));
        Driver(engine).Run("monkey 30");
        return std::pair(Clock::Get().Frame(), Input::PointerPosition());
    };
    EXPECT_EQ(trail(4), trail(4));
    EXPECT_NE(trail(4), trail(5));
}

} // namespace
} // namespace paddock
