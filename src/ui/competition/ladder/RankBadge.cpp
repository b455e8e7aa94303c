/*
 * Turns rank ids into tiers, steps and sprite paths, and gives the ladder's dialogs their shared
 * badge, rank, reward and season text. The id is the one source for a badge: TierOf and StepOf
 * split it, and ShowRankBadge builds the paths from the parts.
 */
#include "ui/competition/ladder/RankBadge.h"

#include <charconv>

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/ladder/Ladder.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

constexpr int kStepsPerTier = 10;

// Without leading digits, or on overflow, from_chars leaves number untouched, so the result is 0
// and both tier and step become 0.
int IdNumber(std::string_view rankID) {
    int number = 0;
    std::from_chars(rankID.data(), rankID.data() + rankID.size(), number);
    return number;
}

} // namespace

// The tens are the tier and the units the step: "42" gives 42 / 10 = 4 here and 42 % 10 = 2 in
// StepOf.
int TierOf(std::string_view rankID) {
    return IdNumber(rankID) / kStepsPerTier;
}

int StepOf(std::string_view rankID) {
    return IdNumber(rankID) % kStepsPerTier;
}

std::string RankSignSprite(int tier) {
    return fmt::format("Dialog/Pvp/PvpSign/icon_pvp_duanwei{}.png", tier);
}

std::string RankNameSprite(int tier) {
    return fmt::format("Dialog/Pvp/PvpDuanWei/txt_pvp_duanwei{}.png", tier);
}

std::string RankStepSprite(int step) {
    return fmt::format("Dialog/Pvp/PvpFenDuan/txt_pvp_fenduan{}.png", step);
}

void ShowRankBadge(const Static_Rank_t& rank, const Ref<Image>& sign, const Ref<Image>& name, const Ref<Image>& step) {
    if (sign)
        EngineHelper::UpdateSprite(RankSignSprite(TierOf(rank.Id)), sign, true);
    if (name)
        EngineHelper::UpdateSprite(RankNameSprite(TierOf(rank.Id)), name, true);
    if (step)
        EngineHelper::UpdateSprite(RankStepSprite(StepOf(rank.Id)), step, true);
}

// Looked up afresh from the current score on each call, so a caller that needs the earlier rank
// must keep it before the score changes.
const Static_Rank_t& PlayerRank() {
    // The table is checked at start-up to have rows, and a score below the first is given the first.
    return *StaticDataInterface::PvpRank.GetPvpRankLevel(UserModel::Instance().mPvpScore);
}

GoodsList RankReward(const Static_Rank_t& rank) {
    return GameFunction::GetGoodsInfos(rank.RewardType, rank.RewardId, rank.RewardNum);
}

std::string SeasonLine() {
    return "距离本赛季结束 " + GameFunction::GetTimeLeftText(GameFunction::GetPvpSeasonTimeLeft());
}

} // namespace paddock
