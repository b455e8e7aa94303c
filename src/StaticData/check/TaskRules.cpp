/*
 * Checks that tasks can be finished, suit the list that shows them and pay rewards which that list
 * can give. The main line is followed from task to task while the account level it has brought the
 * player to is tracked; the other lists are checked entry by entry. Challenge points and the
 * reward calendars are tested for their totals and spacing. The code reads the workbook's cells
 * and also asks the loaded game tables, so it must run after the trial load and after
 * CheckReferences.
 */
#include <set>

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"

namespace paddock::check {
namespace {

using Tables = StaticDataInterface;

// The task types that advance each list. Those that count deeds reach all lists but the handbook.
const std::string kDeeds = "1 2 3 4 5 6 7 8 10 11 12 24 25 26 30 31";
// The blank before the 9 separates the words; without it the list would end in 319. These strings
// are built in the order they are written, so each must stay below the one it extends.
const std::string kDailyTypes = kDeeds + " 9";
const std::string kAccountTypes = kDailyTypes + " 13 14 15 17 23 29 32";
const std::string kMainTypes = kAccountTypes + " 22 27";
// Extends the deeds and not the daily types, so type 9 is left out here and in the book types
// built from it.
const std::string kChallengeTypes = kDeeds + " 17 22 27 28 32";
const std::string kBookTypes = kChallengeTypes + " 13 29";
const std::string kHandbookTypes = "101 102 103 104 105";

// Just the types whose condition or number needs special treatment below. The values must match
// the TaskType column.
enum TaskType { BuildLevel = 13, RaceID = 14, HorseLevelCount = 15, AccountLevelID = 22, AllBuildLevelUp = 23 };

constexpr int kPointsARound = 700;
// Serves both as the highest day in a challenge key and as the length of a week in the sign-in
// calendar.
constexpr int kDaysAWeek = 7;

/// The task types that are done on a screen which an account level opens.
const std::map<int, std::string_view> kKeyOfType = {
    {3, "Function_Train"},       {5, "Function_Maintain"}, {7, "Function_Breed"},
    {10, "Function_LiXian"},     {12, "Function_Train"},   {24, "Function_Tolvane"},
    {26, "Function_BookTalent"}, {27, "Function_PVP"},     {30, "Function_DaHui"},
};

/// Requires that a player of that account level can finish the task.
void RequireWithinReach(const Line& task, int level) {
    // A screen counts as open from the very level that unlocks it.
    const auto isOpen = [&](std::string_view key) { return Tables::MainLevel.GetUnlockUILevel(key, 1) <= level; };
    const std::string tooEarly = fmt::format("is out of reach at account level {}", level);
    const int type = task["TaskType"].Int();
    const Cell condition = task["FinishCondition"];
    const Cell number = task["CompleteNumber"];

    // Types that are not in the map have no screen to wait for, so they pass this step.
    if (kKeyOfType.contains(type))
        task["TaskType"].Require(isOpen(kKeyOfType.at(type)), tooEarly);
    // Here the condition is a building and the number its level: condition 3 needs the unlock key
    // Train_3, and the number must be a level that building 3 has.
    if (type == BuildLevel) {
        condition.Require(isOpen("Train_" + condition.text), tooEarly);
        number.Require(Tables::BuildingLevel.GetBuild(condition.Int(), number.Int()), "is no level of that building");
    }
    // Here the condition is the level itself, and building 1 is looked up on behalf of all the
    // buildings.
    if (type == AllBuildLevelUp)
        condition.Require(Tables::BuildingLevel.GetBuild(1, condition.Int()), "is no level of the buildings");
    if (type == RaceID)
        condition.Require(!Tables::Chapter.IsLastChapter(condition.Int()), "never counts as passed");
    if (type == RaceID || type == AllBuildLevelUp)
        RequireOneOf(number, "1");
    // The condition is a horse level, limited by HorseMaxLevel at this account level. The number
    // is limited by how many Field_Stable keys the player has been granted by then.
    if (type == HorseLevelCount) {
        condition.Require(condition.Int() <= Tables::MainLevel.GetMainLevel(level)->HorseMaxLevel, tooEarly);
        number.Require(number.Int() <= Tables::MainLevel.GetKeyCount(level, "Field_Stable"), tooEarly);
    }
    if (type == AccountLevelID)
        RequireBetween(number, 1, static_cast<float>(Tables::MainLevel.GetMaxLevel()));
}

/// These lists pay every reward as a prop, whatever its goods type says.
void RequirePaysProps(const Line& task) {
    RequireOneOf(task["GoodsType"], "1");
}

// Follows TaskNext from MainTask1 until a key leads to no row. If A leads to B and B back to A,
// inserting A again fails and the walk returns, which also skips the search for unreached tasks,
// as the visited set would be incomplete.
void CheckMainLine(const Sheet& tasks) {
    std::set<std::string> visited;
    int level = 1;
    for (const Line* task = tasks.Find("MainTask1"); task; task = tasks.Find((*task)["TaskNext"].text)) {
        if (!(*task)["ID"].Require(visited.insert(task->Key()).second, "comes round again on the main line"))
            return;
        const Cell type = (*task)["TaskType"];
        RequireOneOf(type, kMainTypes);
        // Of the main line's types, this leaves 13, 14, 15, 17, 23, 29 and 32 free to carry a
        // condition; the others must have -1.
        if (lists::Holds(Words(kDailyTypes + " 22 27"), type.text))
            RequireOneOf((*task)["FinishCondition"], "-1");
        RequirePaysProps(*task);
        RequireWithinReach(*task, level);
        // The level is raised after the task has been checked, so a task is judged by what came
        // before it. A task for level 5 lets those after it assume 5, and a later one for level 3
        // does not lower it.
        if (type.Int() == AccountLevelID)
            level = std::max(level, (*task)["CompleteNumber"].Int());
    }
    for (const Line& task : tasks.Where("TaskKind", "4"))
        task["ID"].Require(visited.contains(task.Key()) || task["IsDiscard"].Int() == 1,
                           "is never reached from MainTask1");
}

void CheckListedTasks(const Workbook& book) {
    const Sheet& tasks = book["Task"];
    for (const Line& level : book["MainLevel"]) {
        for (const std::string& id : level["Task"].List()) {
            // Dereferenced without a test because CheckReferences has already matched each id in
            // this column to a row of Task.
            const Line& task = *tasks.Find(id);
            RequireOneOf(task["TaskType"], kAccountTypes);
            RequirePaysProps(task);
            RequireWithinReach(task, level["Level"].Int());
        }
    }
    for (const Line& level : book["BookTalent"].Where("Level", "1")) {
        for (const std::string& id : level["UnlockTask"].List())
            RequireOneOf((*tasks.Find(id))["TaskType"], kBookTypes);
    }
    for (const Line& species : book["HorseType"]) {
        for (const std::string& id : species["AtlasTask"].List())
            RequireOneOf((*tasks.Find(id))["TaskType"], kHandbookTypes);
    }

    const std::vector<Line> daily = tasks.Where("TaskKind", "1");
    // The target cannot exceed the tasks on offer: with 12 daily tasks, 12 is accepted and 13 is
    // not.
    RequireBetween(book.Config("DailyTaskTargetNum"), 1, static_cast<float>(daily.size()));
    for (const Line& task : daily) {
        RequireOneOf(task["TaskType"], kDailyTypes);
        RequirePaysProps(task);
    }
}

void CheckChallenge(const Workbook& book) {
    const Sheet& tasks = book["Task"];
    std::map<int, int> pointsByRound;
    for (const Line& task : tasks.Where("TaskKind", "9")) {
        // A key ending in _2_305 is round 2, and 305 / 100 gives day 3. A key without three parts,
        // or with unreadable numbers, yields 0 and fails the range test, yet its points are still
        // added up under that 0.
        const std::vector<std::string_view> id = Split(task.Key(), '_');
        const int round = id.size() == 3 ? ParseNumber<int>(id[1]).value_or(0) : 0;
        const int day = id.size() == 3 ? ParseNumber<int>(id[2]).value_or(0) / 100 : 0;
        task["ID"].Require(round >= 1 && day >= 1 && day <= kDaysAWeek, "must be prefix_round_(day x 100 + n)");
        // Looks for a round already seen that is higher than this one. Rounds 1, 1, 2 pass, but in
        // 1, 2, 1 the last row is reported.
        task["ID"].Require(pointsByRound.upper_bound(round) == pointsByRound.end(), "stands after a later round");
        task["RewardIDs"].Require(task["RewardIDs"].text.starts_with("7DayPoint"), "must begin with 7DayPoint");
        RequireOneOf(task["TaskType"], kChallengeTypes);
        pointsByRound[round] += Tables::Task.ByIDGetTask7DayPoint(task.Key());
    }
    tasks.Require(pointsByRound.contains(1), "TaskKind", "needs a first challenge round");
    // The sum must match exactly, so changing one task's points means balancing another in the
    // same round.
    for (const auto& [round, points] : pointsByRound)
        tasks.Require(points == kPointsARound, "RewardCount",
                      fmt::format("round {} gives {} points, not {}", round, points, kPointsARound));

    for (const Line& milestone : book["SevenDayTaskReward"]) {
        RequireBetween(milestone["RequirePoint"], 1, kPointsARound);
        milestone["RewardId"].RequireSize(1);
    }
}

void CheckCalendars(const Workbook& book) {
    const Sheet& days = book["SignIn"];
    RequireConsecutive(days.lines, "DayIndex", 1);
    // 28 days make four weeks and pass; 30 leave a remainder of 2 and fail.
    days.Require(days.lines.size() % kDaysAWeek == 0, "DayIndex", "must fill whole weeks");
    RequireRising(book["AdsCountReward"].lines, "Count");
    for (const Line& gift : book["DailyOnline"]) {
        gift["Time"].Require(gift["Time"].Int() % 60 == 0, "must be whole minutes");
        gift["GoodsID"].RequireSize(1);
    }
}

} // namespace

void CheckTasks(const Workbook& book) {
    for (const Line& task : book["Task"]) {
        task["CompleteNumber"].Require(task["CompleteNumber"].Int() > 0, "must be above 0");
        // The game's own description is built for the task, so a '<' still in it means that a
        // marker was left unreplaced.
        task["Des"].Require(Tables::Task.GetDiscription(task.Key()).find('<') == std::string::npos,
                            "has a marker that nothing fills");
    }
    CheckMainLine(book["Task"]);
    CheckListedTasks(book);
    CheckChallenge(book);
    CheckCalendars(book);
}

} // namespace paddock::check
