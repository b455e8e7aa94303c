/*
 * Checks the tables that pace a player's progress: unlock keys, training buildings, yard events,
 * books and the guide. CheckProgress runs the five groups. Unlock keys are compared with lists
 * written out here, joined by keys made from the courses and building types, while other rules ask
 * the game's loaded tables whether a level, stage or group can really be found. A new key
 * therefore has to be added to the right list here before a table may use it.
 */
#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"

namespace paddock::check {
namespace {

using Tables = StaticDataInterface;

// Types run from 1 to this number. It sets the Train_ keys that are known as well as the number of
// level lists expected in TrainingBuildingLevel.
constexpr int kBuildingTypes = 10;
constexpr int kSaleShelfPlaces = 6;

// A key that nothing lists is open from the start, so a misspelt one would silently unlock.
constexpr std::string_view kLevelKeys =
    "Function_Train Function_Breed Function_Maintain Function_SignIn Function_Sale Function_BookTalent Function_PVP "
    "Function_Tolvane Function_DaHui Function_MaoXian Function_LiXian DailyOnline GogOnline Function_TrainSkip "
    "Function_HorseManualTask "
    "Field_Stable Field_Breed Field_Sell Field_Train Count_ByHorseSee Count_HorseAskAbout Count_CheerSpurt";
// Kept apart from the level keys because these may be granted only by ChapterReward, and the level
// keys only by MainLevel.
constexpr std::string_view kChapterKeys = "Function_HorseManual Function_DailyTask Function_ShowPlaqueAd";
constexpr std::string_view kStartingKeys =
    "Field_Stable Field_Train Count_ByHorseSee Count_HorseAskAbout Count_CheerSpurt";

// Extends the fixed keys with one Racetrack_ key for each course row and Train_1 to Train_10, so a
// new course needs no change here. Each addition starts with a space, as the result is split into
// words later.
std::string LevelKeys(const Workbook& book) {
    std::string keys(kLevelKeys);
    for (const Line& course : book["Racecourse"])
        keys += " Racetrack_" + course.Key();
    for (int type = 1; type <= kBuildingTypes; ++type)
        keys += fmt::format(" Train_{}", type);
    return keys;
}

void RequireKnownKeys(const Sheet& sheet, std::string_view column, std::string_view known) {
    const std::vector<std::string_view> keys = Words(known);
    for (const Line& line : sheet) {
        for (const std::string& key : line[column].List())
            line[column].Require(lists::Holds(keys, key),
                                 fmt::format("has {}, which is no unlock key of this table", key));
    }
}

void CheckUnlocks(const Workbook& book) {
    const Sheet& levels = book["MainLevel"];
    const std::string levelKeys = LevelKeys(book);
    const std::string allKeys = fmt::format("{} {}", levelKeys, kChapterKeys);
    RequireKnownKeys(levels, "Unlock", levelKeys);
    RequireKnownKeys(book["ChapterReward"], "Unlock", kChapterKeys);
    // Unlock and Guide only refer to keys and do not grant them, so they may name those of either
    // source.
    RequireKnownKeys(book["Unlock"], "ID", allKeys);
    RequireKnownKeys(book["Guide"], "OpenMod", allKeys);

    RequireConsecutive(levels.lines, "Level", 0);
    // A level's grants arrive when it is left, so a player at level 1 has exactly those of row 0.
    for (const std::string_view key : Words(kStartingKeys))
        levels.Require(Tables::MainLevel.GetKeyCount(1, key) > 0, "Unlock", fmt::format("row 0 must grant {}", key));
    // INT32_MAX lies beyond any real level, so this counts the grants of the whole table.
    levels.Require(Tables::MainLevel.GetKeyCount(INT32_MAX, "Field_Sell") <= kSaleShelfPlaces, "Unlock",
                   "grants more Field_Sell than the shelf holds");

    // Neither the last level nor the last chapter is ever left behind.
    const Cell lastGrant = levels.lines.back()["Unlock"];
    lastGrant.Require(lastGrant.text.empty(), "is never granted");
    const Cell lastOpening = book["ChapterReward"].lines.back()["Unlock"];
    lastOpening.Require(lastOpening.text.empty() || lastOpening.text == "Function_ShowPlaqueAd", "never opens");
}

void CheckBuildings(const Workbook& book) {
    const Sheet& sheet = book["TrainingBuildingLevel"];
    // An equal share of all rows: 50 rows make 5 levels for each type. If one type has 4 and
    // another 6, both are reported.
    const size_t levelCount = sheet.lines.size() / kBuildingTypes;
    for (int type = 1; type <= kBuildingTypes; ++type) {
        const std::vector<Line> levels = sheet.Where("Type", std::to_string(type));
        // A stage is left only when all buildings have caught up, so none may end early.
        sheet.Require(levels.size() == levelCount, "Level",
                      fmt::format("type {} must have as many levels as the others", type));
        RequireConsecutive(levels, "Level", 0);
        for (const Line& level : levels)
            level["Stage"].Require(Tables::BuildingStage.GetTrack(type, level["Stage"].Int()),
                                   "is no row of TrainingBuildingStage");
    }
}

void CheckTraining(const Workbook& book) {
    const Sheet& events = book["TrainEvent"];
    for (const Line& event : events) {
        RequireOneOf(event["EventType"], "1 2");
        // Events of type 1 may give any of seven rewards, those of type 2 only three.
        RequireOneOf(event["RewardType"], event["EventType"].Int() == 1 ? "1 2 3 4 5 6 7" : "1 2 5");
    }
    RequireOneOf((*events.Find("7"))["EventType"], "2");
    events.Require(Tables::TrainEvent.GetRandomTrainEvent(2), "Unlock",
                   "needs an event of the whole yard that is always open");

    // The rule works in both directions: a Type of 3 needs a key that starts with "Status", and
    // such a key needs a Type of 3.
    for (const Line& action : book["HorseAction"])
        action["Type"].Require((action["Type"].Int() == 3) == action.Key().starts_with("Status"),
                               "must be 3 for the moods alone");
}

void CheckBooks(const Workbook& book) {
    // Visits each book through its level 1 row, whose key serves as the Id. A book without that
    // row is passed over here and caught by the first rule of the next loop.
    for (const Line& first : book["BookTalent"].Where("Level", "1"))
        RequireConsecutive(book["BookTalent"].Where("Id", first.Key()), "Level", 1);
    for (const Line& level : book["BookTalent"]) {
        level["Level"].Require(Tables::BookTalent.GetBookTalent(level["Id"].Int(), 1),
                               "belongs to a book without a level 1");
        RequireOneOf(level["AttributeType"], "200103 200203 200401 200503 200603 200703 200803 200901 201001");
        level["UnlockTask"].RequireSize(1);
        // Each requirement must point to a lower Id, so a chain such as 5, 3, 1 keeps falling and
        // can never return to its start.
        level["PreBook"].Require(level["PreBook"].Int() < level["Id"].Int(),
                                 "must be an earlier book, to rule out circles");
        // The upper limit is the highest level of the required book, so no book waits for a level
        // that cannot be reached.
        RequireBetween(level["PreBookLevel"], 0,
                       static_cast<float>(Tables::BookTalent.GetBookTalentMaxLevel(level["PreBook"].Int())));
        RequireBetween(level["MainLevelUnlock"], 0, static_cast<float>(Tables::MainLevel.GetMaxLevel()));
    }
}

void CheckGuide(const Workbook& book) {
    const Sheet& steps = book["Guide"];
    for (const Line& step : steps) {
        // Steps that share an ID form a group, and their Index must run 1, 2, 3 without a gap.
        RequireConsecutive(steps.Where("ID", step["ID"].text), "Index", 1);
        // Zero or less stands for no group, so only positive numbers are looked up.
        for (const char* column : {"RequireGuideGroupID", "SkipGuideGroupID"})
            step[column].Require(step[column].Int() <= 0 || !Tables::Guide.GetGuideGroup(step[column].Int()).empty(),
                                 "names no group");

        // Nothing is saved until the first group is finished.
        if (step["ID"].Int() == Tables::Guide.GetStartGuideGroupID())
            step["ID"].Require(step["RequireGuideGroupID"].Int() <= 0 && step["OpenMod"].text.empty(),
                               "is the first group and must not wait for anything");
    }
}

} // namespace

void CheckProgress(const Workbook& book) {
    CheckUnlocks(book);
    CheckBuildings(book);
    CheckTraining(book);
    CheckBooks(book);
    CheckGuide(book);
}

} // namespace paddock::check
