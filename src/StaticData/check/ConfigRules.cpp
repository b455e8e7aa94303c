/*
 * Checks the Config table against what the game reads from it. The id lists below say how each
 * setting is read, and both entry points work from them: CheckConfigTypes compares the keys and
 * tries the parsers, CheckConfigValues tests ranges, list lengths and rules that tie settings
 * together. A bad table value becomes a complaint on its cell and checking goes on, while a gap or
 * clash between the lists and ranges here throws std::logic_error. A new setting needs its id in a
 * list and, unless it is a text, a range.
 */
#include "StaticData/Cells.h"
#include "StaticData/Lists.h"
#include "StaticData/check/TableCheck.h"
#include "engine/core/Strings.h"

#include <array>
#include <map>

namespace paddock::check {
namespace {

// The ids that the game reads, by the ways in which it reads them.
constexpr std::string_view kInts =
    "Ad_Field_Stable_Max AdBookCoinCount AdsBookCoinNum AdsGoldMaxCount AdsTrainCount DailyOnlineUnlock "
    "DailyTaskTargetNum DisableDaHui EventAutoPop EventBaseHappenCount EventCountMax EventExtraHappenCount "
    "EventPointCD EventPointMax GogOnlineUnlock IsHasLettory MeetingAdsCount MeetingAdsCountRestore "
    "MeetingDayTimes MeetingPriceTimeGold MeetingRewardRatioTotalValue OnlineHorseRewardTime PartyTaskAdGet "
    "PartyTaskGet PartyTaskList PvpTicketAdsCount PvpTicketCount PvpTicketDownTime PvpWaitTime RepairLevel "
    "StartPvpScore TiredValue TiredValueLimit TolvaneTicketAdsCount TolvaneTicketCount "
    "TolvaneTicketRecoveTime TrainEventBubbleTimes XiangMaChangeAdsMaxTimes";
// An id read in two ways stands in both lists, as AdsBookCoinNum does here and in kInts, and its
// text must then suit both parsers. The pieces of a literal are joined as they are, so each piece
// but the last must end in a space, or two ids would merge into one.
constexpr std::string_view kLongs =
    "AdsBookCoinNum AdsDownTime AdsStayTime DailyTaskTargetReward MaintenanceCount MeetingAdsCountRestore "
    "MeetingCD MeetingDayTimes OnlineHorseRewardTime PartyInterval PvpTicketCount PvpTicketDownTime SaleTime "
    "StartGold TimeGoldMaxTime TolvaneTicketCount TolvaneTicketRecoveTime TrainCoolTime TrainMaxCount";
// TimeGoldMaxTime is also in kLongs and TiredValueLimit in kInts, so neither can have a fraction
// although it is read as a float here.
constexpr std::string_view kFloats =
    "AccelerateCoefficient AdMatchPower AdsGoldCoefficient BaseEnduranceMax BreedAssistantRaceProportion "
    "BreedChangeProbability BreedRaceTrainingGoldBonusCoefficient BreedTalentValueRate CheerSpurtTime "
    "CheerSpurtValue DexterousCoefficient EnduranceConsume EndurancePunishmentCoefficient "
    "FightPowerCoefficient FightPowerThreshold FirstTrainTime HorseLevelAttributeCoefficient "
    "HorseLevelPriceCoefficient LapLength RaceCoefficient RaceScoreBasics RandomAttributeUpValue "
    "SpeedCoefficient SpeedPerHourBasics SpeedPerHourCoefficient SpeedReductionCoefficient "
    "SpeedTrainConsumeEnergy SpeedTrainMaxEnergy SpeedTrainResumeEnergy TagAddition "
    "TalentCountPriceCoefficient TalentFightPowerCoefficient TalentLevelPriceCoefficient "
    "TalentSettlementGearReduce TimeGoldCoefficient TimeGoldMaxTime TimeGoldReceiveMinTime TiredAttribute "
    "TiredTimeResume TiredValueLimit TolvanePKTime TrainBubblesProbabilityCoefficient TrainExpCoefficient "
    "TrainTime";
// Each item is parsed by itself and must be a whole number.
constexpr std::string_view kIntLists =
    "GuideHorseInjury LotteryCostNumber MaleFemaleWeight MeetingRewardRatio MeetingTalentLevel "
    "MeetingTalentNum PvpMatchEnemyScore PvpWaitTimePerformer";
constexpr std::string_view kFloatLists =
    "AccelerationOpeningNode AttributeLevelSection FirstHorseAttributeAddition InstabilityBreedFlairInterval "
    "MaintainRandomCoefficient RankGoldProportion SecondHorseAttributeAddition BuyHorseSettlementGear";
// These have to be present but are not parsed, and they need no range.
constexpr std::string_view kTexts = "OnlineHorseReward SecondHorseTalent GuideHorseId";

// A wide upper bound for amounts without a natural limit.
constexpr float kMany = 1e6f;
// In seconds. The longest wait shown with hours is one less, 86399, which is 23:59:59.
constexpr float kDay = 86400;
/// A wait shown as minutes and seconds, which has no room for hours.
constexpr float kUnderAnHour = 3599;

/// What each number that the game reads can stand, item by item for a list. A wait of 0 or less is no wait, and a cap,
/// divisor or count of 0 leaves a rule dividing by it or a mode with nothing to play.
struct Range {
    // Ids separated by spaces, all held to the same bounds.
    std::string_view ids;
    float low;
    // Always allowed itself, unlike `low`.
    float high;
    /// Whether `low` itself is allowed.
    bool isLowAllowed = true;
};

// An id may stand in one entry only, even if a second would give the same bounds. The order of the
// entries does not matter. The bounds see one number at a time; rules between settings, or between
// the items of a list, are in CheckConfigValues.
constexpr Range kRanges[] = {
    // Waits in seconds, shown as minutes and seconds.
    {"SaleTime AdsStayTime AdsDownTime TrainCoolTime EventPointCD PvpTicketDownTime TolvaneTicketRecoveTime MeetingCD",
     1, kUnderAnHour},
    // Waits in seconds, shown with hours.
    {"PartyInterval OnlineHorseRewardTime", 1, kDay - 1},
    {"TrainTime", 61, kDay},
    {"FirstTrainTime TolvanePKTime CheerSpurtTime", 0, 600, false},
    {"PvpWaitTime", 11, 600},
    {"PvpWaitTimePerformer", 0, 600},
    // Idle gold, in hours.
    {"TimeGoldMaxTime", 1, 1000},
    {"TimeGoldReceiveMinTime", 0, 1000},
    // Caps and counts that a mode needs at least one of.
    {"PvpTicketCount TolvaneTicketCount MeetingDayTimes TrainMaxCount EventCountMax EventExtraHappenCount "
     "DailyTaskTargetNum",
     1, 100},
    {"LotteryCostNumber", 1, 1000},
    // Counts of the day's adverts and extras, which may be none.
    {"XiangMaChangeAdsMaxTimes Ad_Field_Stable_Max AdsTrainCount AdsGoldMaxCount AdBookCoinCount PvpTicketAdsCount "
     "TolvaneTicketAdsCount MeetingAdsCount MeetingAdsCountRestore PartyTaskGet PartyTaskAdGet EventBaseHappenCount "
     "TrainEventBubbleTimes MaintenanceCount",
     0, 100},
    {"EventPointMax", 0, 1000},
    {"PartyTaskList", 1, 100},
    // Switches.
    {"EventAutoPop DailyOnlineUnlock GogOnlineUnlock IsHasLettory DisableDaHui", 0, 1},
    // Levels, scores and amounts.
    {"RepairLevel", 1, 100},
    {"StartPvpScore", 0, kMany},
    {"PvpMatchEnemyScore", -kMany, kMany},
    {"StartGold", 1, 1e9f},
    {"DailyTaskTargetReward AdsBookCoinNum", 0, 1e9f},
    {"MeetingPriceTimeGold", 0, kMany, false},
    {"MeetingRewardRatio", 1, 29},
    {"MeetingRewardRatioTotalValue", 5, 145},
    {"MeetingTalentNum", 0, 7},
    {"MeetingTalentLevel", 1, 10},
    {"GuideHorseInjury", 0, 100},
    {"MaleFemaleWeight", 0, kMany},
    {"TiredValue TiredValueLimit", 1, 100},
    // At the cap of tiredness, the attributes may fall to nothing but not below.
    {"TiredAttribute", 0, 0.01f},
    {"TiredTimeResume", 0, 1000, false},
    // Shares and chances.
    {"BreedAssistantRaceProportion BreedChangeProbability BreedTalentValueRate TalentSettlementGearReduce "
     "EndurancePunishmentCoefficient MaintainRandomCoefficient AccelerationOpeningNode HorseLevelAttributeCoefficient "
     "TalentFightPowerCoefficient TagAddition",
     0, 1},
    {"RankGoldProportion", 0, 10},
    // Factors.
    {"RandomAttributeUpValue FightPowerThreshold", 1, 100},
    {"AttributeLevelSection InstabilityBreedFlairInterval BuyHorseSettlementGear FirstHorseAttributeAddition "
     "SecondHorseAttributeAddition TalentCountPriceCoefficient TalentLevelPriceCoefficient HorseLevelPriceCoefficient "
     "AdMatchPower CheerSpurtValue SpeedCoefficient DexterousCoefficient",
     0, 10},
    {"AccelerateCoefficient SpeedReductionCoefficient SpeedPerHourCoefficient", 0, 10, false},
    {"TrainBubblesProbabilityCoefficient", 0, 2.8f},
    {"FightPowerCoefficient BreedRaceTrainingGoldBonusCoefficient TimeGoldCoefficient SpeedPerHourBasics", 0, kMany,
     false},
    {"RaceScoreBasics RaceCoefficient TrainExpCoefficient SpeedTrainConsumeEnergy SpeedTrainResumeEnergy "
     "AdsGoldCoefficient BaseEnduranceMax LapLength EnduranceConsume",
     0, kMany},
    {"SpeedTrainMaxEnergy", 1, kMany},
};

void RequireInRange(const Cell& cell, const Range& range) {
    // A single number is treated as a list of one, so plain settings and lists share this check.
    const std::vector<float> numbers = cell.Numbers();
    const auto holds = [&](float number) {
        // With the bounds 0 and 600 and `low` excluded, 0 fails while 0.5 and 600 pass. A NaN
        // fails too, as every comparison with it is false.
        return (number > range.low || (range.isLowAllowed && number == range.low)) && number <= range.high;
    };
    const std::string problem = range.isLowAllowed
                                    ? fmt::format("must lie between {} and {}", range.low, range.high)
                                    : fmt::format("must be above {} and at most {}", range.low, range.high);
    // The test for an empty list is needed because all_of holds for no items at all.
    cell.Require(!numbers.empty() && std::ranges::all_of(numbers, holds), problem);
}

/// Every number read by the game has one range, so that a new one cannot go unchecked.
void CheckRanges(const Workbook& book) {
    // The keys are views, so they must lead into the literals of kRanges, which outlive the map.
    std::map<std::string_view, const Range*> ranges;
    for (const Range& range : kRanges) {
        for (const std::string_view id : Words(range.ids)) {
            // emplace does not replace an entry, so a repeated id shows up as a failed insertion.
            // It is a mistake in this code and not in a table, hence the exception instead of a
            // complaint.
            if (!ranges.emplace(id, &range).second)
                throw std::logic_error(fmt::format("the configuration id {} has two ranges", id));
        }
    }
    // kTexts is left out because its settings hold no numbers to compare. An id that stands in two
    // lists is looked up twice and meets the same range.
    for (const std::string_view ids : {kInts, kLongs, kFloats, kIntLists, kFloatLists}) {
        for (const std::string_view id : Words(ids)) {
            const auto range = ranges.find(id);
            // Thrown whatever the table holds, so an id added to a list without a range fails on
            // the first run.
            if (range == ranges.end())
                throw std::logic_error(fmt::format("the configuration id {} has no range", id));
            RequireInRange(book.Config(id), *range->second);
        }
    }
}

// Ties a group of list settings to the number of items they must have.
struct ListSize {
    std::string_view ids;
    size_t size;
};

// A list that is missing here, such as LotteryCostNumber, may have any length from 1 up, since
// RequireInRange turns down an empty one. GuideHorseId is among the texts above, yet its items are
// counted too.
constexpr ListSize kListSizes[] = {
    {"GuideHorseId GuideHorseInjury MaleFemaleWeight InstabilityBreedFlairInterval MaintainRandomCoefficient "
     "MeetingRewardRatio MeetingTalentNum MeetingTalentLevel PvpMatchEnemyScore PvpWaitTimePerformer",
     2},
    {"FirstHorseAttributeAddition SecondHorseAttributeAddition", 4},
    {"RankGoldProportion", 5},
};

// Tries `parse` on each setting and turns its TableError into a complaint, so one bad value does
// not hide the ones after it. Other exceptions pass through.
template <class Parse>
void RequireReadable(const Workbook& book, std::string_view ids, bool isList, Parse parse) {
    for (const std::string_view id : Words(ids)) {
        const Cell value = book.Config(id);
        // An absent value gets this one complaint and is not parsed as well.
        if (!value.Require(!value.text.empty(), "is missing"))
            continue;
        try {
            // Without `isList` the whole text goes to the parser as one item, so a list standing
            // where one number belongs is not split up. The first bad item ends the loop, which
            // gives one complaint for a setting.
            for (const std::string& item : isList ? value.List() : Texts{value.text})
                parse(item);
        } catch (const TableError& error) {
            value.Require(false, fmt::format("cannot be read: {}", error.what()));
        }
    }
}

/// The draw of the meeting's odds ends only when the total can be shared out in steps of at least 1.
void CheckMeetingOdds(const Workbook& book) {
    constexpr int kRunners = 5;
    constexpr int kOddsWithoutStats = 30;
    const Cell bounds = book.Config("MeetingRewardRatio");
    // The wrong length is reported through kListSizes; leaving here only keeps the indexing below
    // within bounds.
    if (bounds.Size() != 2)
        return;
    const float low = bounds.Numbers()[0];
    const float high = bounds.Numbers()[1];
    // Stricter than the range of 1 to 29, which looks at each item alone: 5 and 6 pass there but
    // lie too close together here.
    bounds.Require(high - low >= 2 && high < kOddsWithoutStats, "must lie at least 2 apart and below 30");
    // Each of the five runners gets at least `low` and at most `high`, so bounds of 3 and 10 allow
    // a total from 15 to 50.
    RequireBetween(book.Config("MeetingRewardRatioTotalValue"), kRunners * low, kRunners * high);
}

} // namespace

void CheckConfigTypes(const Workbook& book) {
    // This loop goes from the table to the code and finds keys that no list names, such as
    // misspelt ones. The calls after it go the other way and find ids without a value. A misspelt
    // key can therefore bring two complaints, one from each side.
    for (const Line& setting : book["Config"]) {
        const bool isRead =
            std::ranges::any_of(std::array{kInts, kLongs, kFloats, kIntLists, kFloatLists, kTexts},
                                [&](std::string_view ids) { return lists::Holds(Words(ids), setting.Key()); });
        setting["Key"].Require(isRead, "is no setting that the game reads");
    }
    RequireReadable(book, kInts, false, cells::ParseInt);
    RequireReadable(book, kLongs, false, cells::ParseLong);
    RequireReadable(book, kFloats, false, cells::ParseFloat);
    RequireReadable(book, kIntLists, true, cells::ParseInt);
    RequireReadable(book, kFloatLists, true, cells::ParseFloat);
    // The parser does nothing, which leaves only the test for a missing value.
    RequireReadable(book, kTexts, false, [](std::string_view) {});
}

void CheckConfigValues(const Workbook& book) {
    // Numbers are read here without catching a TableError; unreadable text is turned into
    // complaints by CheckConfigTypes.
    CheckRanges(book);
    for (const auto& [ids, size] : kListSizes) {
        for (const std::string_view id : Words(ids))
            book.Config(id).RequireSize(size);
    }
    CheckMeetingOdds(book);

    // The mating time is a column of another table, so no entry of kRanges covers it.
    for (const Line& generation : book["HorseBreed"])
        RequireBetween(generation["MatingTime"], 1, kUnderAnHour);

    const Cell grades = book.Config("AttributeLevelSection");
    // The range has already tested each grade by itself; the length and the order can only be
    // judged on the list as a whole.
    grades.Require(grades.Size() >= 2 && std::ranges::is_sorted(grades.Numbers()), "needs two or more rising items");

    // The ladder's countdown must outlast the slowest opponent's wait to be ready (the upper bound is excluded).
    const Cell countdown = book.Config("PvpWaitTime");
    const std::vector<float> waits = book.Config("PvpWaitTimePerformer").Numbers();
    // With waits of 3 and 12, a countdown of 12 passes and 11 fails, though 11 is within its own
    // range. The size test comes first so that waits[1] is not read from a shorter list.
    countdown.Require(countdown.Float() > 10 && (waits.size() < 2 || countdown.Float() >= waits[1]),
                      "must be above 10 and outlast the opponents' longest wait");
    // A pool visit finds the toy bubble when 35 times this reaches 99, and then the monkey never comes.
    const Cell bubbles = book.Config("TrainBubblesProbabilityCoefficient");
    // 2.8 x 35 = 98 still passes, while 2.83 x 35 = 99.05 does not.
    bubbles.Require(bubbles.Float() * 35 < 99, "must stay below 2.8, or the monkey never comes to the pool");
    const Cell rivals = book.Config("PvpMatchEnemyScore");
    // Two equal scores fail. A list of another length passes here, as its size has been checked
    // above, and its items are not touched.
    rivals.Require(rivals.Size() != 2 || rivals.Numbers()[0] < rivals.Numbers()[1], "must rise");
}

} // namespace paddock::check
