/*
 * Checks the tables behind hoof care, the ranked ladder, the Tolvane races and the adventures.
 * Cell texts come from the workbook, while questions about what the game would draw or unlock go
 * to the loaded tables behind StaticDataInterface. Those tables must therefore hold the same texts
 * before CheckSideModes is called, as CheckTables arranges. The four checks share no state except
 * the workbook's findings, so one topic's failure does not hide another's.
 */
#include <numeric>

#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"

namespace paddock::check {
namespace {

using Tables = StaticDataInterface;

// Used for the ladder's AdditionalScore and for HorseFlair, which must both hold one item for each
// of the five.
constexpr size_t kRunners = 5;

void CheckHoofCare(const Workbook& book) {
    const Sheet& steps = book["Maintenance"];
    for (const int stage : {1, 2, 3})
        steps.Require(Tables::Maintenance.GetRandomStageMaintenance(stage), "Stage",
                      fmt::format("needs a step of stage {} that is open from the start", stage));

    for (const Line& step : steps) {
        // The upper bound follows the enum, so a step with an ID above Hammer is refused until
        // this bound is moved as well.
        RequireBetween(step["ID"], 1, static_cast<int>(MaintainType::Hammer));
        RequireOneOf(step["Stage"], "1 2 3");
        for (const char* scores : {"QteSliderSpeedUplift", "QteJudgementZoneLengthUplift", "DifficultyUpliftMultiple"})
            step[scores].RequireSize(3);
        // The cell may be empty, in which case Find returns null and there is no stage to compare.
        if (const Line* forced = steps.Find(step["ForcedArticulation"].text))
            step["ForcedArticulation"].Require((*forced)["Stage"].Int() == 2, "must be a step of stage 2");
        // A step of stage 2 qualifies when HaveAfter does not name it and it is open by level 1.
        // If stage 2 consists of steps 4 and 5 and HaveAfter is 4, step 5 must have an UnlockLevel
        // of at most 1, or the finding is raised.
        const auto mayFollow = [&](const Line& next) {
            return next.Key() != step["HaveAfter"].text && next["UnlockLevel"].Int() <= 1;
        };
        step["HaveAfter"].Require(std::ranges::any_of(steps.Where("Stage", "2"), mayFollow),
                                  "leaves no step of stage 2");
    }

    RequireConsecutive(book["MaintenanceLevel"].lines, "Level", 1);
    for (const Line& level : book["MaintenanceLevel"]) {
        level["AttributeUp"].RequireSize(level["AttributeType"].Size());
        level["Description"].Require(std::ranges::count(level["Description"].text, '+') == 1, "must hold one '+'");
        // Each step is compared with each level, so all levels must agree on the length of their
        // weight lists. If one level had 3 weights and another 4, no step could satisfy both. The
        // finding names the step even when the level is the odd one out.
        for (const Line& step : steps) {
            step["QteSliderSpeed"].RequireSize(level["QteSliderSpeedWeight"].Size());
            step["QteJudgementZoneLength"].RequireSize(level["QteJudgementZoneLengthWeight"].Size());
        }
    }
}

void CheckLadder(const Workbook& book) {
    RequireRising(book["Rank"].lines, "RegionScore");
    // Ids must fall as RegionScore rises, and each bound is one below the previous id. Starting
    // from 80 allows at most 79 on the first row; after an id of 62 the next may be 61 at most, so
    // a repeated 62 fails. Once a row has 11, no further row can fit.
    int previousId = 80;
    for (const Line& rank : book["Rank"]) {
        RequireBetween(rank["Id"], 11, static_cast<float>(previousId - 1));
        previousId = rank["Id"].Int();
        rank["AdditionalScore"].RequireSize(kRunners);
        rank["EnemyPower"].RequireSize(2);
        rank["TalentNumSection"].RequireSize(2);
        rank["DistanceMultiple"].Require(rank["DistanceMultiple"].Float() > 0, "must be above 0");
        const std::vector<float> weights = rank["SpecialWeights"].Numbers();
        // The position in the list is the kind that is drawn. A weight of 0 skips the lookup, so
        // weights 0, 3 ask for a horse of kind 1 but not of kind 0.
        for (int kind = 0; kind < std::ssize(weights); ++kind)
            rank["SpecialWeights"].Require(weights[kind] == 0 || Tables::Horse.GetRandomHorseIDByKind(kind),
                                           "draws a kind that has no horse");
    }
}

// An empty list sums to 0. The start value must stay a float, because accumulate adds in the type
// of that value and an int would cut off the fractions.
float Sum(const Cell& cell) {
    const std::vector<float> numbers = cell.Numbers();
    return std::accumulate(numbers.begin(), numbers.end(), 0.0f);
}

void CheckTolvane(const Workbook& book) {
    RequireConsecutive(book["TolvaneChapter"].lines, "ChapterId", 1);
    for (const Line& level : book["TolvaneChapter"]) {
        level["RewardType"].RequireSize(1);
        RequireOneOf(level["RewardType"], "1");
    }
    book["TolvaneMap"].Require(book["TolvaneMap"].lines.size() >= 2, "ID", "needs a second map to change to");
    for (const Line& map : book["TolvaneMap"]) {
        RequireOneOf(map["FlairType"], "101 201 301 601");
        // The last two digits count: 203 leaves 3 and passes, 205 leaves 5 and fails.
        map["ID"].Require(map["ID"].Int() % 100 >= 1 && map["ID"].Int() % 100 <= 4, "must end in 01 to 04");
    }
    for (const Line& team : book["TolvaneHorseFlair"])
        team["HorseFlair"].RequireSize(kRunners);
    for (const Line& build : book["TolvaneAttributeFlair"])
        build["AttributeFlair"].RequireSize(4);

    const Sheet& paces = book["TolvaneVSSpeed"];
    const std::vector<Line> winning = paces.Where("Winner", "1");
    const std::vector<Line> losing = paces.Where("Winner", "2");
    paces.Require(!winning.empty() && !losing.empty(), "Winner", "needs a winning and a losing pace");
    for (const Line& pace : paces)
        pace["AttributeFlair"].RequireSize(5);
    // Each winning total must beat each losing total by more than five percent. Against a losing
    // sum of 5.00 the limit is 5.25, so 5.30 passes and 5.20 does not. The finding is placed on
    // the winning row and names the losing one.
    constexpr float kClearLead = 1.05f;
    for (const Line& win : winning) {
        for (const Line& loss : losing)
            win["AttributeFlair"].Require(Sum(win["AttributeFlair"]) > kClearLead * Sum(loss["AttributeFlair"]),
                                          "does not clearly beat row " + loss.Key());
    }
}

void CheckAdventures(const Workbook& book) {
    const Sheet& games = book["PartyData"];
    for (const std::string type : {"1", "2", "3", "4", "5"})
        games.Require(!games.Where("Type", type).empty(), "Type", "needs the dodge game " + type);
    // The first row sets the level at which the adventures open, so it has to carry the lowest
    // Condition. Taking front() relies on the workbook having reported any sheet without rows.
    const int opening = games.lines.front()["Condition"].Int();
    for (const Line& game : games)
        game["Condition"].Require(game["Condition"].Int() >= opening, "lies before the first row's");
    // The level screen names what a level opens from the unlock keys, so the adventures' key must agree.
    games.lines.front()["Condition"].Require(Tables::MainLevel.GetUnlockUILevel("Function_MaoXian", 1) == opening,
                                             "is not the level whose row of MainLevel grants Function_MaoXian");

    // The number of listed tasks may not exceed what GetUnlockTask returns for the opening level:
    // with 6 tasks there, 6 is accepted and 7 is not.
    RequireBetween(book.Config("PartyTaskList"), 1,
                   static_cast<float>(Tables::PartyTask.GetUnlockTask(opening).size()));
    for (const Line& task : book["PartyTask"]) {
        RequireBetween(task["Weight"], 0, 1e6f);
        // A description with the <PatyScore> marker needs a real grade to put there, so -1 is
        // allowed just for tasks whose text lacks the marker.
        const bool showsGrade = task["Des"].text.find("<PatyScore>") != std::string::npos;
        RequireOneOf(task["PatyScore"], showsGrade ? "1 2 3 4" : "-1 1 2 3 4");
    }
}

} // namespace

void CheckSideModes(const Workbook& book) {
    CheckHoofCare(book);
    CheckLadder(book);
    CheckTolvane(book);
    CheckAdventures(book);
}

} // namespace paddock::check
