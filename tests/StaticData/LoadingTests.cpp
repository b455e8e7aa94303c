/*
 * Follows table data from CSV text to typed rows, and through the choice of the file that a table
 * is read from. `CSVReader` splits the text and drops rows of the wrong length with a logged
 * error, whereas a table's `Load` throws a `TableError` for a cell or column that it cannot use.
 * `Init` looks the file up in the current `Assets`, so some tests put their own in place for the
 * length of their scope. Errors that a test provokes on purpose are collected with
 * `mLog.TakeErrors`.
 */
#include <fstream>

#include "StaticData/NicknameUtil.h"
#include "StaticData/TablesTest.h"
#include "drive/TemporaryFolder.h"
#include "framework/settings/ABTestManager.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(CSVReaderTest, KeepsCellsAsWrittenAndDropsLinesOfTheWrongLength) {
    CSVReader reader;
    EXPECT_FALSE(reader.LoadCSVFile(""));

    testing::internal::CaptureStdout();
    // A lone carriage return ends a line just as the other two endings do, and empty lines are
    // skipped even before the header. The header has three cells, the last one unnamed, so `short`
    // with two and `long` with four are dropped, while the line of two commas is a valid row of
    // empty cells.
    EXPECT_TRUE(reader.LoadCSVFile("notes\r\n\r\nA,B,\rtypes\n \"x\",1,\n\nshort,2\nlong,3,,\n,,"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load csv file error\nload csv file error\n");

    ASSERT_EQ(reader.GetRowCount(), 2);
    EXPECT_EQ(*reader.GetRow(0).Find("A"), " \"x\"");
    EXPECT_EQ(*reader.GetRow(1).Find("B"), "");
    EXPECT_EQ(reader.GetRow(0).Find(""), nullptr);
    EXPECT_THROW(reader.GetRow(2), std::out_of_range);
    EXPECT_THROW(CSVReader().LoadCSVFile("notes\nA,A"), std::invalid_argument);
}

TEST_F(TablesTest, EveryFaultOfATableNamesItsFileAndLine) {
    CSVReader reader("CSV/MainLevel.csv");
    testing::internal::CaptureStdout();
    reader.LoadCSVFile("notes\r\nLevel,Gold\r\ntypes\r\n\r\n1,2\r\n3\r1,4\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load csv file error\n");
    EXPECT_EQ(reader.GetRow(1).GetLine(), 7);
    EXPECT_THAT([&] { Tables::MainLevel.Load(reader); },
                ThrowsMessage<TableError>(HasSubstr("CSV/MainLevel.csv:2: MainLevel: no column is named")));

    CSVReader("CSV/Track.csv").LoadCSVFile("notes\nID\ntypes\n");
    EXPECT_THAT(mLog.TakeErrors(),
                ElementsAre("load csv file error: CSV/MainLevel.csv:6: 1 cells for 2 columns, so the row is left out",
                            "CSV/Track.csv: the table has no rows"));
}

TEST_F(TablesTest, EachFieldTypeReadsItsCellByItsOwnRule) {
    // An integer beyond 2^53 shows that the cell is not read through a double, which would round
    // 9007199254740993 to an even neighbour. The same column cuts 2.7 down to 2, and empty cells
    // read as 0.
    Fill(Tables::MainLevel, "Level,Gold,GoldUpValue", {" +2 ,1.5e1,2.7", ",,9007199254740993"});
    const auto& rows = Tables::MainLevel.GetRows();
    EXPECT_EQ(std::tuple(rows[0].Level, rows[0].Gold, rows[0].GoldUpValue), std::tuple(2, 15.0f, 2));
    EXPECT_EQ(std::tuple(rows[1].Level, rows[1].Gold, rows[1].GoldUpValue), std::tuple(0, 0.0f, 9007199254740993));

    // Only the word counts, in any mix of cases; the number 1 reads as false.
    Fill(Tables::Guide, "GuideID,IsBegin", {"a,tRUE", "b,1"});
    EXPECT_TRUE(Tables::Guide.GetGuideData("a")->IsBegin);
    EXPECT_FALSE(Tables::Guide.GetGuideData("b")->IsBegin);
}

TEST_F(TablesTest, FaultyRowsFailTheLoadAndAreNamed) {
    // Each row is loaded after a valid row with level 1, hence "row 2" in the message. 3000000000
    // is past the largest 32-bit integer and 1e30 past the largest 64-bit one. The last two rows
    // break the pairing of unlocks with their numbers: two names with one number, and one name
    // given twice.
    const std::pair<const char*, const char*> kCases[] = {
        {"2.7,,,,", "column Level"},
        {"3000000000,,,,", "column Level"},
        {"2,nan,,,", "column Gold"},
        {"2,,1e30,,", "column GoldUpValue"},
        {"1,,,,", "the key 1 is taken by an earlier row"},
        {"2,,,a;b,1", "column UnlockNum"},
        {"2,,,a;a,1;1", "column Unlock repeats"},
    };
    for (const auto& [row, problem] : kCases) {
        const auto load = [&] { Fill(Tables::MainLevel, "Level,Gold,GoldUpValue,Unlock,UnlockNum", {"1,,,,", row}); };
        EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr(std::string("MainLevel, row 2: ") + problem)));
    }

    CSVReader reader;
    reader.LoadCSVFile("notes\nLevel\ntypes\n1");
    EXPECT_THAT([&] { Tables::HorseLevel.Load(reader); },
                ThrowsMessage<TableError>(HasSubstr("no column is named BasicsExp")));
}

TEST_F(TablesTest, ConfigValuesAreStrictButMissingOnesAreEmpty) {
    // A value of 2.5 is not cut to fit an integer here, but throws. A gap in a list is kept as an
    // empty string, though it is no valid integer. Keys are case-sensitive, so `LIST` is missing
    // and answers like a blank value.
    Fill(Tables::Configs, "Key,Value", {"list,3;5;8", "gap,3;;8", "half,2.5", "blank,"});
    const StaticConfig& config = Tables::Configs;
    EXPECT_THAT(config.GetLongArrayDataById("list"), ElementsAre(3, 5, 8));
    EXPECT_THAT(config.GetStringArrayDataById("gap"), ElementsAre("3", "", "8"));
    EXPECT_THROW(config.GetIntArrayDataById("gap"), TableError);
    EXPECT_EQ(config.GetFloatDataById("half"), 2.5f);
    EXPECT_THROW(config.GetIntDataById("half"), TableError);
    EXPECT_THROW(config.GetLongDataById("half"), TableError);
    for (const char* id : {"blank", "LIST"}) {
        EXPECT_EQ(config.GetIntDataById(id), 0);
        EXPECT_THAT(config.GetFloatArrayDataById(id), IsEmpty());
    }
}

TEST_F(TablesTest, InitLoadsEveryTableInOrder) {
    std::vector<std::string> lines;
    // The line arrives as a view, so it is copied into a string that can be checked after `Init`
    // has returned.
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Tables::Init();

    ASSERT_EQ(lines.size(), 42u); // The lottery's table is not announced.
    EXPECT_EQ(lines[0], "csvName === Config");
    EXPECT_EQ(lines[40], "csvName === MaintenanceLevel");
    EXPECT_EQ(lines[41], "Common Static Data Init");
}

TEST_F(TablesTest, ATestGroupReplacesOnlyTheTablesThatItHasAndNeverTheLottery) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "CSV_Test_3");
    std::ofstream(folder.Path() / "CSV_Test_3/AdsCountReward.csv") << "notes\nCount\nint\n777";
    // This file has a header but no rows, so a count above 0 can come only from the shipped
    // lottery table. The horse table has no file in the group's folder: that miss is logged, and
    // the shipped rows are loaded instead.
    std::ofstream(folder.Path() / "CSV_Test_3/LuckDraw.csv") << "notes\nGroupId\nstring";
    std::vector<std::filesystem::path> roots = Assets::InstalledRoots();
    roots.push_back(folder.Path());
    const Assets assets(roots);
    ABTestManager::Instance().Init(ABTestGroup::Test_3);

    Tables::AdsCountReward.Init();
    Tables::Horse.Init();
    Tables::LuckDraw.Init();
    EXPECT_EQ(Tables::AdsCountReward.GetAdsCount(0), 777);
    EXPECT_GT(Tables::Horse.GetCount(), 0);
    EXPECT_GT(Tables::LuckDraw.GetCount(), 0);
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("资源加载失败 key：CSV_Test_3/Horse"));
}

TEST_F(TablesTest, AMissingFileLeavesItsTableEmpty) {
    // The table is filled first, so that the second `Init` has to clear old rows and not just find
    // none.
    Tables::Track.Init();
    const Assets nothing({});
    EXPECT_TRUE(Tables::Track.Init());
    EXPECT_EQ(Tables::Track.GetRandomTrack(), nullptr);
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("资源加载失败 key：CSV/Track"));
}

TEST_F(TablesTest, ANicknameIsASurnameAndAGivenNameOfItsGender) {
    // Nothing marks where the surname ends, so every given name is tried as the ending, and what
    // stands before it must be a listed surname. Testing `ends_with` first keeps the subtraction
    // of sizes from wrapping round.
    const auto endsInOneOf = [](std::string_view name, const auto& givenNames) {
        return std::ranges::any_of(givenNames, [&](std::string_view given) {
            return name.ends_with(given) &&
                   std::ranges::count(NicknameUtil::FIRST_NiCK_NAME, name.substr(0, name.size() - given.size()));
        });
    };
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(endsInOneOf(NicknameUtil::GetRandomNickname(0), NicknameUtil::MAN_SECOND_NiCK_NAME));
        EXPECT_TRUE(endsInOneOf(NicknameUtil::GetRandomNickname(5), NicknameUtil::WOMAN_SECOND_NiCK_NAME));
    }
}

} // namespace
} // namespace paddock
