#include "StaticData/RewardTables.h"

#include "framework/helpers/RandomHelper.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/CSVReader.h"

namespace paddock {

int StaticAdsCountReward::GetAdsCount(int count) const {
    const Static_AdsCountReward_t* next = FirstWhere([&](const auto& milestone) { return milestone.Count > count; });
    return next ? next->Count : 0;
}

const Static_LuckDraw_t* StaticLuckDraw::GetRandomData() const {
    return RandomHelper::RandomItem(All());
}

CSVReader StaticLuckDraw::OpenResource() const {
    CSVReader reader;
    reader.LoadCSVFile(ResourceManager::LoadResourceEditText("CSV/LuckDraw.csv"));
    return reader;
}

} // namespace paddock
