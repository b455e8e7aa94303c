/*
 * Checks the map of chapters: where the marker stands, which picture each city wears, when a box
 * pays, and how pages and panels are left. Progress is set through Win or SetChapter before the
 * map opens, or earned in a real race. The tests then compare the marker, the sprite names and the
 * change in gold with the chapter tables.
 */
#include <ranges>

#include "ChapterFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace paddock {
namespace {

class ChapterMapTest : public ChapterFixture {
protected:
    // The table keeps the gold as text, hence the conversion.
    static std::int64_t BoxGold(int chapterID) {
        return std::stoll(StaticDataInterface::ChapterReward.GetDataByChapterID(chapterID)->RewardGold);
    }

    // The name carries the city's state: "_lock" while it is shut, a stage number, and the land.
    std::string_view PictureOf(int chapterID) {
        return GetDriver()
            .Find("Map")
            .FindBelow(fmt::format("City{}", chapterID))
            ->GetBelow<Image>()
            ->ShownSprite()
            ->Name();
    }

    /// The gold that a tap on a box brings.
    std::int64_t GoldFrom(std::string_view box) {
        // Measures the change in gold, so a box that is shut or already emptied gives 0. The
        // reward dialog is therefore optional here.
        const std::int64_t before = TestFarm::Gold();
        Drive(fmt::format("tap {}\nwait 1", box));
        if (Sees("ShowRewardDialog"))
            TakeReward();
        return TestFarm::Gold() - before;
    }
};

TEST_F(ChapterMapTest, WinningAChaptersLastRaceMovesTheMarkerOnAndItsBoxPaysOnce) {
    Win(1001);
    Win(1002);
    GiveHorseFor(1003, 1.3f);
    OpenPanel();
    // While the banner is up, the marker and the second city must keep their old state; both
    // change only after it has gone.
    Drive("tap Start\nuntil oneReward 60\ntap oneReward\nuntil ChapterPassed\nwait 1\nabsent BigMap");
    EXPECT_EQ(MarkedCity(), 1);
    EXPECT_THAT(PictureOf(2), testing::HasSubstr("_lock"));

    Drive("wait 2.5\nabsent ChapterPassed");
    EXPECT_EQ(MarkedCity(), 2);
    EXPECT_THAT(PictureOf(2), testing::Not(testing::HasSubstr("_lock")));

    Drive("until Marker/Glove 2\nexpect Box1/Glow\nexpect RaceDot");
    EXPECT_EQ(GoldFrom("Box1"), BoxGold(1));
    Drive("absent Box1/Glow\nabsent RaceDot");
    EXPECT_EQ(GoldFrom("Box1"), 0);

    Drive("tap Role\nuntil MatchDialog/麦垛坡\nabsent Map");
}

TEST_F(ChapterMapTest, WhatLiesAheadSaysWhyItIsShut) {
    OpenMap();
    Drive("absent Map/Left\nabsent Map/Right");
    EXPECT_EQ(TipAfter("City2/Enter"), "请完成前置关卡");
    EXPECT_EQ(TipAfter("Box1"), "完成青原村所有比赛才可打开");
    EXPECT_EQ(TipAfter("Box2"), "完成麦垛坡前所有比赛才可打开");
    Drive("absent MatchDialog");
}

TEST_F(ChapterMapTest, TheLastChaptersBoxOpensOnceAllItsRacesAreWon) {
    TestFarm::SetChapter(100);
    // Empties the boxes of chapters 1 to 99, so that the alert further down can only come from the
    // last one.
    for (int chapter = 1; chapter < 100; ++chapter)
        Player().ReceiveChapterBoxReward(chapter);
    const auto levels = StaticDataInterface::Chapter.GetChapter(100);
    // Leaves out the first race and wins the rest, so having won the final race is not enough to
    // open the box.
    for (const Static_Chapter_t* level : levels | std::views::drop(1))
        Win(level->LevelId);
    OpenMap();
    Drive("expect Map/Left\nabsent Map/Right");
    EXPECT_EQ(GoldFrom("Box100"), 0);

    Win(levels.front()->LevelId);
    Drive("tap Role\nuntil BigMap/AlertDot\ntap BigMap\nuntil Box100/Glow");
    EXPECT_EQ(GoldFrom("Box100"), BoxGold(100));
    EXPECT_EQ(GoldFrom("Box100"), 0);
}

TEST_F(ChapterMapTest, EachPageIsALandWhoseCitiesGrowTowardsItsEnd) {
    TestFarm::SetChapter(26);
    OpenMap();
    EXPECT_EQ(MarkedCity(), 26);
    // The pairs sit at the edges of the stages: 35 and 36, 40 and 41, 47 and 48, 49 and 50.
    // Chapter 26 is the current one and so has no lock.
    const std::pair<int, const char*> pictures[] = {{26, "1_river"},      {35, "1_lock_river"}, {36, "2_lock_river"},
                                                    {40, "2_lock_river"}, {41, "3_lock_river"}, {47, "3_lock_river"},
                                                    {48, "4_lock_river"}, {49, "4_lock_river"}, {50, "5_river"}};
    for (const auto& [chapter, picture] : pictures)
        EXPECT_THAT(PictureOf(chapter), testing::EndsWith(picture)) << chapter;

    Drive("tap Map/Right\nuntil City51\nexpect 黄沙大漠\nabsent Role\ntap Map/Right\nuntil City76\nabsent Map/Right");
    Drive("tap Map/Left\ntap Map/Left\nuntil City26\nexpect Role\ntap Map/Left\nuntil City1\nabsent Map/Left\nexpect "
          "Map/Right");
}

TEST_F(ChapterMapTest, ADoubleTapOnACityOpensOnePanelAndBothWaysOutLeadBackToTheMap) {
    OpenMap();
    for (const char* wayOut : {"MatchDialog/close", "BigMap"}) {
        // The place is read once and tapped by coordinates, because after the first tap the city
        // may no longer be found by name.
        const Vec3 city = GetDriver().Find("City1").Position();
        // The driver counts from the top and the scene from the bottom, and the tap lands 40 above
        // the city's origin: a y of 500 becomes 1920 - 500 - 40 = 1380.
        const std::string tap = fmt::format("tap {} {}\n", city.x, 1920 - city.y - 40);
        Drive(tap + tap + "wait 1.5\nabsent Map\nabsent MatchDialog#2");
        Drive(fmt::format("tap {}\nwait 0.5\nexpect City1\nabsent MatchDialog", wayOut));
    }
}

} // namespace
} // namespace paddock
