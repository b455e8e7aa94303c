/*
 * Works out what training pays. Gold and experience both start from the income columns of the
 * buildings' current level rows, summed by SumOfBuildings. Gold then takes one of two raises: the
 * account level's when no horses are given, or the summed percents of the horses that are.
 */
#include <cmath>

#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/Unlocks.h"
#include "model/training/Training.h"

namespace paddock::GameFunction {

using namespace rules;

namespace {

using BuildingRow = Static_TrainingBuildingLevel_t;

// A building with no record yet counts as level 1, so it already earns.
const BuildingRow* CurrentRow(BuildingType type) {
    const auto building = Player().mTrainBuildInfos.Get(type);
    return Tables::BuildingLevel.GetBuild(static_cast<int>(type), building ? building->buildLevel : 1);
}

std::int64_t SumOfBuildings(std::int64_t BuildingRow::* income) {
    std::int64_t sum = 0;
    for (const BuildingType type : kBuildingTypes)
        if (const BuildingRow* row = CurrentRow(type))
            sum += row->*income;
    return sum;
}

} // namespace

std::int64_t GetBuildGold() {
    return SumOfBuildings(&BuildingRow::GoldIncome);
}

std::int64_t GetBuildingGoldReward(const HorseUIDs& myHorseUIDs) {
    if (!myHorseUIDs.empty())
        return GetBuildGold();
    // Only an empty list gets the account level's raise: with Gold 1.5, GoldUpValue 50 and
    // buildings earning 200, the result is 1.5 * 200 + 50 = 350.
    const Static_MainLevel_t& level = Require(Tables::MainLevel.GetMainLevel(Player().mAccountLevel), "account level");
    return ToLong(level.Gold * ToFloat(GetBuildGold()) + ToFloat(level.GoldUpValue));
}

float GetTrainExpReward() {
    return ToFloat(SumOfBuildings(&BuildingRow::ExpIncome));
}

float GetTrainHorseExp(const TrainHorseInfo& trainHorse) {
    // Each interaction adds the same share of the base: 100 experience, a coefficient of 0.1 and 3
    // interactions give 130.
    const float exp = GetTrainExpReward();
    return exp + ConfigFloat("TrainExpCoefficient") * (exp * ToFloat(trainHorse.interactiveTimes));
}

float GetTrainHorseExp(const TrainHorseInfo& trainHorse, int multiple) {
    return GetTrainHorseExp(trainHorse) * ToFloat(multiple);
}

std::int64_t GetTrainGoldReward(const HorseUIDs& uids) {
    // In whole numbers, so that the gold paid is the building's income raised by exactly the percent shown.
    return Times(GetBuildingGoldReward(uids), 100 + GetTrainHorseGoldPercent(uids)) / 100;
}

int GetTrainHorseGoldPercent(const HorseUIDs& uids) {
    int sum = 0;
    for (const std::int64_t uid : uids)
        sum += GetTrainOneHorseGoldPercent(uid);
    return sum;
}

int GetTrainOneHorseGoldPercent(std::int64_t uid) {
    const MyHorsePtr horse = Player().FindHorse(uid);
    if (!horse)
        return 0;
    const Static_HorseBreed_t& generation = GenerationOf(horse);
    // Aptitude above FlairInterval raises the bonus and aptitude below it lowers it. A bonus of
    // 0.1, aptitude 250, interval 200 and coefficient 1000 give 0.15, so 15 percent. Rounding per
    // horse keeps the total equal to the sum of the single percents.
    const float share = generation.TrainingGoldBonus + (GetHorseAllZiZhi(horse) - generation.FlairInterval) /
                                                           ConfigFloat("BreedRaceTrainingGoldBonusCoefficient");
    return ToInt(std::round(100 * share));
}

float GetBuildGoldPercent() {
    float sum = 0;
    for (const auto& [type, building] : Player().mTrainBuildInfos) {
        // Level 0 and locked buildings are skipped here, although CurrentRow could still find a
        // row for them.
        const BuildingRow* row = building->buildLevel > 0 && IsUnLockBuilding(type) ? CurrentRow(type) : nullptr;
        if (const auto* stage = row ? Tables::BuildingStage.GetTrack(row->Type, row->Stage) : nullptr)
            sum += stage->TrainIncomeAddition;
    }
    return sum;
}

float GetAutioClickTrainBehavior() {
    return GetAddPercentByBookTalent(AttributeType::AutioClickTrainBehaviorBase);
}

} // namespace paddock::GameFunction
