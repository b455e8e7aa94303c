/*
 * Turns table rows into answers for the rules: horse and species pairs, base stats, open courses,
 * rare breeds and random draws within configured bounds. Rows that are missing make a HorseRows
 * false, and RareBreeds relies on that to skip them, while GenerationOf goes through Require and
 * throws.
 */
#include "model/internal/Tables.h"

#include "framework/helpers/RandomHelper.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"

namespace paddock::rules {

HorseRows::HorseRows(const std::string& horseID) : HorseRows(Tables::Horse.GetSingleDataByID(horseID)) {}

// Both constructors meet here. A null row leaves the species null too, so the pair tests false.
HorseRows::HorseRows(const Static_Horse_t* row)
    : horse(row), species(row ? Tables::HorseType.GetHorseData(row->HorseType) : nullptr) {}

bool HorseRows::IsExotic() const {
    return species &&
           (species->Heterogeneous == SpeciesKind::kVariant || species->Heterogeneous == SpeciesKind::kDivine);
}

int BaseAptitude(const Static_HorseType_t& species, AttributeType stat) {
    switch (stat) {
    case AttributeType::Speed:
        return species.AttributeSpeed;
    case AttributeType::Accelerate:
        return species.AttributeAccelerate;
    case AttributeType::Endurance:
        return species.AttributeEndurance;
    case AttributeType::Dexterous:
        return species.AttributeDexterous;
    default:
        return 0;
    }
}

const Static_HorseBreed_t& GenerationOf(const HorsePtr& horse) {
    return Require(Tables::HorseBreed.GetBreedByZiZhi(GameFunction::GetHorseAllZiZhi(horse)), "breeding generation");
}

std::vector<const Static_Racecourse_t*> OpenCourses() {
    std::vector<const Static_Racecourse_t*> open;
    for (const Static_Racecourse_t& course : Tables::RaceCourse.GetRows()) {
        // The table's order matters: with the second of four courses locked, only the first is
        // returned, even if the third is open.
        if (!GameFunction::IsUnLockRacetrackFunction(course.ID))
            break;
        open.push_back(&course);
    }
    return open;
}

std::vector<HorseRows> RareBreeds(const Static_Racecourse_t& course) {
    std::vector<HorseRows> breeds;
    for (const std::string& id : Utils::ParseList<std::string>(course.HorseBreed))
        if (const HorseRows rows(id); rows)
            breeds.push_back(rows);
    return breeds;
}

bool Chance(float probability) {
    // The draw does not exceed 1, so a probability of 1 succeeds each time.
    return RandomHelper::RandomRange(0.0f, 1.0f) <= probability;
}

int DrawBetween(const std::vector<int>& bounds) {
    // A list of fewer than two numbers throws from at(). Bounds of 3 and 7 draw 3 to 6.
    return RandomHelper::RandomRange(bounds.at(0), bounds.at(1));
}

float DrawInConfigRange(const char* id) {
    const std::vector<float> bounds = Tables::Configs.GetFloatArrayDataById(id);
    return RandomHelper::RandomRange(bounds.at(0), bounds.at(1));
}

} // namespace paddock::rules
