/*
 * Pins down the exact results of the helpers for numbers, dates, ids, random draws, geometry,
 * digests, names and files, mostly at their edges. Tests on the Helpers fixture run with an engine
 * whose clock stands at kTestNowMs until a test skips it; the others call the helpers without one.
 * The id tests depend on the order of their calls, since the ids come from a running count and the
 * clock. The draws are judged by counts over many rounds, so their tolerances matter.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/EnumHelper.h"
#include "framework/helpers/ExpressionHelper.h"
#include "framework/helpers/FileHelper.h"
#include "framework/helpers/IdGenerater.h"
#include "framework/helpers/MathHelper.h"
#include "framework/helpers/Properties.h"
#include "framework/helpers/TimeHelper.h"
#include "framework/helpers/Utils.h"
#include "framework/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Helpers = EngineTest;

// Fractions are cut towards zero: "-2.9" reads as -2. The int goes through a float, which holds 24
// significant bits, so 16777217 (2^24 + 1) becomes 16777216, while the long stays exact. 1e20 fits
// a float but neither integer type and reads there as 0.
TEST(NumberTexts, ReadAsZeroUnlessTheyAreNumbersThatFit) {
    const struct {
        const char* text;
        int asInt;
        float asFloat;
        std::int64_t asLong;
    } cases[] = {{"12", 12, 12, 12}, {"+7", 7, 7, 7},  {"-2.9", -2, -2.9f, -2},
                 {".5", 0, 0.5f, 0}, {"5.", 5, 5, 5},  {"16777217", 16777216, 16777216, 16777217},
                 {"", 0, 0, 0},      {"-", 0, 0, 0},   {".", 0, 0, 0},
                 {"1e3", 0, 0, 0},   {" 1", 0, 0, 0},  {"1,5", 0, 0, 0},
                 {"1.2.3", 0, 0, 0}, {"+-1", 0, 0, 0}, {"100000000000000000000", 0, 1e20f, 0}};
    for (const auto& [text, asInt, asFloat, asLong] : cases) {
        EXPECT_EQ(Utils::IntParseByString(text), asInt) << text;
        EXPECT_EQ(Utils::FloatParseByString(text), asFloat) << text;
        EXPECT_EQ(Utils::LongParseByString(text), asLong) << text;
    }

    // ParseStrings appends and keeps the 9. An empty cell adds nothing, but an empty piece within
    // a cell counts as 0: "1;;2" adds 1, 0, 2 and "3;" adds 3, 0.
    std::vector<int> list{9};
    for (const char* cell : {"", "1;;2", "3;"})
        Utils::ParseStrings(cell, list, ';');
    EXPECT_THAT(list, ElementsAre(9, 1, 0, 2, 3, 0));
    EXPECT_THAT(Utils::ParseList<std::string>("a- b", '-'), ElementsAre("a", " b"));
}

TEST(Calendar, DaysChangeAtMidnightOfTheOffset) {
    // Midnight at offset 8 is 16:00 UTC on 16 June. One second earlier is therefore the day before
    // locally, but still the same day in UTC.
    const std::int64_t midnight = Utils::DateTimeToTimestamp(DateTime(2023, 6, 17), 8);
    EXPECT_EQ(midnight, 1686931200000);
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight, midnight - 1000), 1);
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight - 1000, midnight), -1);
    EXPECT_EQ(Utils::GetUtcDaysInterval(midnight, midnight - 1000), 0);
    // One millisecond before 1970 belongs to the previous day, so the division by the length of a
    // day has to round down; rounding towards zero would give 0 here.
    EXPECT_EQ(Utils::GetUtcDaysInterval(0, -1), 1);

    // 61'005 ms are one minute, one second and 5 ms past the test's noon.
    const DateTime noon = Utils::TimestampToDateTime(kTestNowMs + 61'005, 8);
    EXPECT_EQ(noon.Format("yyyy-MM-dd HH:mm:ss.fff yy/M/d"), "2026-01-05 12:01:01.005 26/1/5");
    EXPECT_EQ(noon.Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // A time beyond the calendar's end is held at its last year instead of overflowing.
    EXPECT_EQ(Utils::TimestampToUtcDateTime(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    // Hours run on past 24: 360061 s is 100 * 3600 + 61. For a negative time each part carries its
    // own sign.
    EXPECT_EQ(Utils::GetTimeHMS(360061), "100:01:01");
    EXPECT_EQ(Utils::GetTimeHMS(-65), "00:-01:-05");
    // 3725.9 s is 1 h 2 min 5.9 s; this format drops the hours and the fraction.
    EXPECT_EQ(TimeHelper::ToTimeFormat(3725.9f), "02:05");
}

TEST_F(Helpers, IdsCountWithinTheirSecond) {
    const std::int64_t first = IdGenerater::GenerateId();
    // Time fills the top 30 bits of the id. The test's second modulo 2^30 is 693843776, above
    // 2^29, so the sign bit is set. Code that takes ids must accept negative ones.
    EXPECT_LT(first, 0);
    // The count lies above the lowest 18 bits, so the next id of the same second is larger by
    // 2^18.
    EXPECT_EQ(IdGenerater::GenerateId() - first, 1 << 18);

    // A new second starts the count at 1 again, and Time alone keeps the ids apart.
    Clock::Get().Skip(1000);
    const std::int64_t later = IdGenerater::GenerateId();
    const IdStruct parts(later);
    EXPECT_EQ(parts.Value, 1);
    EXPECT_EQ(parts.Time, (kTestNowMs / 1000 + 1) % (1 << 30));
    EXPECT_EQ(parts.ToLong(), later);
    EXPECT_EQ(InstanceIdStruct(IdGenerater::GenerateInstanceId()).ToString(), "process: 0, value: 1024001");
}

TEST_F(Helpers, IdsKeepTheirLayoutAndStayUniquePastTheYear2038) {
    constexpr std::int64_t k2038Jan19At031408 = 2'147'483'648; // the first second past the largest 32-bit number
    constexpr std::int64_t k2099Jan1 = 4'070'908'800;
    std::set<std::int64_t> ids;
    // Modulo 2^30 the first second gives 1073741823, the largest Time, and the next one wraps to
    // 0. They have to be in rising order, as the clock is skipped forward from one to the next.
    for (const std::int64_t second : {k2038Jan19At031408 - 1, k2038Jan19At031408, k2099Jan1}) {
        Clock::Get().Skip(second * 1000 - Clock::Get().NowMs());
        for (std::uint16_t count = 1; count <= 2; ++count) {
            const std::int64_t id = IdGenerater::GenerateId();
            const IdStruct parts(id);
            EXPECT_EQ(parts.Time, second % (1 << 30)) << second;
            EXPECT_EQ(parts.Value, count) << second;
            EXPECT_EQ(parts.Process, 0);
            EXPECT_EQ(parts.ToLong(), id);
            // The first of these seconds sets every bit of Time, which brings an id closest to -1,
            // the number with all bits set.
            EXPECT_NE(id, -1);
            ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), 6u);
}

// Weights 0, 5, 5 make 11 equal chances, each worth about 1000 of the 11000 draws.
// RandomWeightsIndex passes over the zero weight and gives index 1 six of them.
// RandomItemByWeights gives the odd one to the first item, so item 0 is drawn although its weight
// is 0.
TEST_F(Helpers, WeightedDrawsGiveTheFirstCandidateOneChanceMore) {
    constexpr int kDraws = 11000;
    int byIndex[3] = {};
    int byItem[3] = {};
    for (int i = 0; i < kDraws; ++i) {
        ++byIndex[RandomHelper::RandomWeightsIndex({0, 5, 5})];
        ++byItem[RandomHelper::RandomItemByWeights<int>({0, 1, 2}, {0, 5, 5})];
    }
    EXPECT_EQ(byIndex[0], 0);
    EXPECT_NEAR(byIndex[1], 6000, 200);
    EXPECT_NEAR(byItem[0], 1000, 120);
    EXPECT_NEAR(byItem[1], 5000, 200);
    // Lists of unequal length give a default value, not one of the items.
    EXPECT_EQ(RandomHelper::RandomItemByWeights<int>({4, 5}, {1}), 0);
}

TEST_F(Helpers, DrawsCoverTheirRangeAndAlwaysEnd) {
    std::set<std::vector<int>> orders;
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) {
        orders.insert(RandomHelper::RandomSortList<int>({1, 2, 3}));
        picked.insert(EngineHelper::RandomItem<int>({1, 2, 3, 4}, 1, 2));
    }
    // Three items have 3! = 6 orders, and 200 shuffles should show each of them.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(picked, ElementsAre(1, 2));
    EXPECT_EQ(RandomHelper::RandomRange(4, 4), 4);
    // Five different numbers cannot be drawn from three, so the draw stops once 0, 1 and 2 are
    // used up instead of looking for more.
    EXPECT_THAT(RandomData::RandomNum(5, 3, false), UnorderedElementsAre(0, 1, 2));
    EXPECT_TRUE(RandomData::RandomNum(5, 0).empty());
    EXPECT_THAT(Utils::RandomString(16), testing::MatchesRegex("[A-HJKMNP-TW-Za-fh-kmnprstw-z2-8]{16}"));
}

TEST(Geometry, AnglesStayWithinOneTurn) {
    EXPECT_EQ(MathHelper::FixAngle(-30), 330);
    EXPECT_EQ(MathHelper::FixAngle(725), 5);
    // In float, 360 - 1e-7 rounds to 360, which lies outside the turn and has to become 0.
    EXPECT_EQ(MathHelper::FixAngle(-1e-7f), 0);
    // The z of 9 plays no part: -x gives 90 and +x gives 270.
    EXPECT_NEAR(MathHelper::GetRotationByDirection({-1, 0, 9}), 90, 1e-3);
    EXPECT_NEAR(MathHelper::GetRotationByDirection({2, 0, 0}), 270, 1e-3);
    EXPECT_EQ(MathHelper::GetRotationByDirection({}), 0);
    EXPECT_EQ(MathHelper::CompareNumber(5, 3, 4), 5);
}

TEST(Geometry, LinesCrossAndPointsHaveADistance) {
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vec2(1, 1));
    // The first line is vertical, so a solution by slopes would divide by zero.
    EXPECT_EQ(EngineHelper::GetIntersection({1, 0}, {1, 4}, {0, 0}, {2, 4}), Vec2(1, 2));
    // The lines x = y and x + y = 3 meet at (1.5, 1.5), beyond the end of the first segment, which
    // gives (0, 0). With false the lines have no ends and the point is returned.
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}), Vec2(0, 0));
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}, false), Vec2(1.5f, 1.5f));
    EXPECT_NEAR(EngineHelper::PointToLine({0, 0}, {4, 0}, {2, 3}), 3, 1e-5);
    // The foot of the perpendicular would lie before (0, 0), so the distance is taken to that end:
    // 5 for offsets 3 and 4, not the 4 to the endless line.
    EXPECT_EQ(EngineHelper::PointToLine({0, 0}, {4, 0}, {-3, 4}), 5);
    for (float t = 0.05f; t < 1; t += 0.05f)
        EXPECT_NEAR(EngineHelper::PointToLine({0, 0}, {3, 7}, Vec2(3, 7) * t), 0, 0.01) << t;
}

TEST(Digest, ReplacesCharactersRatherThanBytes) {
    EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The character takes three bytes in UTF-8 but becomes a single "?", not three.
    EXPECT_EQ(Utils::MD5("a马"), Utils::MD5("a?"));
    EXPECT_EQ(Utils::MD5(""), "");
}

TEST_F(Helpers, NamesFindMembersAndEnumerators) {
    GameSettings settings;
    EXPECT_TRUE(Utils::SetProperty(settings, "GAME_FRAME", 30));
    // The type has to match the member's exactly: a float is refused for an int member, which
    // keeps its 30.
    EXPECT_FALSE(Utils::SetProperty(settings, "GAME_FRAME", 1.0f));
    EXPECT_EQ(Utils::GetProperty(settings, "GAME_FRAME", 0), 30);
    // Names are case-sensitive, and an unknown one gives the fallback that was passed in.
    EXPECT_EQ(Utils::GetProperty(settings, "game_frame", -1), -1);

    // The result is the position among the enumerators, not the value; a number that is none of
    // them gives -1.
    EXPECT_EQ(EnumHelper::EnumIndex<TextureSize>(1024), 2);
    EXPECT_EQ(EnumHelper::EnumIndex<TextureSize>(3), -1);
    EXPECT_EQ(EnumHelper::FromString<ABTestGroup>("Test_3"), ABTestGroup::Test_3);
    EXPECT_EQ(EnumHelper::FromString<ABTestGroup>("test_3"), ABTestGroup::Default);

    EXPECT_EQ(ExpressionHelper::TryEvaluate("2 * (3 + 4)")->Eval(), 14);
    // A malformed expression gives a null pointer, so the result has to be checked before Eval.
    EXPECT_EQ(ExpressionHelper::TryEvaluate("2 * ("), nullptr);
    EXPECT_EQ(mLog.TakeErrors().size(), 2u);
}

TEST(Files, AreCopiedDeletedByEndingAndCleaned) {
    const TemporaryFolder folder;
    const std::filesystem::path source = folder.Path() / "game";
    const std::filesystem::path copy = folder.Path() / "game2";
    std::filesystem::create_directories(source / "deep");
    for (const char* name : {"deep/a.apk", "a.APK", "a.apk.bak"})
        std::ofstream(source / name) << name;

    // "deep/.." leads back to the source itself, so comparing the paths as text would not notice
    // that the folder is copied onto itself.
    EXPECT_THROW(FileHelper::CopyDirectory(source, source / "deep/.."), std::runtime_error);
    FileHelper::CopyDirectory(source, copy);
    std::vector<std::filesystem::path> files;
    FileHelper::GetAllFiles(files, copy);
    // A folder's own files are listed before those of its subfolders, which puts the deep one
    // third.
    EXPECT_EQ(files.at(2), copy / "deep/a.apk");

    // The ending is matched with its case and at the very end of the name, in subfolders too, so
    // "a.APK" and "a.apk.bak" stay.
    FileHelper::DeleteFile(copy, ".apk");
    FileHelper::GetAllFiles(files = {}, copy);
    EXPECT_THAT(files, UnorderedElementsAre(copy / "a.APK", copy / "a.apk.bak"));

    FileHelper::CleanDirectory(source);
    // is_empty throws if the path does not exist, so this also shows that the folder itself is
    // kept.
    EXPECT_TRUE(std::filesystem::is_empty(source));
}

} // namespace
} // namespace paddock
