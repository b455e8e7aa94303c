/*
 * Checks how the hub changes pages: which pages hang under the Pages node, from which side they
 * slide, and whether home counts as shown. Each test enters the hub, switches by tapping tabs or
 * calling GameFunction, and then inspects the node tree. A wait of 0.1 seconds catches a slide
 * halfway, while 0.5 or more lets it finish. Being at home goes with an empty list of pages,
 * except that the facilities open as a page over it.
 */
#include "ScreenFixture.h"
#include "engine/scene/Node.h"
#include "model/GameHooks.h"
#include "model/care/HoofCare.h"
#include "ui/hub/home/DownWeight.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HubPagesTest : public ScreenFixture {
protected:
    static Ref<Node> PageRoot() { return DownWeight::Instance()->GetNode().Find("Pages"); }
    static float PageX(std::string_view name) { return PageRoot()->Find(name)->LocalPosition().x; }
    static bool IsAtHome() { return GameHooks::Instance().IsTrainPageShown(); }

    // Lists every child of the page root in order, including one still sliding out, so a page that
    // was left behind shows up as an extra name.
    static std::vector<std::string> Pages() {
        std::vector<std::string> names;
        for (const auto& page : PageRoot()->Children())
            names.push_back(page->Name());
        return names;
    }
};

TEST_F(HubPagesTest, TheFiveTabsSlideBetweenTheirPages) {
    TestFarm::SetAccountLevel(5);
    Enter();
    EXPECT_TRUE(IsAtHome());

    Drive("tap BuyHorse\nwait 0.1");
    // A negative x means that the page is still on its way in from the left.
    EXPECT_LT(PageX("XiangMaStartDialog"), 0);
    Drive("wait 0.5\nabsent accountLevel");
    EXPECT_FALSE(IsAtHome());

    std::string previous = "XiangMaStartDialog";
    for (const auto& [tab, page] :
         {std::pair{"Stable", "StableDialog"}, {"Racetrack", "RaceTrackDialog"}, {"Race", "ChapterMapDialog"}}) {
        Drive(std::string("tap BottomBar/") + tab + "\nwait 0.1");
        // Going along these tabs, the old page leaves to the left while the new one enters from
        // the right.
        EXPECT_LT(PageX(previous), 0);
        EXPECT_GT(PageX(page), 0);
        Drive("wait 0.5");
        EXPECT_THAT(Pages(), ElementsAre(page));
        EXPECT_EQ(PageX(page), 0);
        previous = page;
    }

    Drive("tap BottomBar/Train\nwait 0.1");
    // The way home runs in the opposite direction, so the last page leaves to the right.
    EXPECT_GT(PageX(previous), 0);
    Drive("wait 0.5\nexpect accountLevel");
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_TRUE(IsAtHome());
}

TEST_F(HubPagesTest, TheMainTaskLeadsToThePageWhereItIsDone) {
    Enter();
    Drive("tap MainTaskBar\ntap Go\nwait 1\nabsent ThreadTaskDialog\nexpect XiangMaStartDialog");
}

TEST_F(HubPagesTest, TheRacetrackTabIsLockedUntilOneOfItsModesOpens) {
    Enter();
    Drive("tap RacetrackUnlcok");
    EXPECT_EQ(mSeen.LastTip(), "需要马场等级5解锁");
    EXPECT_TRUE(IsAtHome());

    TestFarm::SetAccountLevel(5);
    // No message is sent here: the tab has to notice the new level by itself.
    Drive("wait 0.6\nabsent RacetrackUnlcok");
}

TEST_F(HubPagesTest, AJumpToTheFacilitiesFromAnotherPageWaitsForTheSlide) {
    Enter();
    Drive("tap Stable\nwait 0.5");
    GameFunction::JumpScene(TaskType::BuildLevel);
    Drive("wait 1.2\nexpect accountLevel");
    EXPECT_THAT(Pages(), ElementsAre("FacilitiesDialog"));

    Drive("tap closeBtn\nwait 0.6");
    EXPECT_TRUE(IsAtHome());
}

TEST_F(HubPagesTest, ATabChosenWhileTheFacilitiesCloseStaysTheCurrentOne) {
    Enter();
    // The tab is tapped 0.2 seconds into the closing. When that closing ends, it must not make
    // home the current page over the one just chosen.
    Drive("tap upArchBtn\nwait 0.6\ntap closeBtn\nwait 0.2\ntap Stable\nwait 1");
    EXPECT_THAT(Pages(), ElementsAre("StableDialog"));
    EXPECT_FALSE(IsAtHome());
}

TEST_F(HubPagesTest, SwitchesDuringLoadingLeaveOnlyTheLastPage) {
    Enter();
    GameFunction::OpenMainUI(UIName::Racetrack, Constant::RaceTrackDialog);
    // Stops the test if the first page is already there, because the calls below would then no
    // longer overlap a load.
    ASSERT_THAT(Pages(), IsEmpty()) << "this needs a page that is not preloaded";
    GameFunction::OpenMainUI(UIName::Race, Constant::ChapterMapDialog);
    GameFunction::OpenMainUI(UIName::Stable, Constant::StableDialog);
    Drive("wait 1.2");
    EXPECT_THAT(Pages(), ElementsAre("StableDialog"));
}

TEST_F(HubPagesTest, APageThatCannotBeLoadedLeavesTheHubAsItWas) {
    Enter();
    GameFunction::OpenMainUI(UIName::Stable, "Dialog/Nowhere.xml");
    Drive("wait 0.2");
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(IsAtHome());
    // After the failure the same tab must still work, so no half-finished switch may be left
    // behind.
    Drive("tap Stable\nuntil StableDialog");
}

TEST_F(HubPagesTest, OnlyLeavingThePageEndsARaceBoost) {
    const MyHorsePtr horse = TestFarm::GiveHorse();
    Enter();
    Drive("tap Stable\nwait 0.5");
    ApiHelper::UpHorseMorale(horse->UID);
    // Tapping the tab that is already current is not leaving, so the boost has to survive it.
    Drive("tap BottomBar/Stable\nwait 0.5");
    EXPECT_GT(Running().UpHorseMorale, 0);
    Drive("tap BottomBar/Train");
    // Checked without waiting for the slide: the boost ends with the switch itself.
    EXPECT_EQ(Running().UpHorseMorale, 0);
}

TEST_F(HubPagesTest, AFinishedChapterReturnsToTheMapWhereTheRatingPromptWaits) {
    TestFarm::SetChapter(4);
    Running().mOpenDialogType = OpenDialogType::Chapter;
    Running().ChapterID = 3;
    Running().LevelID = 1;
    Enter();
    EXPECT_THAT(Pages(), ElementsAre("ChapterMapDialog"));
    // Chapter 3 was the one just played and chapter 4 is open, so the hub moves on to 4 and clears
    // the level.
    EXPECT_EQ(Running().ChapterID, 4);
    EXPECT_EQ(Running().LevelID, 0);
    EXPECT_TRUE(Running().IsOpenFiveStar);
}

} // namespace
} // namespace paddock
