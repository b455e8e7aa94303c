/*
 * Pays a tapped bubble as a share of the current training income, with one table row giving
 * separate coefficients for the horse's experience and the player's gold.
 */
#include "model/training/Bubbles.h"

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "model/horses/Stable.h"
#include "model/internal/Numbers.h"
#include "model/player/Goods.h"
#include "model/training/Training.h"

namespace paddock {

void GameFunction::PayTrainBubble(std::int64_t horseUID) {
    constexpr int kBubbleRow = 1;
    const Static_TrainBubble_t* share = StaticDataInterface::TrainBubble.GetTrainBubble(kBubbleRow);
    // Without the row the tap pays nothing, neither experience nor gold.
    if (!share)
        return;
    if (horseUID != 0)
        ApiHelper::AddHorseExp(horseUID, GetTrainExpReward() * share->ExpRewardCoefficient);
    const float gold = rules::ToFloat(GetBuildingGoldReward()) * share->GoldRewardCoefficient;
    ApiHelper::UpdateProps(Constant::Gold_ID, rules::ToLong(gold), {}, false);
}

} // namespace paddock
