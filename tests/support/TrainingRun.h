#pragma once

#include <vector>

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "model/training/Training.h"
#include "support/TestFarm.h"

namespace paddock {

/// Brings every building of the training ground to a level, on an account that has repaired it. Call it before
/// entering the farm.
inline void BuildWholeGround(int buildLevel) {
    TestFarm::SetAccountLevel(2);
    for (const auto& building : TestFarm::Player().mTrainBuildInfos.Values())
        building->buildLevel = buildLevel;
}

/// Starts a run of so many seconds, with no events, for new horses that differ in kind, mane and tail.
inline HorseUIDs StartTrainingRun(int horses, float seconds) {
    HorseUIDs uids;
    for (int i = 0; i < horses; ++i) {
        const MyHorsePtr horse = TestFarm::GiveHorse(std::to_string(1001 + 3 * i));
        horse->hairIndex = horse->tailIndex = i + 2;
        uids.push_back(horse->UID);
    }
    UserModel& player = TestFarm::Player();
    player.StartTrainHorse(uids, false);
    player.mTrainEventInfos = {};
    player.mTrainDownTime = seconds;
    BattleManager::Instance().StartTrain();
    return uids;
}

/// The horses that are on the ground.
inline std::vector<BattleHorseObjectData*> TrainingHorses() {
    std::vector<BattleHorseObjectData*> horses;
    for (const auto& view : BattleManager::Instance().mBattleHorseObjectUnitList) {
        if (view->mObj)
            horses.push_back(view->mBattleHorseObjectData.get());
    }
    return horses;
}

} // namespace paddock
