/*
 * Checks that text in one table which stands for a row elsewhere leads to an existing row. Three
 * constant lists drive the work: columns that hold keys, column triples that list goods, and rows
 * the game expects under fixed names. CheckReferences walks them in turn, then looks at three
 * settings from Config. Nothing stops at a failure, because findings gather in the workbook and
 * the caller reads them afterwards. Later rules dereference the result of Sheet::Find without
 * testing it, so they depend on this pass having found nothing.
 */
#include "StaticData/check/TableCheck.h"
#include "engine/core/Strings.h"

namespace paddock::check {
namespace {

/// A column whose items are keys of another table.
struct Reference {
    std::string_view table;
    std::string_view column;
    std::string_view target;
    /// The text that stands for no row, if the column may do without one.
    std::optional<std::string_view> none;
};

// Without a fourth item an empty cell is a finding; with "" it is skipped, and with "0" or "-1"
// that text is skipped while an empty cell still fails. The task rules dereference the rows named
// by MainLevel.Task, BookTalent.UnlockTask and HorseType.AtlasTask, so dropping one of those
// entries would let a bad key end in a null pointer there.
const Reference kReferences[] = {
    {"Horse", "HorseType", "HorseType"},
    {"Horse", "Quality", "HorseQuery"},
    {"HorseType", "UniqueTalent", "Talent", ""},
    {"HorseType", "SuperSkill", "Talent", ""},
    {"HorseType", "Tag", "TalentTag"},
    {"HorseType", "EvolutionaryForm", "HorseType", ""},
    {"HorseType", "AtlasTask", "Task"},
    {"HorseReward", "HorseId", "Horse"},
    {"HorseReward", "HorseGroupId", "TalentGroup"},
    {"Racecourse", "HorseBreed", "Horse"},
    {"Racecourse", "MinQuality", "HorseQuery"},
    {"Racecourse", "MaxQuality", "HorseQuery"},
    {"Talent", "AppointTag", "TalentTag", ""},
    {"TalentGroup", "TalentGroup", "Talent", ""},
    {"BookTalent", "UnlockTask", "Task"},
    {"BookTalent", "PreBook", "BookTalent", "0"},
    {"Chapter", "ChapterId", "ChapterReward"},
    {"Chapter", "HorseType", "Horse"},
    {"Chapter", "TalentGroup", "TalentGroup"},
    {"Chapter", "TrackId", "Track"},
    {"Chapter", "Field", "TalentTag"},
    {"ChapterReward", "ChapterId", "Chapter"},
    {"Track", "DistanceTag", "TalentTag"},
    {"Track", "TrackTag", "TalentTag"},
    {"MainLevel", "Task", "Task", ""},
    {"MainLevel", "Generation", "HorseBreed"},
    {"MainLevel", "Unlock", "Unlock", ""},
    {"MainLevel", "HorseMaxLevel", "HorseLevel"},
    {"MainLevel", "AdCountHorseQuery", "HorseQuery"},
    {"Task", "TaskNext", "Task", ""},
    {"TrainEvent", "Unlock", "TrainingBuildingLevel", "-1"},
    {"Maintenance", "HaveAfter", "Maintenance", "0"},
    {"Maintenance", "ForcedArticulation", "Maintenance", ""},
    {"PartyTask", "PartyID", "PartyData", "-1"},
};

/// Three parallel columns that list goods.
struct Goods {
    std::string_view table;
    std::string_view types;
    std::string_view ids;
    std::string_view counts;
};

constexpr Goods kGoods[] = {
    {"Task", "GoodsType", "RewardIDs", "RewardCount"},
    {"SignIn", "GoodsType", "GoodsID", "GoodsCount"},
    {"DailyOnline", "GoodsType", "GoodsID", "GoodsCount"},
    {"SevenDayTaskReward", "RewardType", "RewardId", "RewardNum"},
    {"Rank", "RewardType", "RewardId", "RewardNum"},
    {"TolvaneChapter", "RewardType", "RewardID", "RewardNum"},
    {"PartyData", "GoodsType", "RewardIDs", "RewardCount"},
    {"PartyTask", "GoodsType", "RewardIDs", "RewardCount"},
    {"LuckDraw", "PropTypes", "PropIds", "PropCount"},
    {"HorseType", "TaskRewardType", "TaskRewardID", "TaskRewardNum"},
};

/// The rows that the code asks for by name.
constexpr std::pair<std::string_view, std::string_view> kNamedRows[] = {
    {"Prop", "Gold Diamond BookCoin PvpTicket TolvaneSaiMaTicket 7DayPoint Ticket_Mirrun Ticket_Pinggu Ticket_Baoyang "
             "Ticket_Huanma Ticket_Xunlian Ticket_Wenyu"},
    {"HorseAction", "GotoDrink GotoEat GotoSwim GotoPool GotoSlope GotoObstacle GotoCircle GotoPower StatusSleep "
                    "StatusHungry StatusLove StatusRoast StatusFangShui"},
    {"Unlock", "Function_SignIn Function_HorseManual Function_BookTalent Function_DailyTask Function_LiXian "
               "DailyOnline GogOnline"},
    {"HorseQuery", "107 106 105 104 103 102 101 100 11 10"},
    {"HorseScar", "1 4 11 34"},
    {"TalentTag", "11 12 13"},
    {"Task", "MainTask1"},
    {"TrainBubble", "1"},
    {"TrainEvent", "7"},
    {"PartyData", "zhangaichongci"},
};

// The lookup comes first so that the message is put together just for a key that has no row.
void RequireRow(const Cell& cell, const std::string& key, const Sheet& target) {
    if (!target.Find(key))
        cell.Require(false, fmt::format("names {}, which is no row of {}", key, target.name));
}

// An empty cell gets a finding of its own, since a list without items would give the loop nothing
// to reject.
void RequireRows(const Cell& cell, const Sheet& target) {
    cell.Require(!cell.text.empty(), "must name a row of " + target.name);
    for (const std::string& key : cell.List())
        RequireRow(cell, key, target);
}

// Item i of the three lists describes one reward, so the lists must be equally long before they
// are indexed together. The sizes are compared before the empty case returns, which means that a
// row without types may not carry stray ids or counts.
void CheckGoods(const Workbook& book, const Cell& types, const Cell& ids, const Cell& counts) {
    if (!ids.RequireSize(types.Size()) || !counts.RequireSize(types.Size()) || types.text.empty())
        return;
    RequireOneOf(types, "1 2");
    // The smallest count speaks for the whole list: 5, 0, 3 gives 0 and fails. The minimum of an
    // empty range is undefined, which is why empty types have already returned.
    counts.Require(std::ranges::min(counts.Numbers()) > 0, "must be above 0");
    // Type 2 looks its id up in HorseReward and any other type in Prop. RequireOneOf records a
    // finding without stopping, so a type 3 is reported above and its id is still looked up in
    // Prop.
    for (size_t i = 0; i < types.Size(); ++i)
        RequireRow(ids, ids.List()[i], book[types.List()[i] == "2" ? "HorseReward" : "Prop"]);
}

} // namespace

void CheckReferences(const Workbook& book) {
    for (const auto& [table, column, target, none] : kReferences) {
        for (const Line& line : book[table]) {
            // The whole text of the cell is compared, not its items: "-1" alone can be exempt, but
            // a -1 within a longer list is looked up like any other key. An absent none equals no
            // text, so such a column is checked on each row.
            if (line[column].text != none)
                RequireRows(line[column], book[target]);
        }
    }
    for (const auto& [table, types, ids, counts] : kGoods) {
        for (const Line& line : book[table])
            CheckGoods(book, line[types], line[ids], line[counts]);
    }
    for (const auto& [table, keys] : kNamedRows) {
        // The row does not exist, so there is no cell to blame and the finding goes to the sheet
        // under its first column.
        for (const std::string_view key : Words(keys))
            book[table].Require(book[table].Find(key), book[table].columns.front(), fmt::format("needs a row {}", key));
    }
    // A setting that Config lacks comes back as an empty cell, so it is reported here as naming no
    // row.
    RequireRows(book.Config("GuideHorseId"), book["Horse"]);
    RequireRows(book.Config("SecondHorseTalent"), book["Talent"]);
    RequireRows(book.Config("OnlineHorseReward"), book["HorseReward"]);
}

} // namespace paddock::check
