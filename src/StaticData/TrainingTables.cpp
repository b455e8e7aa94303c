/*
 * Looks up building levels and stages, tells how far a building is from its next stage, and
 * chooses training events and horse actions. Levels and stages are found by a pair of columns,
 * since a building type repeats over many rows. The event draw depends on the player's unlocked
 * buildings as well as on the table.
 */
#include "StaticData/TrainingTables.h"

#include "StaticData/Lists.h"
#include "StaticData/PlayerProgress.h"
#include "engine/core/Log.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {
namespace {

// Stands in the Unlock column, whereas the -1 below is an argument of the caller.
constexpr int kNoBuilding = -1;
constexpr int kEitherKind = -1;

} // namespace

const Static_TrainingBuildingLevel_t* StaticTrainingBuildingLevel::GetBuild(int buildType, int buildLevel) const {
    return FirstWhere([&](const auto& row) { return row.Type == buildType && row.Level == buildLevel; });
}

bool StaticTrainingBuildingLevel::IsMaxLevel(int trainBuildType, int buildLevel) const {
    // With levels up to 10, level 9 is not the last and 10 is. A type without rows counts as being
    // at its maximum.
    return !FirstWhere([&](const auto& row) { return row.Type == trainBuildType && row.Level > buildLevel; });
}

bool StaticTrainingBuildingLevel::IsMaxStage(int trainBuildType, int stage) const {
    return !FirstWhere([&](const auto& row) { return row.Type == trainBuildType && row.Stage > stage; });
}

std::array<int, 2> StaticTrainingBuildingLevel::NextStageDistance(int trainBuildType, int buildLv, int stage) const {
    // The rows of a type must stand in rising order, since the count stops at the first row of a
    // later stage. If stage 1 has levels 1 to 5, level 3 gives {5, 2}.
    int levelsOfStage = 0;
    int levelsAhead = 0;
    for (const Static_TrainingBuildingLevel_t& row : mDatas) {
        if (row.Type != trainBuildType)
            continue;
        levelsOfStage += row.Stage == stage;
        levelsAhead += row.Level > buildLv;
        // This row, level 6 in the example, was just counted as ahead but belongs to the next
        // stage, hence the 1 taken off.
        if (row.Stage > stage)
            return {levelsOfStage, levelsAhead - 1};
    }
    // The last stage has no row after it, so nothing is taken off.
    return {levelsOfStage, levelsAhead};
}

const Static_TrainingBuildingStage_t* StaticTrainingBuildingStage::GetTrack(int buildType, int buildStage) const {
    return FirstWhere([&](const auto& row) { return row.Id == buildType && row.Stage == buildStage; });
}

const Static_TrainEvent_t* StaticTrainEvent::GetTrainEventByBuildId(int buildingType) const {
    // Only the first event tied to the building is found; -1 finds the first that needs none.
    return FirstWhere([&](const auto& event) { return event.Unlock == buildingType; });
}

const Static_TrainEvent_t* StaticTrainEvent::GetRandomTrainEvent(int eventKind,
                                                                 const std::vector<int>& notIncludeRewardTypes) const {
    const Selection events = Where([&](const auto& event) {
        // The test for no building comes first, so that PlayerProgress is not asked about building
        // -1.
        return (event.Unlock == kNoBuilding || PlayerProgress::Instance().IsUnLockBuilding(event.Unlock)) &&
               (eventKind == kEitherKind || eventKind == event.EventType) &&
               !lists::Holds(notIncludeRewardTypes, event.RewardType);
    });
    if (events.empty())
        return nullptr;
    // The weights are in the order of the events, so the drawn index fits both lists. The check
    // above keeps an empty list from being indexed.
    return events[RandomHelper::RandomWeightsIndex(lists::Column(events, &Static_TrainEvent_t::TriggerWeight))];
}

const Static_HorseAction_t* StaticHorseAction::GetHorseActionByID(std::string_view actionId) const {
    const Static_HorseAction_t* action = Find(actionId);
    if (!action)
        Log::Error("找不到马行为id{}", actionId);
    return action;
}

} // namespace paddock
