/*
 * Builds a task's reward list from three lists in its table row, matched by position.
 */
#include "widgets/TaskRewards.h"

#include "StaticData/TaskTables.h"
#include "framework/helpers/Utils.h"

namespace paddock {

GoodsList RewardsOfTask(const Static_Task_t& task) {
    const auto types = Utils::ParseList<int>(task.GoodsType);
    const auto ids = Utils::ParseList<std::string>(task.RewardIDs);
    const auto counts = Utils::ParseList<std::int64_t>(task.RewardCount);
    GoodsList rewards;
    // The shorter of IDs and counts sets the length: three IDs with two counts give two rewards.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
        const GoodsType type = i < types.size() ? static_cast<GoodsType>(types[i]) : GoodsType::Props;
        // A reward without goods info is skipped, so positions in the result may not match the
        // row's.
        if (const auto reward = GameFunction::GetGoodsInfo(type, ids[i], counts[i]))
            rewards.push_back(*reward);
    }
    return rewards;
}

} // namespace paddock
