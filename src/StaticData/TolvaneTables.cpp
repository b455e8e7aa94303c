/*
 * Draws the random parts of a Tolvane duel, namely stat builds, line-ups, maps and paces, from
 * their tables. Builds, line-ups and paces come back as pointers to rows that the table owns,
 * which must not be used after DeInit; maps come back as ids.
 */
#include "StaticData/TolvaneTables.h"

#include "StaticData/Lists.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {
namespace {

// These must match the values in the table's Winner column.
constexpr int kWinner = 1;
constexpr int kLoser = 2;

} // namespace

const Static_TolvaneAttributeFlair_t* StaticTolvaneAttributeFlair::GetRandomTolvaneAttribute() const {
    return RandomHelper::RandomItem(All());
}

const Static_TolvaneHorseFlair_t* StaticTolvaneHorseFlair::GetRandomHorseFlair() const {
    return RandomHelper::RandomItem(All());
}

int StaticTolvaneMap::GetRandomMap() const {
    return RandomHelper::RandomItem(lists::Column(All(), &Static_TolvaneMap_t::ID));
}

// An id that is not in the table excludes nothing, so all maps come back.
std::vector<int> StaticTolvaneMap::GetTolvaneMapOther(int id) const {
    return lists::Column(Where([&](const auto& map) { return map.ID != id; }), &Static_TolvaneMap_t::ID);
}

StaticTolvaneVsSpeed::Selection StaticTolvaneVsSpeed::GetWinVSSpeeds() const {
    return Where([](const auto& pace) { return pace.Winner == kWinner; });
}

StaticTolvaneVsSpeed::Selection StaticTolvaneVsSpeed::GetLoseVSSpeeds() const {
    return Where([](const auto& pace) { return pace.Winner == kLoser; });
}

// Draws from one side only; a row whose Winner is neither 1 nor 2 is in neither pool.
const Static_TolvaneVSSpeed_t* StaticTolvaneVsSpeed::GetRandomByWin(bool isWin) const {
    return RandomHelper::RandomItem(isWin ? GetWinVSSpeeds() : GetLoseVSSpeeds());
}

} // namespace paddock
