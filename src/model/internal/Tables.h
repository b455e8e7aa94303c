#pragma once

#include "StaticData/StaticDataInterface.h"
#include "framework/helpers/Utils.h"
#include "model/horses/HorseInfo.h"

#include <stdexcept>
#include <string>

/// Short ways into the tables, for the model's own sources.
namespace paddock::rules {

using Tables = StaticDataInterface;

inline int ConfigInt(const char* id) {
    return Tables::Configs.GetIntDataById(id);
}

inline std::int64_t ConfigLong(const char* id) {
    return Tables::Configs.GetLongDataById(id);
}

inline float ConfigFloat(const char* id) {
    return Tables::Configs.GetFloatDataById(id);
}

/// For a row or record that sound tables guarantee: its absence throws to the nearest guard.
template <class Pointer>
auto& Require(const Pointer& pointer, const char* what) {
    if (!pointer)
        throw std::runtime_error(std::string("missing ") + what);
    return *pointer;
}

/// A horse's own row and that of its species; false when either is missing.
struct HorseRows {
    explicit HorseRows(const std::string& horseID);
    explicit HorseRows(const Static_Horse_t* row);

    explicit operator bool() const { return horse != nullptr && species != nullptr; }
    /// Variant and divine horses take their quality from the player's progress, not from their row.
    bool IsExotic() const;

    const Static_Horse_t* horse = nullptr;
    const Static_HorseType_t* species = nullptr;
};

int BaseAptitude(const Static_HorseType_t& species, AttributeType stat);

/// The breeding generation that the horse's total aptitude has reached.
const Static_HorseBreed_t& GenerationOf(const HorsePtr& horse);

/// The market's courses up to the first that is still locked.
std::vector<const Static_Racecourse_t*> OpenCourses();
std::vector<HorseRows> RareBreeds(const Static_Racecourse_t& course);

bool Chance(float probability);
/// From the first of a pair up to, but not including, the second.
int DrawBetween(const std::vector<int>& bounds);
/// Between the two numbers of a configured pair, both included.
float DrawInConfigRange(const char* id);

} // namespace paddock::rules
