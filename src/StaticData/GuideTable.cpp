/*
 * Answers questions about tutorial groups by scanning the rows, since the table is keyed by
 * GuideID and not by group.
 */
#include "StaticData/GuideTable.h"

namespace paddock {

const Static_Guide_t* StaticGuide::GetGuideData(int guideID, int guideIndex) const {
    return FirstWhere([&](const auto& step) { return step.ID == guideID && step.Index == guideIndex; });
}

StaticGuide::Selection StaticGuide::GetGuideGroup(int guideID) const {
    return Where([&](const auto& step) { return step.ID == guideID; });
}

// Also true for a group that has no steps, as nothing later is found.
bool StaticGuide::IsFinishGuide(int guideID, int guideIndex) const {
    return !FirstWhere([&](const auto& step) { return step.ID == guideID && step.Index > guideIndex; });
}

// Groups 3, 1 and 2 give 1; an empty table gives 999.
int StaticGuide::GetStartGuideGroupID() const {
    constexpr int kNoGroup = 999;
    int group = kNoGroup;
    for (const Static_Guide_t& step : mDatas)
        group = std::min(group, step.ID);
    return group;
}

} // namespace paddock
