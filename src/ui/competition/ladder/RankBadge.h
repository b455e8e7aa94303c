#pragma once

#include <string>
#include <string_view>

#include "engine/scene/NodeRef.h"
#include "model/player/Goods.h"

namespace paddock {

class Image;
struct Static_Rank_t;

/// A rank's tier (7 the lowest, 1 the highest) and its step within the tier, both read from its two-digit id.
int TierOf(std::string_view rankID);
int StepOf(std::string_view rankID);

/// The pictures of a rank: the tier's sign, the tier's name and the step.
std::string RankSignSprite(int tier);
std::string RankNameSprite(int tier);
std::string RankStepSprite(int step);

/// Draws a rank's badge; any of the three images may be left out.
void ShowRankBadge(const Static_Rank_t& rank, const Ref<Image>& sign, const Ref<Image>& name, const Ref<Image>& step);

/// The rank of the player's score.
const Static_Rank_t& PlayerRank();

/// The reward that reaching a rank gives once.
GoodsList RankReward(const Static_Rank_t& rank);

/// "距离本赛季结束 " and what is left, which waits for the world's time before it gives a number.
std::string SeasonLine();

} // namespace paddock
