/*
 * Maps ladder scores to ranks, relying on rows that stand by rising RegionScore.
 */
#include "StaticData/LadderTable.h"

namespace paddock {

const Static_Rank_t* StaticRank::GetPvpRankLevel(int pvpScore) const {
    const std::vector<std::string> reached = GetPvpRankLevelIDs(pvpScore);
    return reached.empty() ? First() : Find(reached.back());
}

std::string StaticRank::GetPvpRankLevelID(int pvpScore) const {
    const Static_Rank_t* rank = GetPvpRankLevel(pvpScore);
    return rank ? rank->Id : std::string();
}

// Stops at the first rank out of reach: with scores 0, 100 and 250, a score of 180 gives the first
// two ids.
std::vector<std::string> StaticRank::GetPvpRankLevelIDs(int pvpScore) const {
    std::vector<std::string> ids;
    for (const Static_Rank_t& rank : mDatas) {
        if (rank.RegionScore > pvpScore)
            break;
        ids.push_back(rank.Id);
    }
    return ids;
}

// The next rank is the next row in memory, so the last row must be ruled out before stepping.
const Static_Rank_t* StaticRank::GetNextRankData(std::string_view id) const {
    const Static_Rank_t* rank = Find(id);
    return rank && rank != Last() ? rank + 1 : Last();
}

} // namespace paddock
