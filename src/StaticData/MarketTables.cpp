/*
 * Looks up and draws rows of the venue and mark tables by means of the filters that the table
 * templates provide. Row pointers lead into the tables' own storage, so they last until that table
 * is loaded again; the string lists are copies.
 */
#include "StaticData/MarketTables.h"

#include "StaticData/Lists.h"
#include "engine/core/Log.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

const Static_Racecourse_t* StaticRacecourse::GetSingleDataByID(std::string_view id) const {
    const Static_Racecourse_t* course = Find(id);
    // The log entry does not replace the result: the caller still receives null.
    if (!course)
        Log::Error("找不到马场id:{}", id);
    return course;
}

const Static_Racecourse_t* StaticRacecourse::GetRandomData() const {
    return RandomHelper::RandomItem(All());
}

// Returns the cells unparsed, one for each remaining venue; an unknown id leaves none out.
std::vector<std::string> StaticRacecourse::GetExclusiveHorse(std::string_view racesourseID) const {
    const Selection others = Where([&](const auto& course) { return course.ID != racesourseID; });
    return lists::Column(others, &Static_Racecourse_t::HorseBreed);
}

const Static_HorseScar_t* StaticHorseScar::GetDataByMod(std::string_view maskId) const {
    const Static_HorseScar_t* scar = FirstWhere([&](const auto& row) { return row.Mod == maskId; });
    if (!scar)
        Log::Error("no find mask ID is{}", maskId);
    return scar;
}

std::vector<std::string> StaticHorseScar::GetAllScar() const {
    std::vector<std::string> bones;
    for (const Static_HorseScar_t& scar : mDatas) {
        if (!lists::Holds(bones, scar.Mod))
            bones.push_back(scar.Mod);
    }
    return bones;
}

// Goes by location group, not by id: with marks a and b in group 1 and c in group 2, passing a
// leaves only c. Ids without a row block nothing.
std::string StaticHorseScar::GetRandomHorseScarID(const std::vector<std::string>& notIncludeIDs) const {
    const Selection given = Where([&](const auto& scar) { return lists::Holds(notIncludeIDs, scar.ID); });
    const std::vector<int> taken = lists::Column(given, &Static_HorseScar_t::LocationGroup);
    const Selection elsewhere = Where([&](const auto& scar) { return !lists::Holds(taken, scar.LocationGroup); });
    return RandomHelper::RandomItem(lists::Column(elsewhere, &Static_HorseScar_t::ID));
}

} // namespace paddock
