#pragma once

#include "engine/core/Describe.h"
#include "model/training/TrainInfo.h"

namespace paddock {

/// What a red dot watches.
enum class RedType : int {
    None,
    SignIn,
    DailyTask,
    MainTask,
    OnHookReward,
    SingleBuild,
    AllBuild,
    SellHorse,
    BreedHorse,
    Stable,
    RaceTrack,
    BookTalent,
    SampleReward,
    SevenDayTask,
    Race,
    DailyOnlineRewards,
    OnlineRewards,
    Lottery,
};
DESCRIBE_ENUM(RedType, None, SignIn, DailyTask, MainTask, OnHookReward, SingleBuild, AllBuild, SellHorse, BreedHorse,
              Stable, RaceTrack, BookTalent, SampleReward, SevenDayTask, Race, DailyOnlineRewards, OnlineRewards,
              Lottery)

/// Whether something of that kind waits to be claimed or done. Only `SingleBuild` asks about a building.
bool IsSomethingWaiting(RedType type, BuildingType building = BuildingType::None);

} // namespace paddock
