/*
 * Runs the table check over the shipped tables, first as they are, when it must find nothing, and
 * then with one thing damaged at a time, when it must report that damage. Most damage is done to
 * the text in memory: ReadShippedTables gives the texts, a test changes one of them, and
 * CheckTables returns findings that are searched for an expected piece. One test damages the asset
 * files instead, in a temporary copy. The rest compare names across tables and look at the
 * nickname lists directly.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "StaticData/NicknameUtil.h"
#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"
#include "drive/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/render/text/Font.h"
#include "framework/text/CSVReader.h"
#include "support/EngineTest.h"

namespace paddock::check {
namespace {

using TableTest = EngineTest;

// Every finding becomes a failure of its own, so one run lists all that is wrong with the tables.
TEST_F(TableTest, TheShippedTablesAreSound) {
    for (const std::string& finding : CheckTables(ReadShippedTables()))
        ADD_FAILURE() << finding;
}

// A building's card shows the name of its stage, so the tutorial must not call it by a name that no card shows.
TEST_F(TableTest, TheTutorialCallsBuildingsWhatTheirCardsDo) {
    // Collects one column over all rows as strings of its own, since the reader is gone when the
    // lambda returns.
    const auto column = [](std::string_view table, std::string_view name) {
        const CSVReader reader = StaticDataInterface::LoadCSV(table);
        std::vector<std::string> cells;
        for (int i = 0; i < reader.GetRowCount(); ++i)
            cells.push_back(*reader.GetRow(i).Find(name));
        return cells;
    };
    const std::vector<std::string> shown = column("TrainingBuildingStage", "Name");
    for (const std::string& unshown : column("TrainingBuildingLevel", "Name")) {
        // A level name that is also a stage name does stand on a card, so the tutorial may use it.
        // The names left over must not occur anywhere in a tip, not even inside a longer word.
        if (std::ranges::count(shown, unshown) > 0)
            continue;
        for (const std::string& words : column("Guide", "Tip"))
            EXPECT_THAT(words, testing::Not(testing::HasSubstr(unshown)));
    }
}

TEST_F(TableTest, EveryNicknameCanBeDrawn) {
    // Joined without a separator, so that the loop meets the characters of the names and nothing
    // else.
    const std::string names = fmt::format("{}{}{}", fmt::join(NicknameUtil::FIRST_NiCK_NAME, ""),
                                          fmt::join(NicknameUtil::MAN_SECOND_NiCK_NAME, ""),
                                          fmt::join(NicknameUtil::WOMAN_SECOND_NiCK_NAME, ""));
    // Goes by code point, as one character may take several bytes in UTF-8. The message turns it
    // back into text, so that a failure shows the character itself.
    for (const char32_t character : DecodeUtf8(names))
        EXPECT_TRUE(Font::Instance().HasGlyph(character)) << EncodeUtf8({&character, 1});
}

TEST_F(TableTest, EveryNicknameIsAPlainNameOfItsOwn) {
    // Looks at one list at a time: a name may stand in two lists, but not twice in the same one.
    const auto check = [](std::span<const std::string_view> names) {
        std::set<std::string_view> seen;
        for (const std::string_view name : names) {
            EXPECT_TRUE(seen.insert(name).second) << name << " is there twice";
            const std::u32string characters = DecodeUtf8(name);
            // Counted in code points. A name of two Chinese characters is six bytes long in UTF-8,
            // so name.size() would not do here.
            EXPECT_TRUE(characters.size() == 1 || characters.size() == 2) << name;
            // U+3000 is the wide space of East Asian text, which is easily overlooked in a list of
            // names.
            EXPECT_EQ(characters.find_first_of(U" \u3000\t"), std::u32string::npos) << name;
        }
    };
    check(NicknameUtil::FIRST_NiCK_NAME);
    check(NicknameUtil::MAN_SECOND_NiCK_NAME);
    check(NicknameUtil::WOMAN_SECOND_NiCK_NAME);
}

/// One slip of the pen, and what the check must say about it.
struct Breakage {
    // Also ends the name of the test, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // The key of the table in TableTexts, without folder or extension.
    std::string table;
    /// The first line that starts with this key. Empty loses the whole file.
    std::string row;
    /// Empty deletes the line, or with a value adds that line after it.
    std::string column;
    // The new content of the cell, or the whole new line if no column is given. It goes in
    // unquoted, so a comma in it makes one cell more.
    std::string value;
    // A piece of the expected finding, not necessarily all of it.
    std::string finding;
};

// Returns a damaged copy and leaves the text alone. An empty row gives an empty file; a value
// without a column adds a line; a column swaps one cell; neither column nor value empties the
// line.
std::string Broken(const std::string& text, const Breakage& breakage) {
    if (breakage.row.empty())
        return "";
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The second line of a table holds the column names, and a cell is found by the position of
    // its column there.
    const std::vector<std::string_view> columns = Split(lines.at(1), ',');
    // The newline and the comma pin the key to a whole first cell: "1" finds the line "1,..." but
    // not "1001,...". The key must be in the table, below its first line. Adding 1 steps over the
    // newline to the start of the row.
    const size_t start = text.find('\n' + breakage.row + ',') + 1;
    const size_t length = text.find('\n', start) - start;

    // The new line goes in after the row and before its newline, so the row itself stays whole.
    // UnknownSetting puts "BogusSetting,1," below TrainTime this way.
    if (breakage.column.empty() && !breakage.value.empty())
        return std::string(text).insert(start + length, "\n" + breakage.value);
    // Stays empty if no column is given, and then joins to nothing. The row's newline remains, so
    // the lines below keep their numbers.
    std::vector<std::string_view> cells;
    if (!breakage.column.empty()) {
        cells = Split(std::string_view(text).substr(start, length), ',');
        // A column that the header lacks gives the index past its end, and at() then throws for a
        // row of ordinary length, so a misspelt column in the list below does not pass unnoticed.
        cells.at(std::ranges::find(columns, breakage.column) - columns.begin()) = breakage.value;
    }
    return std::string(text).replace(start, length, fmt::format("{}", fmt::join(cells, ",")));
}

const Breakage kBreakages[] = {
    {"MissingFile", "Track", "", "", "", "CSV/Track.csv: Track: the file is missing"},
    {"MissingSetting", "Config", "TrainTime", "", "",
     "CSV/Config.csv: Config, row TrainTime, column Value: \"\" is missing"},
    {"SettingOfTheWrongType", "Config", "TimeGoldMaxTime", "Value", "2.5", "is not a long"},
    {"CommaInACell", "Prop", "Gold", "Des", "a,b", "CSV/Prop.csv:4: Prop, row Gold: has 10 cells"},
    {"MalformedListItem", "Chapter", "1", "OpponentPower", "1;0.9x;1;1",
     "CSV/Chapter.csv:4: Chapter, row 1, column OpponentPower"},
    {"ListItemThatRounds", "Racecourse", "1", "HorsePrice", "1;123456789", "does not read as int"},
    {"CharacterThatTheFontLacks", "Horse", "1001", "Name", "\U0001F40E", "U+1F40E, which the font lacks"},
    {"DroppedRow", "Task", "MainTask50", "", "", "\"MainTask50\" names MainTask50, which is no row of Task"},
    {"RepeatedKey", "Horse", "1002", "Id", "1001",
     "CSV/Horse.csv:5: Horse, row 2: the key 1001 is taken by an earlier row"},
    {"RenamedColumn", "Horse", "Id", "HorseType", "HorseKind", "CSV/Horse.csv:2: Horse: no column is named HorseType"},
    {"TwoColumnsOfOneName", "Horse", "Id", "HorseType", "Name", "CSV/Horse.csv:2: Horse: two columns are named Name"},
    {"ReferenceToNowhere", "Horse", "1001", "HorseType", "donkey", "names donkey, which is no row of HorseType"},
    {"PropPaidAsAHorse", "SignIn", "1", "GoodsType", "2", "no row of HorseReward"},
    {"UnknownUnlockKey", "ChapterReward", "1", "Unlock", "Function_Daily", "Function_Daily, which is no unlock key"},
    {"NoStartingLevel", "MainLevel", "0", "", "", "row 0 must grant Field_Stable"},
    {"TypeThatItsListNeverAdvances", "Task", "Account_2_1", "TaskType", "22", "column TaskType: \"22\" must be one of"},
    {"TaskBeforeItsScreenOpens", "Task", "Account_1_1", "TaskType", "7", "out of reach at account level 1"},
    {"BrokenMainLine", "Task", "MainTask9", "TaskNext", "MainTask11", "\"MainTask10\" is never reached"},
    {"ShortTalentList", "Talent", "1001", "Duration", "0", "column Duration: \"0\" must have 5 items"},
    {"LosingPays", "Chapter", "1", "EntranceGold", "0", "makes losing pay"},
    {"OddsThatNeverSettle", "Config", "MeetingRewardRatio", "Value", "4;5", "at least 2 apart"},
    {"LadderCountdownTooShort", "Config", "PvpWaitTime", "Value", "6", "outlast the opponents' longest wait"},
    {"PoolWithoutMonkey", "Config", "TrainBubblesProbabilityCoefficient", "Value", "3", "the monkey never comes"},
    {"ToolThatRunsTwice", "Maintenance", "1", "ForcedArticulation", "9", "must be a step of stage 2"},
    {"MeetingWithoutAWait", "Config", "MeetingCD", "Value", "-5",
     "CSV/Config.csv:102: Config, row MeetingCD, column Value: \"-5\" must lie between 1"},
    {"AdventuresWithoutAWait", "Config", "PartyInterval", "Value", "-1",
     "CSV/Config.csv:110: Config, row PartyInterval, column Value: \"-1\" must lie between 1"},
    {"LadderWithoutTickets", "Config", "PvpTicketCount", "Value", "0",
     "CSV/Config.csv:91: Config, row PvpTicketCount, column Value: \"0\" must lie between 1"},
    {"TolvaneWithoutTickets", "Config", "TolvaneTicketCount", "Value", "0",
     "CSV/Config.csv:96: Config, row TolvaneTicketCount, column Value: \"0\" must lie between 1"},
    {"NoMeetingsInADay", "Config", "MeetingDayTimes", "Value", "0",
     "CSV/Config.csv:101: Config, row MeetingDayTimes, column Value: \"0\" must lie between 1"},
    {"SeasonBelowNothing", "Config", "StartPvpScore", "Value", "-100",
     "CSV/Config.csv:89: Config, row StartPvpScore, column Value: \"-100\" must lie between 0"},
    {"PowerDividedByNothing", "Config", "FightPowerCoefficient", "Value", "0",
     "row FightPowerCoefficient, column Value: \"0\" must be above 0 and at most"},
    {"NegativeTaskWeight", "PartyTask", "Party2", "Weight", "-5",
     "CSV/PartyTask.csv:5: PartyTask, row Party2, column Weight: \"-5\" must lie between 0"},
    {"UnknownTolvaneMap", "TolvaneMap", "101", "HorseFlair", "map_nowhere",
     "CSV/TolvaneMap.csv:4: TolvaneMap, row 101, column HorseFlair: \"map_nowhere\" names no picture "
     "Dialog/Tolvane/Map/map_nowhere"},
    {"UnknownGameCard", "PartyData", "dihuo", "Banner", "9",
     "CSV/PartyData.csv:4: PartyData, row dihuo, column Banner: \"9\" names no picture "
     "Dialog/Adventure/Res/gamecard_name_9"},
    {"UnknownGameRules", "PartyData", "dihuo", "introduce", "rules_9",
     "CSV/PartyData.csv:4: PartyData, row dihuo, column introduce: \"rules_9\" names no picture "
     "Dialog/Adventure/Res/rules_9"},
    {"UnknownPropIcon", "Prop", "Gold", "Icon", "nowhere",
     "CSV/Prop.csv:4: Prop, row Gold, column Icon: \"nowhere\" names no picture Common/ImageRes/Props/nowhere"},
    {"UnknownSetting", "Config", "TrainTime", "", "BogusSetting,1,",
     "CSV/Config.csv:40: Config, row BogusSetting, column Key: \"BogusSetting\" is no setting that the game reads"},
    {"NumberOfAnotherType", "Horse", "string", "Quality", "float",
     "CSV/Horse.csv:3: Horse, column Quality: is of type float, but the game reads it as int"},
    {"CellTooLong", "Prop", "Gold", "Des", std::string(500'000, 'a'),
     "CSV/Prop.csv:4: Prop, row Gold, column Des: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…\" has 500000 "
     "characters, more than 1000"},
};

class BreakageTest : public EngineTest, public testing::WithParamInterface<Breakage> {};

// The text is a reference into the map, so assigning to it damages the very tables that are
// checked. One slip may lead to several findings; it is enough that one of them holds the expected
// piece.
TEST_P(BreakageTest, IsFound) {
    TableTexts texts = ReadShippedTables();
    std::string& text = texts.at(GetParam().table);
    text = Broken(text, GetParam());
    EXPECT_THAT(CheckTables(texts), testing::Contains(testing::HasSubstr(GetParam().finding)));
}

// Names each case after its breakage, so a failure reads Tables/BreakageTest.IsFound/DroppedRow
// and not a bare index.
INSTANTIATE_TEST_SUITE_P(Tables, BreakageTest, testing::ValuesIn(kBreakages),
                         [](const auto& test) { return test.param.name; });

// Here the table is right and the file it names is gone, so the damage has to be done on disk, in
// a copy.
TEST_F(TableTest, ASkillAssetThatATalentNamesIsThere) {
    // The skill assets as shipped, but for one.
    const TemporaryFolder folder;
    std::vector<std::filesystem::path> roots;
    for (const std::filesystem::path& root : Assets::InstalledRoots()) {
        // The other roots are used where they lie. The copy takes the place of "data" in the list,
        // so the order of the roots stays as installed.
        if (root.filename() != "data") {
            roots.push_back(root);
            continue;
        }
        std::filesystem::copy(root, folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder.Path() / "Common/Data/Skill/Skill_BeeShoot.xml");
        roots.push_back(folder.Path());
    }
    // CheckTables is given the texts and no roots, so this object has to be alive while it runs.
    // The folder is declared earlier and therefore outlives it.
    const Assets damaged(roots);
    EXPECT_THAT(CheckTables(ReadShippedTables()),
                testing::Contains("CSV/Talent.csv:82: Talent, row 9111, column SkillConfig: \"BeeShoot\" names no file "
                                  "Common/Data/Skill/Skill_BeeShoot.xml"));
}

TEST_F(TableTest, ATableCutShortIsFound) {
    // How many characters of row 11 are left, and what must then be found. With 10, "11," and
    // seven characters of the second cell remain, hence 2 cells. With 0 the row is gone
    // altogether, and the finding is that it is needed.
    const std::pair<size_t, const char*> kCuts[] = {
        {10, "CSV/HorseScar.csv:14: HorseScar, row 11: has 2 cells"},
        {0, "CSV/HorseScar.csv: HorseScar, column ID: needs a row 11"},
    };
    for (const auto& [into, finding] : kCuts) {
        TableTexts texts = ReadShippedTables();
        std::string& text = texts.at("HorseScar");
        // Adding 1 keeps the newline before the row, so the cut is counted from the row's first
        // character.
        text.resize(text.find("\n11,") + 1 + into);
        EXPECT_THAT(CheckTables(texts), testing::Contains(testing::HasSubstr(finding))) << into;
    }
}

} // namespace
} // namespace paddock::check
