#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A rank of the points ladder: its scoring, its opponents and its reward.
struct Static_Rank_t {
    std::string Id;
    std::string Name;
    /// The lowest score of the rank.
    int RegionScore = 0;
    int BaseScore = 0;
    std::string AdditionalScore;
    std::string EnemyPower;
    float DistanceMultiple = 0;
    std::string SpecialWeights;
    std::string TalentNumSection;
    std::string TalentStarWeight;
    std::string RewardType;
    std::string RewardId;
    std::string RewardNum;
    std::string Des;

    COLUMNS(Static_Rank_t, Id, Name, RegionScore, BaseScore, AdditionalScore, EnemyPower, DistanceMultiple,
            SpecialWeights, TalentNumSection, TalentStarWeight, RewardType, RewardId, RewardNum, Des)
};

/// The ranks of the ladder, by rising score.
class StaticRank final : public MapTable<Static_Rank_t, &Static_Rank_t::Id> {
public:
    StaticRank() : MapTable("Rank") {}

    const Static_Rank_t* GetPvpRankLevel(std::string_view id) const { return Find(id); }
    /// The highest rank that the score reaches, else the lowest.
    const Static_Rank_t* GetPvpRankLevel(int pvpScore) const;
    std::string GetPvpRankLevelID(int pvpScore) const;
    /// Every rank that the score reaches.
    std::vector<std::string> GetPvpRankLevelIDs(int pvpScore) const;
    /// The last rank for the last one and for an unknown id.
    const Static_Rank_t* GetNextRankData(std::string_view id) const;
    const Rows& Data() const { return mDatas; }
};

} // namespace paddock
