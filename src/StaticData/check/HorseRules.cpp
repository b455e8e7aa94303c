/*
 * Cross-checks the tables for horse species, the horse market, starting gold and talents, so that
 * the game's random draws and list lookups have something to find. CheckHorses runs the four
 * groups of rules. They read raw cells from the Workbook but also query the game's own loaded
 * tables through StaticDataInterface, so both have to hold the data under test. A rule that fails
 * returns false instead of ending the run, and code that would index a list of the wrong length
 * leaves early on that result.
 */
#include <set>

#include "StaticData/HairStyles.h"
#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"

namespace paddock::check {
namespace {

using Tables = StaticDataInterface;

constexpr int kBestQuality = 100;
// Qualities count downwards: 100 is the best and 107 the worst, so a course's MaxQuality is the
// smaller number of its pair.
constexpr int kWorstQuality = 107;
constexpr int kDivine = 2;
constexpr int kMarkRows = 6;

void CheckSpecies(const Workbook& book) {
    for (const Line& species : book["HorseType"]) {
        for (const char* stat : {"AttributeSpeed", "AttributeAccelerate", "AttributeEndurance", "AttributeDexterous"})
            species[stat].Require(species[stat].Int() > 0, "must be above 0");
        RequireOneOf(species["Heterogeneous"], "0 1 2");
        RequireBetween(species["Horsehair"], 1, kHairStyles);
        species["Tag"].RequireSize(3);
        species["Id"].Require(Tables::Horse.GetRandomHorseIDByHorseType(species.Key()), "has no horse");
        // A UniqueTalent without a row in Talent skips this test. Otherwise the number of entries
        // in ContainLevel serves as the highest level, which works because CheckTalents makes that
        // column run 1, 2, 3 and so on.
        if (const Line* talent = book["Talent"].Find(species["UniqueTalent"].text))
            RequireBetween(species["UniqueTalentLevel"], 1, static_cast<float>((*talent)["ContainLevel"].Size()));
    }

    const Sheet& horses = book["Horse"];
    // Asking for a range of just one quality proves that each step can be drawn by itself; one
    // wide range would hide a gap.
    for (int quality = kBestQuality; quality <= kWorstQuality; ++quality)
        horses.Require(Tables::Horse.GetRandomHorseID(quality, quality), "Quality",
                       fmt::format("needs a released horse of {}", quality));
    horses.Require(Tables::Horse.GetRandomHorseByInstablizeBreed(), "ReleaseMode", "needs a horse of mode 3");
    horses.Require(Tables::Horse.GetRandomHorseIDByKind(kDivine), "HorseType", "needs a divine horse");

    for (const Line& reward : book["HorseReward"])
        reward["HorseAttribute"].RequireSize(4);
    RequireConsecutive(book["HorseLevel"].lines, "Level", 1);
    RequireConsecutive(book["HorseBreed"].lines, "Generation", 1);
    RequireRising(book["HorseBreed"].lines, "FlairInterval");
}

void CheckCourseMarks(const Line& course, size_t places) {
    course["ScareWeight"].RequireSize(4);
    course["TalentValue"].RequireSize(course["TalentWeight"].Size());
    for (const std::string kind : {"Slight", "Serious", "RisePrice"}) {
        // Both value lists of a kind are measured against the same ScarWeight list, so adding a
        // weight means adding a ScarValue and an InjuryValue too.
        course[kind + "ScarValue"].RequireSize(course[kind + "ScarWeight"].Size());
        course[kind + "InjuryValue"].RequireSize(course[kind + "ScarWeight"].Size());
    }
    // With 8 distinct places the limit is 6, the rows for marks; with 5 places it is 5.
    RequireBetween(course["MaxScarCount"], 1, static_cast<float>(std::min<size_t>(kMarkRows, places)));

    // The sum below reads counts[0] and counts[1], so a list of the wrong length must end the
    // function here.
    if (!course["SingleScarCount"].RequireSize(4))
        return;
    const std::vector<float> counts = course["SingleScarCount"].Numbers();
    // Adds up the worst case, in which each slight and serious mark takes its lowest value. Counts
    // of 2 and 1 with lowest values of -0.2 and -0.5 give -0.9, which leaves a tenth of the price;
    // a serious value of -0.7 gives -1.1 and fails.
    float deepestFall = 0;
    for (const auto& [column, count] : {std::pair("SlightScarValue", counts[0]), {"SeriousScarValue", counts[1]}}) {
        RequireBetween(course[column], -1, 0);
        // The minimum of an empty list is undefined, so an empty column adds nothing.
        if (!course[column].text.empty())
            deepestFall += count * std::ranges::min(course[column].Numbers());
    }
    course["SeriousScarValue"].Require(deepestFall > -1, "can take the price below 0");
}

void CheckMarket(const Workbook& book) {
    // Collects distinct LocationGroup values, and must be filled before the courses are checked
    // because its size limits their MaxScarCount.
    std::set<int> places;
    for (const Line& mark : book["HorseScar"]) {
        places.insert(mark["LocationGroup"].Int());
        mark["ScarName"].RequireSize(4);
        mark["Mod"].Require(mark["Mod"].text.find("signet") != std::string::npos, "must contain \"signet\"");
        for (const char* line : {"LinesInquiry", "LinesGood", "LinesBad", "LinesTalent", "RisePrice"})
            mark[line].Require(!mark[line].text.empty(), "must say something");
    }
    RequireUnique(book["HorseScar"].lines, "Mod");

    int previousLevel = 0;
    for (const Line& course : book["Racecourse"]) {
        const int level = Tables::MainLevel.GetUnlockUILevel("Racetrack_" + course.Key(), 1);
        // The first course must open by level 1 and later rows may not open before the row above:
        // 1, 3, 3 passes, while 1, 3, 2 fails at the third.
        course["ID"].Require(previousLevel == 0 ? level <= 1 : level >= previousLevel, "opens out of order");
        previousLevel = std::max(level, 1);

        RequireBetween(course["MaxQuality"], kBestQuality, course["MinQuality"].Float());
        // One weight for each quality in the range, both ends included: MaxQuality 102 and
        // MinQuality 105 need 4.
        for (const char* weights : {"QualityWeight", "AdQualityWeight"})
            course[weights].RequireSize(course["MinQuality"].Int() - course["MaxQuality"].Int() + 1);
        course["HorsePrice"].RequireSize(2);
        for (const std::string& id : course["HorseBreed"].List()) {
            const Line& species = *book["HorseType"].Find(Tables::Horse.GetSingleDataByID(id)->HorseType);
            course["HorseBreed"].Require(species["Heterogeneous"].Int() != 0,
                                         "has an ordinary horse, which would be drawn as divine");
        }

        CheckCourseMarks(course, places.size());
        // By now previousLevel is this course's own opening level, raised to at least 1, so the
        // minimum has to be within reach of a player who has only just opened the course.
        const int asks = Tables::MainLevel.GetKeyCount(previousLevel, "Count_HorseAskAbout");
        RequireBetween(course["HorseAskAboutMin"], 0, static_cast<float>(std::min(asks, course["MaxScarCount"].Int())));
    }
}

/// The first horse's marks may all raise its price, and its first race has a fee.
void CheckStartGold(const Workbook& book) {
    const Line& course = book["Racecourse"].lines.front();
    if (course["HorsePrice"].text.empty() || course["RisePriceScarValue"].text.empty())
        return;
    // Takes the dearest case: a last HorsePrice of 1000 and a highest rise of 0.2 make 1200, to
    // which the first chapter's EntranceGold is added.
    const float price =
        course["HorsePrice"].Numbers().back() * (1 + std::ranges::max(course["RisePriceScarValue"].Numbers()));
    const Cell gold = book.Config("StartGold");
    gold.Require(gold.Float() >= price + book["Chapter"].lines.front()["EntranceGold"].Float(),
                 "does not cover the first horse and its first race");
}

void CheckTalents(const Workbook& book) {
    // Stays at SIZE_MAX if no talent has SkillType 1, and then the HorseQuery rule below passes
    // for any length.
    size_t fewestLevels = SIZE_MAX;
    for (const Line& talent : book["Talent"]) {
        const std::vector<float> levels = talent["ContainLevel"].Numbers();
        for (size_t i = 0; i < levels.size(); ++i)
            talent["ContainLevel"].Require(levels[i] == static_cast<float>(i + 1), "must count from 1");
        for (const char* perLevel : {"TriggerConditionNum1", "TriggerConditionNum2", "EffectNum", "Duration"})
            talent[perLevel].RequireSize(levels.size());
        RequireOneOf(talent["TriggerCondition1"], "0 3 6 8");
        RequireOneOf(talent["TriggerCondition2"], "0 3 6 8");
        if (talent["TriggerCondition1"].Int() != 0)
            RequireBetween(talent["TriggerConditionoperator1"], 1, 5);
        if (talent["TriggerCondition2"].Int() != 0)
            RequireBetween(talent["TriggerConditionoperator2"], 1, 3);
        // The description is built for level 1, and a '<' left in the result means that a marker
        // was not replaced.
        const std::string text = Tables::Talent.GetTalentDescription(talent.Key(), 1);
        talent["Describe"].Require(text.find('<') == std::string::npos, "has a marker that nothing fills");

        // The remaining rules, and the count of fewest levels, concern SkillType 1 alone.
        if (talent["SkillType"].text != "1")
            continue;
        fewestLevels = std::min(fewestLevels, levels.size());
        RequireOneOf(talent["TriggerNode"], "1 2 3 4 5 6 7 8 11 12 13 14");
        RequireOneOf(talent["EffectType"], "1 2");
        const bool isTriedEveryFrame = talent["TriggerNode"].Int() == 1 || talent["TriggerNode"].Int() == 12;
        // A talent on node 1 or 12 needs a brake: either a cooldown above 0 or a CanTriggerNum of
        // exactly 1.
        talent["CoolDown"].Require(!isTriedEveryFrame || talent["CoolDown"].Float() > 0 ||
                                       talent["CanTriggerNum"].Int() == 1,
                                   "lets the talent fire frame after frame");
    }

    for (const Line& quality : book["HorseQuery"])
        quality["TalentLevelWeight"].Require(quality["TalentLevelWeight"].Size() <= fewestLevels,
                                             "draws a level that a talent lacks");
    book["Talent"].Require(!Tables::Talent.GetRandomTalent(kWorstQuality).empty(), "MinHorseQualityCondition",
                           "needs a talent for a new player's horse");
}

} // namespace

void CheckHorses(const Workbook& book) {
    CheckSpecies(book);
    CheckMarket(book);
    CheckStartGold(book);
    CheckTalents(book);
}

} // namespace paddock::check
