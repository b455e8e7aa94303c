/*
 * Looks up and randomly draws horses, and reads the tables of qualities, levels and breeding
 * generations. The horse draws filter the rows with Where and hand the selection to RandomHelper;
 * the draw by kind also consults the species table through StaticDataInterface. Some lookups log
 * an unknown key and still return null, so callers have to test the result.
 */
#include "StaticData/HorseTables.h"

#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/Utils.h"

namespace paddock {
namespace {

constexpr int kReleasedByQuality = 1;
constexpr int kReleasedByUnstableBreeding = 3;
constexpr int kAnyKind = -1;

} // namespace

const Static_Horse_t* StaticHorse::GetSingleDataByID(std::string_view horseId) const {
    const Static_Horse_t* horse = Find(horseId);
    if (!horse)
        Log::Error("找不到马id{}", horseId);
    return horse;
}

StaticHorse::Selection StaticHorse::GetDataByReleaseMode(int releaseMode) const {
    return Where([&](const auto& horse) { return horse.ReleaseMode == releaseMode; });
}

// Since a lower number is a better quality, minQuality is the larger bound: 107 and 104 admit 104
// to 107. Horses named in specialHorseIDs skip both the quality and the release mode test, and one
// that qualifies both ways still counts once.
const Static_Horse_t* StaticHorse::GetRandomHorseID(int minQuality, int maxQuality,
                                                    const std::vector<std::string>& specialHorseIDs) const {
    return RandomHelper::RandomItem(Where([&](const auto& horse) {
        const bool inBand = maxQuality <= horse.Quality && horse.Quality <= minQuality;
        return (inBand && horse.ReleaseMode == kReleasedByQuality) || lists::Holds(specialHorseIDs, horse.Id);
    }));
}

const Static_Horse_t* StaticHorse::GetRandomHorseByInstablizeBreed() const {
    return RandomHelper::RandomItem(GetDataByReleaseMode(kReleasedByUnstableBreeding));
}

// A horse whose species is unknown can be drawn only when any kind is allowed.
const Static_Horse_t* StaticHorse::GetRandomHorseIDByKind(int horseKind) const {
    return RandomHelper::RandomItem(Where([&](const auto& horse) {
        const Static_HorseType_t* species = StaticDataInterface::HorseType.GetHorseData(horse.HorseType);
        return horseKind == kAnyKind || (species && species->Heterogeneous == horseKind);
    }));
}

const Static_Horse_t* StaticHorse::GetRandomHorseIDByHorseType(std::string_view horseType) const {
    return RandomHelper::RandomItem(Where([&](const auto& horse) { return horse.HorseType == horseType; }));
}

const Static_HorseQuery_t* StaticHorseQuery::GetHorseQuery(int quality) const {
    const Static_HorseQuery_t* row = Find(quality);
    if (!row)
        Log::Error("Static_HorseQuery_t找不到当前品质的最大等级：{}", quality);
    return row;
}

// The drawn index is counted up by one, so index 0 means talent level 1. An unknown quality is
// logged by GetHorseQuery and gives 1 without a draw.
int StaticHorseQuery::GetHorseTalentLevelByQuality(int quality) const {
    const Static_HorseQuery_t* row = GetHorseQuery(quality);
    return row ? RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(row->TalentLevelWeight)) + 1 : 1;
}

const Static_HorseLevel_t* StaticHorseLevel::GetHorseLevel(int level) const {
    const Static_HorseLevel_t* row = Find(level);
    if (!row)
        Log::Error("Static_HorseLevel_t找不到当前等级{}", level);
    return row;
}

// The last matching row wins, so the rows must stand by rising FlairInterval. With intervals 0,
// 100 and 250, an aptitude of 180 gives the row of 100; one below every interval keeps the first
// row.
const Static_HorseBreed_t* StaticHorseBreed::GetBreedByZiZhi(float zizhi) const {
    const Static_HorseBreed_t* reached = First();
    for (const Static_HorseBreed_t& generation : mDatas) {
        if (generation.FlairInterval <= zizhi)
            reached = &generation;
    }
    return reached;
}

// If the last generation is 10, then 12 gives row 10, while an id below 10 that has no row gives
// null.
const Static_HorseBreed_t* StaticHorseBreed::GetBreed(int id) const {
    if (const Static_HorseBreed_t* generation = Find(id))
        return generation;
    return Last() && Last()->Generation < id ? Last() : nullptr;
}

} // namespace paddock
