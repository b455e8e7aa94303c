/*
 * Plays hoof care from the hall to the result card and checks what it leaves in the player, the
 * horse and the current visit. A treatment is a list of steps that shrinks as it is played and
 * ends in Finially, so tests copy the list before playing when they need it afterwards. Experience
 * reaches the player step by step, while the horse's recovery and the day's count wait for the
 * end. Other tests drive the skip button, single tools and the small widgets on their own, setting
 * levels, tickets or positions first.
 */
#include "CareFixture.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Numbers.h"
#include "ui/training/care/QteCtr.h"
#include "widgets/BookCtrl.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

class HoofCare : public CareFixture {};

TEST_F(HoofCare, TheRacetrackLeadsThroughAWholeTreatmentToTheResultCard) {
    // Level 1 needs 100, so the 10 or more that a treatment earns are sure to bring level 2.
    Player().mHorseHoofExp = 90;
    const int careTimes = Player().mMainTainTimes;
    // A function rather than a value, because the same reading is taken again after the treatment
    // to see the new level's bonus.
    const auto speed = [this] { return GameFunction::GetHorseAttribute(mHorse, AttributeType::SpeedAttribute, true); };
    const float speedBefore = speed();
    Enter();
    Drive(R"(
tap BottomBar/Racetrack
until MaintenanceRoom
tap MaintenanceRoom
until MaintainChapterDialog/Enter
wait 1
expect 90/100
expect *+0%)");
    EXPECT_EQ(TextOf("MaintainChapterDialog/Level"), "1");
    Drive("tap Enter\nuntil StableDialog/Maintain\ntap Maintain\nuntil MaintainDialog/FinishedBtn");
    EXPECT_FALSE(DialogManager::IsDialogExist(Constant::StableDialog));
    const std::vector<MaintainType> plan(Steps().begin(), Steps().end() - 1);
    PlayTreatment();
    // Three shares of a third sum to a hair below 1 in floats, and the top face showed only from 1 on.
    EXPECT_GE(Screen()->Mood(), 0.999f);
    EXPECT_EQ(Screen()->GetNode().FindBelow("Face")->Get<Image>()->GetSprite()->Name(), "mood_2");
    Drive("until BuyHorseDialog/保养完成 5\nabsent MaintainDialog");

    EXPECT_EQ(mHorse->tiredValue, 0);
    EXPECT_EQ(mHorse->maintainValue, 0);
    EXPECT_EQ(Player().mMainTainTimes, careTimes + 1);
    const std::int64_t gained = HoofCareVisit::Current().mHorseHoofAddExp;
    EXPECT_GE(gained, 10) << "three steps earn at least their first scores";
    EXPECT_EQ(Player().mHorseHoofLevel, 2);
    EXPECT_FLOAT_EQ(speed(), speedBefore * 1.01f) << "the new level's bonus reaches every horse's stats";
    Drive(fmt::format("expect BuyHorseDialog/+{}", gained));
}

TEST_F(HoofCare, TreatmentsPlayedByPointerUseEveryToolAndFillTheMood) {
    Player().mHorseHoofLevel = 9;
    Enter();
    std::set<MaintainType> used;
    // The steps differ between treatments, so the loop goes on until all nine tools have been used
    // and gives up after twelve treatments.
    for (int treatment = 0; treatment < 12 && used.size() < 9; ++treatment) {
        OpenCare();
        // The last entry is the finish, which uses no tool and is left out.
        used.insert(Steps().begin(), Steps().end() - 1);
        PlayTreatment();
        ASSERT_TRUE(Screen());
        EXPECT_GE(Screen()->Mood(), 0.999f) << treatment;
        Drive("until BuyHorseDialog 5\ntap BuyHorseDialog/确定\nwait 1");
    }
    EXPECT_EQ(used.size(), 9u);
}

TEST_F(HoofCare, EachToolTakesAsManyStrokesAsItsStepCountsAndEachEarnsItsScore) {
    // With the bar never shown, each stroke is a miss: a treatment earns its steps' counts at their first scores.
    for (const Static_MaintenanceLevel_t& level : StaticDataInterface::MaintenanceLevel.GetRows())
        const_cast<Static_MaintenanceLevel_t&>(level).QteProbability = 0;
    Player().mHorseHoofLevel = 9;
    Enter();
    // Bound once and read after each treatment; the experience it holds is that of a single visit
    // and does not add up over the loop.
    const HoofCareVisit& visit = HoofCareVisit::Current();
    std::set<MaintainType> used;
    for (int treatment = 0; treatment < 12 && used.size() < 9; ++treatment) {
        OpenCare();
        // Copied before playing, since finished steps leave the list.
        const std::vector<MaintainType> plan(Steps().begin(), Steps().end() - 1);
        std::int64_t worth = 0;
        // A step of 3 strokes with a first score of 5 would add 15.
        for (const MaintainType step : plan)
            worth += std::int64_t{visit.ActionCount(step)} * HoofCareVisit::ActionExperience(step, 1);
        used.insert(plan.begin(), plan.end());
        PlayTreatment();
        EXPECT_EQ(visit.mHorseHoofAddExp, worth) << treatment;
        EXPECT_GE(Screen()->Mood(), 0.999f) << treatment;
        Drive("until BuyHorseDialog 5\ntap BuyHorseDialog/确定\nwait 1");
    }
    EXPECT_EQ(used.size(), 9u);
}

TEST_F(HoofCare, ASkipByTicketSpendsOneAndGrantsWhatIsLeftOnce) {
    TestFarm::SetProp(Constant::Ticket_Baoyang, 2);
    const int careTimes = Player().mMainTainTimes;
    Enter();
    OpenCare();
    Drive("expect Tickets/2\nabsent AdvertIcon");
    // Read before the tap, as the skip is expected to grant exactly this amount.
    const std::int64_t remaining = Screen()->GetRemainExp();
    // The extra three seconds leave time for a second card to open, which the count of requests at
    // the end would reveal.
    Drive("tap FinishedBtn\nuntil BuyHorseDialog 3\nwait 3");
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Baoyang), 1);
    EXPECT_EQ(HoofCareVisit::Current().mHorseHoofAddExp, remaining);
    EXPECT_EQ(mHorse->tiredValue, 0);
    EXPECT_EQ(Player().mMainTainTimes, careTimes) << "a skipped treatment is not the day's care";
    EXPECT_EQ(TimesOpened(Constant::BuyHorseDialog), 1);
}

TEST_F(HoofCare, WithoutATicketAnAdvertSkips) {
    Enter();
    OpenCare();
    Drive("expect AdvertIcon\nabsent Tickets");
    // An advert pays for the skip here, yet it must grant the same remainder as a ticket does.
    const std::int64_t remaining = Screen()->GetRemainExp();
    Drive("tap FinishedBtn\nuntil BuyHorseDialog 10");
    EXPECT_EQ(HoofCareVisit::Current().mHorseHoofAddExp, remaining);
    EXPECT_EQ(mHorse->tiredValue, 0);

    // The advert's tip and the card's own rise where they cover neither the horse's name nor each other.
    // The card is still growing as it opens, and its name with it.
    const Node& name = GetDriver().Find("BuyHorseDialog/Stage/" + HorseNameOf(*mHorse));
    int tipsSeen = 0;
    // Forty looks 0.05 seconds apart follow the tips for about two seconds as they rise.
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<Rect> tips;
        // Tips that are not active may still hang in the lane, so only the active ones are
        // measured.
        for (const std::unique_ptr<Node>& tip : GetDriver().Find("Tips/Lane").Children())
            if (tip->IsActive() && tip->Name() == "RisingTip")
                tips.push_back(tip->WorldRect());
        tipsSeen = std::max(tipsSeen, static_cast<int>(tips.size()));
        for (std::size_t i = 0; i < tips.size(); ++i) {
            // The name's rectangle is asked for anew in each frame because the card around it is
            // still changing size.
            EXPECT_TRUE(tips[i].Intersection(name.WorldRect()).IsEmpty()) << frame;
            for (std::size_t j = i + 1; j < tips.size(); ++j)
                EXPECT_TRUE(tips[i].Intersection(tips[j]).IsEmpty()) << frame;
        }
        Drive("wait 0.05");
    }
    // Both tips must have been up in the same frame at least once, or the comparison between them
    // would have tested nothing.
    EXPECT_EQ(tipsSeen, 2);
}

// Skipping while the finishing show plays used to care a second time, wasting the ticket and raising the price twice.
TEST_F(HoofCare, ASkipDuringTheFinishCaresOnce) {
    mHorse->level = 5;
    // With the injuries cleared, the expected price depends on the level's factor alone.
    for (const auto& [id, scar] : mHorse->scarInfos)
        scar->injury = 0;
    const std::int64_t price = mHorse->price;
    TestFarm::SetProp(Constant::Ticket_Baoyang, 1);
    Enter();
    OpenCare();
    PlayTreatment();
    const std::int64_t earned = HoofCareVisit::Current().mHorseHoofAddExp;
    // Half a second after the last step the finishing show is still running, and the three seconds
    // after the tap give a second care time to appear.
    Drive("wait 0.5\ntap FinishedBtn\nwait 3");
    // One factor means one care; a second would multiply the price by it again. The float
    // arithmetic is repeated here so that both sides round alike.
    EXPECT_EQ(mHorse->price, rules::ToLong(rules::ToFloat(price) * GameFunction::GetLevelPriceFactor(5)));
    EXPECT_EQ(Player().GetPropCount(Constant::Ticket_Baoyang), 0);
    EXPECT_EQ(HoofCareVisit::Current().mHorseHoofAddExp, earned) << "nothing was left to skip";
    EXPECT_EQ(TimesOpened(Constant::BuyHorseDialog), 1);
}

TEST_F(HoofCare, LeavingMidwayKeepsTheExperienceAndCaresForNothing) {
    const int careTimes = Player().mMainTainTimes;
    Enter();
    OpenCare();
    // One step is enough to earn something while leaving the treatment unfinished.
    PlayStep();
    const std::int64_t earned = Player().mHorseHoofExp;
    EXPECT_GT(earned, 0);
    // Cancelling the question returns to the treatment; only the second round, answered with ok,
    // leaves it.
    Drive("tap CloseBtn\nuntil MessageBox/cancel\ntap MessageBox/cancel\nwait 0.5\nexpect MaintainDialog");
    Drive("tap CloseBtn\nuntil MessageBox/ok\ntap MessageBox/ok\nwait 1\nabsent MaintainDialog");
    EXPECT_GT(mHorse->tiredValue, 30);
    EXPECT_EQ(Player().mMainTainTimes, careTimes);
    EXPECT_EQ(Player().mHorseHoofExp, earned);
}

// A tap tool whose control was in reach took taps before its step and after its last target, reading past its arrays.
TEST_F(HoofCare, ATapToolTakesNothingOutsideItsStep) {
    Player().mHorseHoofLevel = 9;
    Enter();
    OpenCare();
    const std::pair<const char*, MaintainType> tools[] = {{"Chopping", MaintainType::ChoppingStrangeHorseShoe},
                                                          {"TweezersTool", MaintainType::Nail},
                                                          {"Prying", MaintainType::PryOffHorseHoof},
                                                          {"Unscrewing", MaintainType::RemoveNails},
                                                          {"Salving", MaintainType::SmearTheWound},
                                                          {"Hammering", MaintainType::Hammer}};
    // A copy, so that it can be compared with the live list after the taps.
    const std::vector<MaintainType> plan = Steps();
    // The tool of the current step is passed over, because a tap on it would rightly count as a
    // stroke.
    for (const auto& [tool, step] : tools)
        if (step != Screen()->Current())
            TapExposed(tool);
    Drive("wait 3");
    EXPECT_EQ(Player().mHorseHoofExp, 0);
    EXPECT_EQ(Steps(), plan);

    while (Screen()->Current() != MaintainType::Finially) {
        // Noted before the step is played, as Current() moves on with it.
        const MaintainType done = Screen()->Current();
        PlayStep();
        const std::int64_t earned = Player().mHorseHoofExp;
        for (const auto& [tool, step] : tools)
            if (step == done)
                TapExposed(tool);
        Drive("wait 0.2");
        EXPECT_EQ(Player().mHorseHoofExp, earned) << static_cast<int>(done);
    }
}

// For a while after the stroke, a new press let the file go on and end the next step too.
TEST_F(HoofCare, TheFileTakesNothingOnceItsStrokeIsDone) {
    Enter();
    OpenCareWith(MaintainType::PolishingHorseShoe);
    PlayUntil(MaintainType::PolishingHorseShoe);
    // What must remain once the file's step is gone: everything behind the first entry.
    const std::vector<MaintainType> after(Steps().begin() + 1, Steps().end());
    // The first drag is slow enough to finish the filing. The second is a new press on the same
    // spot, which must leave the remaining steps alone.
    Drive("drag 790 800 790 1300 4.2\ndrag 790 800 790 1000 0.5");
    EXPECT_EQ(std::vector(Steps().begin(), Steps().end()), after);
    // The list alone does not show which step is under way, so the current one is checked too
    // where hammering follows.
    if (after.front() == MaintainType::Hammer)
        EXPECT_EQ(Screen()->Current(), MaintainType::Hammer);
}

TEST_F(HoofCare, TheHallShowsTheLevelItsProgressAndItsBonus) {
    // In the rows below, level 2 is capped at account level 10 but not at 11, and level 10 is
    // capped even at account level 30.
    struct Case {
        int level, account;
        std::int64_t exp, basics;
        const char* progress;
        bool capped;
    };
    // Only what the model can reach: experience fills to the need and is held there while the next level is shut.
    const Case cases[] = {{2, 11, 100, 250, "100/250", false},
                          {2, 10, 100, 250, "100/250", true},
                          {2, 10, 250, 250, "250/250", true},
                          {10, 30, 7, 2000, "7/2000", true}};
    for (const Case& c : cases) {
        Player().mHorseHoofLevel = c.level;
        Player().mHorseHoofExp = c.exp;
        TestFarm::SetAccountLevel(c.account);
        // The first row's values are in place before the hall is entered; later rows only reopen
        // the dialog.
        if (&c == &cases[0])
            Enter();
        Open(Constant::MaintainChapterDialog);
        Drive(fmt::format("expect \"{}\"", c.progress));
        EXPECT_EQ(TextOf("MaintainChapterDialog/Level"), std::to_string(c.level));
        EXPECT_EQ(Sees("Cap"), c.capped) << c.level;
        // For 100 of 250 the bar stands at 0.4, and for 250 of 250 at 1. The same float division
        // is done on both sides, so the comparison can be exact.
        EXPECT_EQ(GetDriver().Find("Bar/Fill").Get<Image>()->FillAmount(),
                  std::min(1.0f, static_cast<float>(c.exp) / static_cast<float>(c.basics)))
            << c.progress;
        Drive("tap Close\nwait 0.6");
    }
}

TEST_F(HoofCare, TheBarJudgesByStrictZonesAndItsCursorTurnsAtTheEnds) {
    Enter();
    OpenCare();
    QteCtr& bar = *Screen()->GetNode().FindBelow("Qte")->Get<QteCtr>();
    bar.SetShowQte(true);
    // A fixed size gives the zones known edges, which the positions below rely on.
    bar.SetSize({1, 1, 1});
    bar.InitData();
    // The common zone spans 0 to 300 and the good one 95 to 205.
    Node& cursor = *Screen()->GetNode().FindBelow("Qte/Cursor");
    // Edges belong to the zone outside them: 95 is still common and 0 is a miss, while 204 lies
    // inside the good zone. Passing false gives the lowest judgement wherever the cursor stands.
    for (const auto& [x, judgement] :
         {std::pair{150.0f, 3}, {95.0f, 2}, {204.0f, 3}, {0.0f, 1}, {250.0f, 2}, {-200.0f, 1}}) {
        cursor.SetLocalPosition({x, 0, 0});
        EXPECT_EQ(bar.GetIndex(true), judgement) << x;
        EXPECT_EQ(bar.GetIndex(false), 1) << x;
    }

    bar.ResetPos();
    EXPECT_EQ(bar.CursorX(), -412);
    // The sign of the speed is the direction, so the distance per second needs the absolute value.
    const float speed = std::abs(bar.MoveSpeed());
    Drive("wait 0.5");
    EXPECT_GT(bar.CursorX(), -412);
    // The track runs from -412 to 412, which is 824 long. At 412 a second the crossing takes 2
    // seconds, and with the half second already waited the cursor is past its turn.
    Drive(fmt::format("wait {}", 824 / speed));
    EXPECT_LT(bar.MoveSpeed(), 0) << "it turned at the right end";
}

TEST_F(HoofCare, APageCurlsNoFurtherThanWhole) {
    Enter();
    OpenCare();
    BookCtrl& slice = *Screen()->GetNode().FindBelow("Slice3")->Get<BookCtrl>();
    // Set beyond the end on purpose; the next updates must pull the field itself back to 1, not
    // just the value that Progress() returns.
    slice.mProgress = 1.3f;
    Drive("wait 0.1");
    EXPECT_EQ(slice.Progress(), 1);
    EXPECT_EQ(slice.mProgress, 1);
    // A page that is curled whole has no height left.
    EXPECT_EQ(Screen()->GetNode().FindBelow("Slice3/Page")->Size().y, 0);
}

TEST_F(HoofCare, TheEffectWidgetsMoveByTheirTemplateValues) {
    Enter();
    // Built by hand so that each widget runs without the treatment around it; the last one is
    // given no animation, which must be reported.
    World::Get().Adopt(BuildTemplate(XmlElement::Parse(R"(
        <Canvas order="60">
          <Image name="Blinking" class="Blink" mLight="." fadeTime="0.5" size="10"/>
          <Node name="Bobbing" class="FlutterCtrl"/>
          <Clip name="Sweeping" class="WaveLightCtrl" size="200 20"><Image name="Band" size="40 20"/></Clip>
          <Node name="Alone" class="SkeletonAnimationCtrl"/>
        </Canvas>)",
                                                       "test.xml")));
    // Half the fade time, when the blinking image should be between its extremes.
    Drive("wait 0.25");
    const float alpha = GetDriver().Find("Blinking").Get<Image>()->Alpha();
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 1);
    EXPECT_NE(World::Get().Find("Bobbing")->LocalPosition().y, 0);
    const float bandAt = World::Get().Find("Sweeping/Band")->LocalPosition().x;
    Drive("wait 0.25");
    EXPECT_GT(World::Get().Find("Sweeping/Band")->LocalPosition().x, bandAt);
    // Exactly one error is expected, so a complaint from one of the other widgets would fail here
    // as well.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no animation")));
}

// The last slice left on the sole is pointed out: the hint comes back over it once the one before has fallen.
TEST_F(HoofCare, TheParingHintPointsAtTheSliceThatIsLeft) {
    Enter();
    OpenCareWith(MaintainType::Knife);
    PlayUntil(MaintainType::Knife);
    Drive("wait 1\nexpect ParingHint");
    // Slice centres relative to the hoof's centre, 90 apart.
    constexpr float kSliceX[] = {-225, -135, -45, 45, 135, 225};
    // Slice 3 is left out, so it is the one the hint has to find.
    for (const int i : {0, 1, 2, 4, 5}) {
        // Starts 20 inside the slice's upper edge: a slice 400 high begins at kHoofY - 180, and
        // the drag then runs 560 down.
        const float top = kHoofY - Screen()->GetNode().FindBelow(fmt::format("Slice{}", i))->Size().y / 2 + 20;
        Drive(fmt::format("drag {} {} {} {} 1.2\nwait 0.2", kHoofX + kSliceX[i], top, kHoofX + kSliceX[i], top + 560));
    }
    Drive("wait 2\nshot /tmp/hoof-care-last-slice.png\nexpect ParingHint\nexpect Slice3");
    const Node& hint = *Screen()->GetNode().FindBelow("ParingHint");
    EXPECT_FLOAT_EQ(hint.LocalPosition().x, Screen()->GetNode().FindBelow("Slice3")->LocalPosition().x);
    // Cutting the remaining slice ends the step, which shows that the other five had really been
    // counted.
    Pare();
    EXPECT_NE(Screen()->Current(), MaintainType::Knife);
}

} // namespace
} // namespace paddock
