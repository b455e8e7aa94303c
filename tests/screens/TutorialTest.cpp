/*
 * Plays the tutorial in a driven game and checks that its lessons can be followed, left idle, quit
 * and resumed. Pupil holds the game: ArrangeFor prepares the farm before Enter, and Follow or
 * FollowTo then obeys the hints. The parameterised tests take a group's number or a step's name
 * and walk the lesson from there. Most checks pair the finished groups with the count of warnings,
 * since neither alone shows that a lesson was truly completed.
 */
#include <functional>
#include <gmock/gmock.h>
#include <map>

#include "drive/Follow.h"
#include "drive/Hints.h"
#include "drive/Sight.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/market/Market.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceManager.h"
#include "support/HubTest.h"
#include "support/Thorough.h"
#include "ui/hub/guide/GuideManager.h"
#include "widgets/GuideHand.h"

namespace paddock {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// A step's name is its group's number, an underscore and its index, so "6_11" belongs to
// kSecondHorseGroup.
constexpr int kSecondHorseGroup = 6;
constexpr int kCareGroup = 8;
constexpr int kBreedingGroup = 9;

// The log watch is the first base, so it exists before the game is built and outlives it. mGivenUp
// is declared before the listener that counts into it and must stay so.
class Pupil : protected LogWatch, public PlayedGame {
public:
    explicit Pupil(std::uint64_t seed = 1) : PlayedGame(Tutorial::On, seed) {}

    // An empty name stands for no current step, which lets tests compare names without a null
    // check.
    static std::string Step() {
        const GuideItem* item = GuideManager::Instance()->GetCurGuideItem();
        return item ? item->mGuideID : "";
    }

    static const std::vector<int>& Finished() { return Player().mFinishedGuideGroupList; }

    void Follow() { drive::Follow(GetDriver()); }

    // Following can end without the predicate having come true, so the step is checked again. A
    // miss throws, which keeps the test from going on at the wrong place.
    void FollowTo(const std::string& step) {
        drive::Follow(GetDriver(), drive::kUsualQuiet, [&] { return Step() == step; });
        if (Step() != step)
            throw StepFailure("the tutorial never came to " + step);
    }

    /// Makes it that group's turn; the opening groups follow one another from a new farm.
    static void ArrangeFor(int group) {
        // Groups 1 to 5 get no preparation: asking for group 4 returns at once, and the lessons
        // before it have to be played through.
        if (group < kSecondHorseGroup)
            return;
        // For group 8 this finishes 1 to 7, leaving 8 as the first group still to do.
        for (int earlier = 1; earlier < group; ++earlier)
            Player().AddFinishedGuideGroupID(earlier);
        TestFarm::GiveHorse();
        TestFarm::GiveHorse();
        // Gives level 7 for group 8, 5 for group 9 and 3 for group 6. The level helps to decide
        // when a lesson may begin, as the test of the deal in hand shows by lowering it.
        TestFarm::SetAccountLevel(group == kCareGroup ? 7 : group == kBreedingGroup ? 5 : 3);
        TestFarm::SetGold(5000);
    }

    /// A group that is given up also counts as finished, so that must be ruled out by itself.
    int mGivenUp = 0;

private:
    // The comparison adds 1 for a warning and 0 for other levels. It does not look at the text, so
    // a warning about something else would count as a group given up.
    Log::Listener mWarnings{[this](Log::Level level, std::string_view) { mGivenUp += level == Log::Level::Warning; }};
};

TEST(Tutorial, FollowingAloneBuysAHorseWinsARaceRepairsTrainsAndBuilds) {
    // An ordinary run plays seeds 1 and 2, a thorough one 1 to 40. The seed is printed with each
    // failure so that the same game can be played again.
    for (std::uint64_t seed = 1; seed <= (IsThorough() ? 40 : 2); ++seed) {
        Pupil pupil(seed);
        pupil.Enter();
        pupil.Follow();
        const UserModel& player = Pupil::Player();
        EXPECT_THAT(Pupil::Finished(), IsSupersetOf({1, 2, 3, 4, 5})) << seed;
        EXPECT_EQ(pupil.mGivenUp, 0) << seed;
        EXPECT_EQ(player.mAccountLevel, 2) << seed;
        EXPECT_EQ(player.mMyHorseInfos.size(), 1u) << seed;
        EXPECT_EQ(player.mTrainBuildInfos.At(BuildingType::Circle)->buildLevel, 2) << seed;
    }
}

// The parameter goes to ArrangeFor and is also the key into lastSteps below, so a group added to
// the suite needs an entry there or at() throws.
class TutorialGroup : public testing::TestWithParam<int> {};

/// Follows a group from its start, stopping once at each step it comes to, until no new step comes; answers the
/// steps in the order they came.
std::vector<std::string> StopAtEachStep(Pupil& pupil, const std::function<void(const std::string&)>& atStep) {
    std::vector<std::string> seen;
    // A step counts as new only while its name is not yet in the list, so a step that comes back
    // is not stopped at twice.
    const auto isAtNewStep = [&] { return !Pupil::Step().empty() && std::ranges::count(seen, Pupil::Step()) == 0; };
    while (true) {
        // This returns either at a new step or when there is nothing more to follow; the test
        // after it tells the two apart.
        drive::Follow(pupil.GetDriver(), drive::kUsualQuiet, isAtNewStep);
        if (!isAtNewStep())
            return seen;
        // The name is stored before atStep runs, so if the same step is still showing afterwards,
        // the next round follows it instead of stopping there again.
        atStep(seen.emplace_back(Pupil::Step()));
    }
}

TEST_P(TutorialGroup, SurvivesFiveIdleMinutesAtEveryStep) {
    Pupil pupil;
    Pupil::ArrangeFor(GetParam());
    pupil.Enter();
    // The idle time adds up to 300 seconds either way: a thorough run plays them all, an ordinary
    // one plays 12 and spends the other 288 away.
    const float played = IsThorough() ? 300 : 12;
    const std::vector<std::string> seen = StopAtEachStep(pupil, [&](const std::string&) {
        pupil.GetDriver().Wait(played);
        pupil.GetDriver().Away(300 - played);
    });
    EXPECT_EQ(pupil.mGivenUp, 0);
    // Group 1 is expected to end at "5_3" because the opening groups run on from one to the next
    // up to the fifth.
    const std::map<int, std::string> lastSteps{
        {1, "5_3"}, {kSecondHorseGroup, "6_11"}, {kCareGroup, "8_5"}, {kBreedingGroup, "9_10"}};
    EXPECT_THAT(seen, Contains(lastSteps.at(GetParam())));
}

/// What the guide's words cover on the screen: the bubble and the groom's face beside it.
Rect TipRect() {
    const Node& tip = *World::Get().Find("GuideTip");
    // The union starts from a real part, so the tip must have at least one child. An empty
    // rectangle would pull its own corner into the result.
    Rect covered = ScreenRectOf(*tip.Children().front());
    for (const auto& part : tip.Children())
        covered = covered.Including(ScreenRectOf(*part).min).Including(ScreenRectOf(*part).max);
    return covered;
}

// The overlap on an axis is the smaller maximum less the larger minimum, negative when the two lie
// apart. Both axes must exceed 2: spans 0 to 100 and 97 to 200 overlap by 3 and count, while 98 to
// 200 gives 2 and does not.
bool Covers(const Rect& over, const Rect& under) {
    constexpr float kTouch = 2;
    return std::min(over.max.x, under.max.x) - std::max(over.min.x, under.min.x) > kTouch &&
           std::min(over.max.y, under.max.y) - std::max(over.min.y, under.min.y) > kTouch;
}

// Besides the target, what the step talks about.
const std::map<std::string, std::string> kSpokenOf{{"1_3", "Course2"},
                                                   {"2_2", "ChapterMapDialog/Title"},
                                                   {"3_2", "RacetrackInfoDialog/Tasks"},
                                                   {"8_4", "MaintainChapterDialog/Notice"}};

TEST_P(TutorialGroup, TheGuidesWordsLeaveWhatTheyTalkAboutInSight) {
    Pupil pupil;
    Pupil::ArrangeFor(GetParam());
    pupil.Enter();
    StopAtEachStep(pupil, [&](const std::string& step) {
        pupil.GetDriver().Wait(2.5);
        const GuideItem* item = GuideManager::Instance()->GetCurGuideItem();
        // The step may have passed during the wait, so the checks run only if it is still current
        // and its tip is showing.
        if (!item || item->mGuideID != step || !World::Get().Find("GuideTip")->IsActive())
            return;
        const Rect tip = TipRect();
        if (item->mClickImage && item->mGuideType == GuideType::Click)
            EXPECT_FALSE(Covers(tip, ScreenRectOf(*item->mClickImage))) << step << " hides its target";
        if (const auto spoken = kSpokenOf.find(step); spoken != kSpokenOf.end())
            EXPECT_FALSE(Covers(tip, ScreenRectOf(pupil.GetDriver().Find(spoken->second))))
                << step << " hides " << spoken->second;
        // Nor any words of the screen, once it has settled under the step.
        EXPECT_THAT(drive::TextsUnderHints(), testing::IsEmpty()) << step;
    });
}

INSTANTIATE_TEST_SUITE_P(, TutorialGroup, testing::Values(1, kSecondHorseGroup, kCareGroup, kBreedingGroup));

class TutorialStep : public testing::TestWithParam<std::string> {};

TEST_P(TutorialStep, QuittingHereLocksNothingAndLosesNoHorse) {
    // Reading stops at the underscore, so "6_10" gives group 6.
    const int group = std::stoi(GetParam());
    Pupil pupil;
    Pupil::ArrangeFor(group);
    pupil.Enter();
    pupil.FollowTo(GetParam());
    const HorseUIDs owned = Pupil::Player().mMyHorseInfos.Keys();

    pupil.Relaunch();
    // The first horse is bought within group 1 itself, so only later groups must find the same
    // horses after the relaunch.
    if (group > 1)
        EXPECT_EQ(Pupil::Player().mMyHorseInfos.Keys(), owned);
    // A run's result comes back by itself, without the lesson that pointed at it.
    if (pupil.GetDriver().Sees("sigleRewardBtn"))
        pupil.Drive("tap sigleRewardBtn");
    pupil.Follow();
    EXPECT_EQ(pupil.mGivenUp, 0);
    // After quitting at "2_3" the opening lessons must still be finished up to 5, while for "9_7"
    // it is group 9 itself that must be.
    EXPECT_THAT(Pupil::Finished(), Contains(std::max(group, 5)));
    EXPECT_FALSE(Guide::Instance().IsGuiding());
}

/// Every step that waits for the player, or only those on either side of something that cannot be undone.
std::vector<std::string> StepsToQuitAt() {
    if (!IsThorough())
        return {"1_9", "2_3", "2_4", "3_3", "4_2", "4_6", "5_3", "6_5", "6_10", "8_3", "8_5", "9_7", "9_9"};
    std::vector<std::string> steps;
    // Each pair is a group and the index of its last step.
    for (const auto& [group, count] : {std::pair{1, 9}, {2, 5}, {3, 3}, {4, 7}, {5, 3}, {6, 11}, {8, 5}, {9, 10}}) {
        // From group 6 on the first step is left out, so group 6 gives "6_2" to "6_11". With "4_5"
        // removed below, the list comes to 49 steps.
        for (int index = group >= kSecondHorseGroup ? 2 : 1; index <= count; ++index)
            steps.push_back(fmt::format("{}_{}", group, index));
    }
    std::erase(steps, "4_5");
    return steps;
}

// Step names hold only digits and underscores, which GoogleTest accepts in a test's name, so a
// failing step can be run by itself.
INSTANTIATE_TEST_SUITE_P(, TutorialStep, testing::ValuesIn(StepsToQuitAt()),
                         [](const auto& test) { return test.param; });

TEST(Tutorial, TheBreedingLessonWaitsUntilTheHorsesAreBackFromTraining) {
    Pupil pupil;
    Pupil::ArrangeFor(kBreedingGroup);
    // All the horses are sent off before the game is entered, so the lesson finds none at home
    // when it would otherwise begin.
    Pupil::Player().StartTrainHorse(Pupil::Player().mMyHorseInfos.Keys(), true);
    pupil.Enter();
    EXPECT_EQ(Pupil::Step(), "");
    pupil.Drive("until sigleRewardBtn 60\ntap sigleRewardBtn");
    pupil.FollowTo("9_10");
}

// Every course leads to an unfinished deal, so the lesson could not get into the market.
TEST(Tutorial, TheSecondHorsesLessonWaitsUntilTheDealInHandIsDone) {
    Pupil pupil;
    Pupil::ArrangeFor(kSecondHorseGroup);
    // ArrangeFor has set level 3, at which the lesson could start on entry. Level 2 holds it back
    // until the deal is open.
    TestFarm::SetAccountLevel(2);
    pupil.Enter();
    // The house is entered first because the next line reads the horses on offer in its room.
    ApiHelper::EntryDealHouse("1", 0);
    Pupil::Player().StartDealHorse("1", Pupil::Player().mDealRoomInfos.At("1")->dealHorseInfos.at(0)->UID);
    TestFarm::SetAccountLevel(3);
    pupil.Drive("wait 15");
    EXPECT_EQ(Pupil::Step(), "");

    // A horse of 0 ends the deal in hand, after which the lesson is free to start.
    Pupil::Player().StartDealHorse("1", 0);
    pupil.Drive("wait 1");
    pupil.Follow();
    EXPECT_EQ(pupil.mGivenUp, 0);
    EXPECT_THAT(Pupil::Finished(), Contains(kSecondHorseGroup));
}

TEST(Tutorial, AGroupWhoseButtonRefusesIsGivenUpAndSavingBegins) {
    Pupil pupil;
    pupil.Enter();
    pupil.FollowTo("1_8");
    TestFarm::SetGold(7);
    // The last wait outlasts the time after which a step that cannot go on is given up.
    pupil.Drive("wait 2\ntap BuyBtn\nwait 11");
    EXPECT_EQ(pupil.mGivenUp, 1);

    // The 7 gold was set by the test, so finding it after a relaunch shows that the game had been
    // saved.
    pupil.Relaunch();
    EXPECT_EQ(TestFarm::Gold(), 7);
}

TEST(Tutorial, AStepWhoseTargetHasGoneStopsBlockingTheScreen) {
    Pupil pupil;
    pupil.Enter();
    pupil.FollowTo("1_2");
    World::Get().Find("BottomBar/BuyHorse")->SetActive(false);
    // While the step is up, buttons other than its target cannot be tapped.
    EXPECT_FALSE(pupil.GetDriver().CanTap("setting"));
    pupil.Drive("wait 10.5");
    EXPECT_THAT(Pupil::Finished(), Contains(1));
    EXPECT_NE(Pupil::Step(), "1_2");
}

TEST(Tutorial, AStepWaitsForTheAnswerToTheQuestionThatCoversIt) {
    Pupil pupil;
    pupil.Enter();
    pupil.FollowTo("1_2");
    // The 30 seconds are far more than the 10.5 that end a stuck step in the test above, so time
    // spent under the question must not count against the step.
    pupil.Drive("key back\nuntil MessageBox/cancel\nwait 30\ntap MessageBox/cancel");
    EXPECT_EQ(pupil.mGivenUp, 0);
    EXPECT_EQ(Pupil::Step(), "1_2");

    pupil.Follow();
    EXPECT_THAT(Pupil::Finished(), Contains(1));
    EXPECT_EQ(Pupil::Player().mMyHorseInfos.size(), 1u);
}

TEST(Tutorial, AButtonOnTheTargetOpensNothingOverTheStep) {
    Pupil pupil;
    pupil.Enter();
    pupil.FollowTo("1_3");
    pupil.Drive("wait 1");
    const Node& kinds = *pupil.GetDriver().Find("Course1").FindBelow("Kinds");
    // The button lies inside the step's target. Its screen rectangle and the tap measure height
    // from opposite ends, hence the flip.
    pupil.GetDriver().TapAt(drive::FlipY(ScreenRectOf(kinds).Centre()));
    pupil.Drive("wait 15");
    EXPECT_FALSE(DialogManager::IsDialogExist(Constant::HorseFramDialog));
    EXPECT_EQ(Pupil::Step(), "1_3");

    pupil.Follow();
    EXPECT_EQ(pupil.mGivenUp, 0);
    EXPECT_THAT(Pupil::Finished(), Contains(1));
}

float PlayersProgress() {
    // The result is -1 when no horse is being controlled, so the later check for more than 0 rules
    // out both a missing race and one that has not moved.
    const Ref<BattleRaceHorseObjectUnit> view = RaceManager::Instance().mCurControllHorse;
    return view ? view->mBattleRaceHorseObjectData->GetCurRaceProgress() : -1;
}

// The first race stands still while the lesson asks for a cheer, however long the player takes, and runs on after it.
TEST(Tutorial, TheRaceWaitsForTheCheerThatTheLessonAsksFor) {
    Pupil pupil;
    pupil.Enter();
    pupil.FollowTo("2_3");
    // The first reading is taken only once both tip and hand are up, when the race should already
    // be standing still.
    pupil.Drive("until GuideTip 15\nuntil GuideHand 5\nwait 1");
    const float asked = PlayersProgress();
    ASSERT_GT(asked, 0);
    pupil.Drive("wait 40\nexpect GuideTip\nexpect 快点助威，它听见了就会冲刺！");
    EXPECT_EQ(Pupil::Step(), "2_3");
    // Exact equality is meant: a race that crept on even slightly during the wait would fail.
    EXPECT_EQ(PlayersProgress(), asked);

    pupil.Drive("tap ZhuWei\nwait 1");
    EXPECT_NE(Pupil::Step(), "2_3");
    EXPECT_TRUE(RaceManager::Instance().mCurControllHorse->mBattleRaceHorseObjectData->IsCheering());
    EXPECT_GT(PlayersProgress(), asked);
    pupil.Follow();
    EXPECT_EQ(pupil.mGivenUp, 0);
    EXPECT_THAT(Pupil::Finished(), Contains(2));
}

TEST(Tutorial, TheHandReachesInFromTheScreensRightEdge) {
    Pupil pupil;
    pupil.Enter();
    const Ref<Node> hand = World::Get().Find("GuideHand");
    const Node& glove = *hand->FindBelow("Glove");
    for (const float x : {540.0f, 1000.0f, 1040.0f}) {
        hand->Get<GuideHand>()->StartClickGuideByPos({x, 900});
        pupil.GetDriver().Frames(1);
        const Rect shown = ScreenRectOf(glove);
        EXPECT_LE(shown.max.x, kScreenRect.max.x) << x;
        EXPECT_GE(shown.min.x, kScreenRect.min.x) << x;
        // One comparison covers both sides: at 540 the glove's centre must lie to the right of the
        // point, at 1000 and 1040 it must not.
        EXPECT_EQ(shown.Centre().x > x, x == 540.0f) << x << ": only by the edge does it reach from the left";
    }
    hand->Get<GuideHand>()->EndGuide();
}

TEST(Tutorial, ADragStepWaitsForItsTriggerAndForANearEnoughDrag) {
    Pupil pupil;
    // From and To lie 200 to either side of the middle, which the drags below address as 340 and
    // 740 at a height of 960.
    World::Get().Adopt(BuildTemplate(XmlElement::Parse(R"(
        <Canvas order="60">
          <Image name="Board" size="1000" blocks="true"/><Node name="From" pos="-200 0"/><Node name="To" pos="200 0"/>
          <GuideCtrl>
            <guideList guideID="1_1" guideType="Draw" clickImage="Board" drawStart="From" drawEnd="To"
                       triggerCommand="Maintain"/>
          </GuideCtrl>
        </Canvas>)",
                                                       "test.xml")));
    pupil.Drive("wait 1");
    EXPECT_EQ(Pupil::Step(), "");
    Guide::Instance().TriggerCommand(GuideCommand::Maintain);
    // This drag starts on From but ends 201 below To, which is too far, so the step stays.
    pupil.Drive("wait 0.5\ndrag 340 960 740 1161 0.5\nwait 0.1");
    EXPECT_EQ(Pupil::Step(), "1_1");
    // Ending 199 away is near enough, and the guide's index moves on to 2.
    pupil.Drive("drag 340 960 740 1159 0.5\nwait 0.1");
    EXPECT_EQ(Pupil::Player().mGuideIndexID, 2);
}

} // namespace
} // namespace paddock
