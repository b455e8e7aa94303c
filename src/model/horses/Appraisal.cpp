/*
 * Works out what a horse is worth and how good it counts as. Prices start from the horse's table
 * row and grow with its talents and level, while a sale goes by the price already stored on the
 * owned horse. Grades and purchase verdicts share one method: a ratio is measured against a
 * configured list of steps, and the step it reaches becomes the result.
 */
#include "model/horses/Appraisal.h"

#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"

namespace paddock::GameFunction {

using namespace rules;

namespace {

constexpr int kBestVerdict = 4;
/// From this step of the purchase gears on, the buyer paid too much.
constexpr int kFirstLosingGear = 3;

/// The last step of a configured list that the ratio reaches; -1 when it reaches none.
int StepReached(const char* configID, float ratio) {
    // The steps must ascend, because the search runs from the last one down and stops at the first
    // that is reached: with steps 0.5, 1 and 2, a ratio of 1.3 gives 1.
    const std::vector<float> steps = Tables::Configs.GetFloatArrayDataById(configID);
    int step = static_cast<int>(steps.size()) - 1;
    // Written as a negated >= so that a NaN ratio, as from 0 / 0, reaches no step and ends at -1.
    while (step >= 0 && !(ratio >= steps[static_cast<size_t>(step)]))
        --step;
    return step;
}

int GradeOf(float ratio) {
    // Shifts the index so that grades start at 1: no step reached is -1 and gives 1, the first
    // step gives 2.
    return StepReached("AttributeLevelSection", ratio) + 2;
}

} // namespace

std::int64_t GetHorseRealPrice(const HorsePtr& horse) {
    const Static_Horse_t* row = horse ? Tables::Horse.GetSingleDataByID(horse->ID) : nullptr;
    if (!row)
        return 0;
    const float talentFactor = 1 + ConfigFloat("TalentCountPriceCoefficient") * ToFloat(horse->talentInfos.size()) +
                               ConfigFloat("TalentLevelPriceCoefficient") * ToFloat(SumOfTalentLevels(*horse));
    // The level factor is 1 at level 1, so such a horse without talents costs exactly its row's
    // price.
    return ToLong(ToFloat(row->Price) * talentFactor * GetLevelPriceFactor(horse->level));
}

float GetLevelPriceFactor(int level) {
    return 1 + ConfigFloat("HorseLevelPriceCoefficient") * ToFloat(level - 1);
}

std::int64_t GetSellHorsePrice(std::int64_t myHourseUID, bool isQuick) {
    constexpr float kQuickSaleFactor = 1.5f;
    const MyHorsePtr horse = Player().FindHorse(myHourseUID);
    if (!horse)
        return 0;
    return isQuick ? ToLong(ToFloat(horse->price) * kQuickSaleFactor) : horse->price;
}

int GetHorseQuality(const std::string& horseID) {
    const HorseRows rows(horseID);
    if (!rows)
        return kLowestQuality;
    return rows.species->Heterogeneous == SpeciesKind::kVariant ? static_cast<int>(QualityType::Q11)
                                                                : rows.horse->Quality;
}

int GetHorseAttributeQuality(float baseValue, float realValue) {
    return GradeOf(realValue / baseValue);
}

int GetIndexHorse(const HorsePtr& horse) {
    float standard = 0;
    for (const AttributeType stat : kHorseStats)
        standard += GetHorseZiZhi(horse, stat, true);
    // The same as the horse's total over its standard total: 440 against 400 gives 0.1 + 1 = 1.1.
    // Without a horse both are 0, and the NaN falls to grade 1.
    return GradeOf((GetHorseAllZiZhi(horse) - standard) / standard + 1);
}

std::pair<int, int> GetBuyHorseIsLoseMoney(std::int64_t buyPrice, std::int64_t shopPrice, int talentCount) {
    // Each talent lowers the ratio, so a talented horse may cost more before the purchase counts
    // as a loss.
    const float ratio =
        ToFloat(buyPrice) / ToFloat(shopPrice) - ConfigFloat("TalentSettlementGearReduce") * ToFloat(talentCount);
    // A ratio below the first step is taken as gear 0, the best bargain. Gear 0 gives {0, 4}, gear
    // 2 gives {0, 2} and gear 3 gives {1, 1}.
    const int gear = std::clamp(StepReached("BuyHorseSettlementGear", ratio), 0, kBestVerdict);
    return {gear >= kFirstLosingGear ? 1 : 0, kBestVerdict - gear};
}

} // namespace paddock::GameFunction
