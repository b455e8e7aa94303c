/*
 * Rolls the random and scripted parts of a horse for sale: its sex, aptitudes, marks and talents,
 * and the chances of the rarer kinds. Weights and ranges are read from the config and racecourse
 * tables on each call, and nothing is stored here, though the chances depend on the player's
 * change counters. Aptitudes start as a list of gifts that PartsFromGifts turns into the map, and
 * marks start in NewScar, after which the caller sets their ID and side. Talents come last,
 * because they depend on which marks the buyer has found.
 */
#include "model/market/HorseGeneration.h"

#include "framework/helpers/RandomHelper.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"

namespace paddock::GameFunction {

using namespace rules;

namespace {

/// Draws the four gifts. A good one starts at the second-best grade, and an exotic horse has no others.
AttributeMap DrawParts(const std::string& horseID, const std::function<bool(size_t stat)>& isGood) {
    // The table holds factors, while a gift is the part above 1, hence the subtractions. With
    // grades 1, 1.1, 1.2 and 1.3 and a best factor of 1.3, a good gift lies between 0.2 and 0.3, a
    // plain one between 0 and 0.3. Fewer than two grades make at() throw.
    const std::vector<float> grades = Tables::Configs.GetFloatArrayDataById("AttributeLevelSection");
    const float good = grades.at(grades.size() - 2) - 1;
    const float most = GameFunction::GetBestAptitudeFactor() - 1;
    const bool isExotic = HorseRows(horseID).IsExotic();
    std::vector<float> gifts;
    for (size_t stat = 0; stat < kGiftOrder.size(); ++stat)
        gifts.push_back(RandomHelper::RandomRange(isExotic || isGood(stat) ? good : 0.0f, most));
    // The gifts go on as a plain list, so their place, which follows kGiftOrder, is all that tells
    // one stat from another.
    return PartsFromGifts(horseID, gifts);
}

/// What a run of changes without luck adds to a chance.
float PityBonus(bool isChange, float increment, std::int64_t changes, int changesPerStep) {
    // Only whole steps count, as the division is between integers: 7 changes at 3 per step give 2
    // increments. A step of 0 turns the bonus off and is tested before the division.
    return isChange && changesPerStep != 0 ? increment * ToFloat(changes / changesPerStep) : 0;
}

// Goes into the divine and variant chances, but not into the top-quality one.
float RareBookBonus() {
    return GetAddPercentByBookTalent(AttributeType::XiangMaGoldQualityBase);
}

ScarPtr NewScar(const Static_Racecourse_t& course, ScarType type) {
    struct Columns {
        std::string_view weights, priceShares, injuries;
    };
    // The row is picked by the number of the ScarType, so the rows must stay in the order of the
    // enum.
    const std::array<Columns, 4> byType{{
        {course.SlightScarWeight, course.SlightScarValue, course.SlightInjuryValue},
        {course.SeriousScarWeight, course.SeriousScarValue, course.SeriousInjuryValue},
        {course.TalentWeight, course.TalentValue, {}},
        {course.RisePriceScarWeight, course.RisePriceScarValue, course.RisePriceInjuryValue},
    }};
    const Columns& columns = byType.at(static_cast<size_t>(type));
    // One drawn index picks both the price share and the injury, so a course's lists must run
    // parallel to its weights; at() throws if one is shorter than the pick.
    const auto pick = static_cast<size_t>(RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(columns.weights)));

    auto scar = std::make_shared<HorseScarInfo>();
    scar->scarType = type;
    scar->fallPrice = Utils::ParseList<float>(columns.priceShares).at(pick);
    // The talent row has no injury list to index, so its injury is set to 0 directly.
    scar->injury = type == ScarType::Talent ? 0 : Utils::ParseList<int>(columns.injuries).at(pick);
    return scar;
}

/// The first scars take the forced types, which are then drawn no more.
std::vector<ScarPtr> DrawScars(const Static_Racecourse_t& course, std::vector<int> weights,
                               const std::vector<ScarType>& forced) {
    auto allowance = Utils::ParseList<int>(course.SingleScarCount);
    std::vector<ScarPtr> scars;
    std::vector<std::string> usedIDs;
    while (std::ssize(scars) < course.MaxScarCount) {
        const bool isForced = scars.size() < forced.size();
        // Drawn even while a forced type is due, and then ignored.
        const auto drawn = static_cast<ScarType>(RandomHelper::RandomWeightsIndex(weights));
        const ScarType type = isForced ? forced[scars.size()] : drawn;
        // With an allowance of 2, the first mark leaves 1 and the type stays open; the second
        // leaves 0 and its weight becomes 0. A forced type closes after one mark whatever its
        // allowance.
        if (const auto index = static_cast<size_t>(type); --allowance.at(index) <= 0 || isForced)
            weights.at(index) = 0;
        ScarPtr scar = NewScar(course, type);
        scar->isFlip = RandomHelper::RandomRange(0, 2) == 0 ? 1 : -1;
        scar->scarID = Tables::HorseScar.GetRandomHorseScarID(usedIDs);
        // An empty ID ends the draw and drops the unfinished scar, so callers may get fewer marks
        // than MaxScarCount.
        if (scar->scarID.empty())
            break;
        usedIDs.push_back(scar->scarID);
        scars.push_back(std::move(scar));
    }
    return scars;
}

// Replaces the injuries that NewScar set, talent marks included, with equal shares of a fixed
// total. The remainder is dropped: 10 over 4 marks gives 2 each. With no marks the loop never
// reaches the division. guideHorse counts from 0, while the guide indices give the first horse 1.
void SpreadGuideInjury(const std::vector<ScarPtr>& scars, size_t guideHorse) {
    const int injury = Tables::Configs.GetIntArrayDataById("GuideHorseInjury").at(guideHorse);
    for (const ScarPtr& scar : scars)
        scar->injury = injury / static_cast<int>(scars.size());
}

} // namespace

float GetBestAptitudeFactor() {
    return ConfigFloat("RandomAttributeUpValue");
}

Sex GetRandomSex() {
    // The config's weights pair with this list by position, male first.
    return RandomHelper::RandomItemByWeights<Sex>({Sex::Male, Sex::Female},
                                                  Tables::Configs.GetIntArrayDataById("MaleFemaleWeight"));
}

AttributeMap GetXiangMaZiZhi(const std::string& horseID) {
    // No stat is favoured, yet DrawParts still gives an exotic horse good gifts throughout.
    return DrawParts(horseID, [](size_t) { return false; });
}

AttributeMap GetXiangMaHightQualityZiZhi(bool isHeighQuality, const std::string& horseID) {
    const auto oddOne = static_cast<size_t>(RandomHelper::RandomRange(0, static_cast<int>(kGiftOrder.size())));
    // The inequality flips the choice: with oddOne at 2, a favoured horse is good in 0, 1 and 3,
    // the others only in 2.
    return DrawParts(horseID, [&](size_t stat) { return (stat == oddOne) != isHeighQuality; });
}

AttributeMap GetXiangMaGuideZiZhi(const std::string& horseID, int guideIndex) {
    if (!Tables::Horse.GetSingleDataByID(horseID))
        return {};
    // Nothing is drawn for the tutorial, and an index other than kSecondGuide gets the first
    // horse's gifts.
    const char* gifts = guideIndex == kSecondGuide ? "SecondHorseAttributeAddition" : "FirstHorseAttributeAddition";
    return PartsFromGifts(horseID, Tables::Configs.GetFloatArrayDataById(gifts));
}

float GetXiangMaGoldQuality(const std::string& roomID, bool isChange) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(roomID);
    if (!course)
        return 0;
    // This counter is a single one for the player, so changes made in one room also count in
    // another.
    return course->GodBaseProbability + RareBookBonus() +
           PityBonus(isChange, course->GodIncrementalProbability, Player().mXiangMaChangeTimesByGold,
                     course->GodProbabilityRefresh);
}

float GetXiangMaYiZhongQuality(const std::string& roomID, bool isChange) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(roomID);
    if (!course)
        return 0;
    return course->VariantBaseProbability + RareBookBonus() +
           PityBonus(isChange, course->VariantIncrementalProbability, Player().mXiangMaChangeTimesByYi,
                     course->VariantProbabilityRefresh);
}

float GetXiangMaMaxHeightQuality(const std::string& roomID, bool isChange) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(roomID);
    if (!course)
        return 0;
    // This counter is kept by room, so changes made elsewhere add nothing here.
    return course->HighBaseProbability + PityBonus(isChange, course->HighIncrementalProbability,
                                                   Player().mXiangMaChangeTimesByMaxQuality.Get(roomID),
                                                   course->HighProbabilityRefresh);
}

std::vector<ScarPtr> CreatrHorseMarkInos(const std::string& houseID) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(houseID);
    return course ? DrawScars(*course, Utils::ParseList<int>(course->ScareWeight), {}) : std::vector<ScarPtr>{};
}

std::vector<ScarPtr> CreatrHorseMarkInosByFirstGuide(const std::string& houseID) {
    struct Mark {
        ScarType type;
        const char* id;
        int side;
    };
    static constexpr std::array<Mark, 4> kMarks{{{ScarType::Light, "4", 1},
                                                 {ScarType::UpPrice, "11", -1},
                                                 {ScarType::Severe, "1", -1},
                                                 {ScarType::Light, "34", -1}}};

    std::vector<ScarPtr> scars;
    if (const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(houseID)) {
        for (const Mark& mark : kMarks) {
            // The reference is good only until the next emplace_back, which may move the vector's
            // storage, so the scar is finished within this pass. Its price share is still drawn by
            // weight, unlike its ID and side.
            const ScarPtr& scar = scars.emplace_back(NewScar(*course, mark.type));
            scar->scarID = mark.id;
            scar->isFlip = mark.side;
        }
        SpreadGuideInjury(scars, 0);
    }
    return scars;
}

std::vector<ScarPtr> CreatrHorseMarkInosBySecondGuide(const std::string& houseID) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(houseID);
    if (!course)
        return {};
    auto weights = Utils::ParseList<int>(course->ScareWeight);
    // Closes the price-raising type before the draw. Talent and Severe then lead the list and
    // close too, leaving the other types for the remaining marks.
    weights.at(static_cast<size_t>(ScarType::UpPrice)) = 0;
    std::vector<ScarPtr> scars = DrawScars(*course, std::move(weights), {ScarType::Talent, ScarType::Severe});
    SpreadGuideInjury(scars, 1);
    return scars;
}

std::vector<TalentPtr> GetHorseTalentInfosByXiangMa(const HorsePtr& horseInfo, int guideIndex) {
    // A null horse becomes a null row, so the test below covers both a missing horse and an
    // unknown ID.
    const HorseRows rows(horseInfo ? Tables::Horse.GetSingleDataByID(horseInfo->ID) : nullptr);
    if (!rows)
        return {};
    const int quality = rows.horse->Quality;
    std::vector<TalentPtr> talents = BirthTalents(*rows.species);
    bool isGuideTalentDue = guideIndex == kSecondGuide;
    for (const auto& [id, scar] : horseInfo->scarInfos) {
        // A clickIndex above 0 means the mark was found; a talent mark that was missed yields
        // nothing.
        if (scar->scarType != ScarType::Talent || scar->clickIndex <= 0)
            continue;
        // The exchange clears the flag as it reads it, so only the first found talent mark gets
        // the configured talent. Later ones are drawn with the IDs gathered so far, the species'
        // own included.
        const TalentPtr talent = std::exchange(isGuideTalentDue, false)
                                     ? NewTalent(Tables::Configs.GetDataById("SecondHorseTalent"),
                                                 Tables::HorseQuery.GetHorseTalentLevelByQuality(quality))
                                     : DrawTalent(quality, TalentIDs(talents));
        if (talent && Tables::Talent.GetTalent(talent->talentID))
            talents.push_back(talent);
    }
    return talents;
}

} // namespace paddock::GameFunction
