/*
 * Finds the next advert milestone, draws lottery prizes and names the lottery's own file.
 */
#include "StaticData/RewardTables.h"

#include "framework/helpers/RandomHelper.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

// Relies on ascending rows: with milestones 5, 10 and 20, a count of 5 gives 10 and a count of 20
// gives 0.
int StaticAdsCountReward::GetAdsCount(int count) const {
    const Static_AdsCountReward_t* next = FirstWhere([&](const auto& milestone) { return milestone.Count > count; });
    return next ? next->Count : 0;
}

const Static_LuckDraw_t* StaticLuckDraw::GetRandomData() const {
    return RandomHelper::RandomItem(All());
}

// Bypasses FindCSV, and with it the choice of the test group's folder.
TableSource StaticLuckDraw::ReadResource() const {
    return {"CSV/LuckDraw.csv", ResourceManager::LoadResourceEditText("CSV/LuckDraw.csv")};
}

} // namespace paddock
