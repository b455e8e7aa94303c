#pragma once

#include "model/horses/HorseInfo.h"

#include <array>
#include <cstdint>

namespace paddock {

enum class BuildingType : int {
    None,
    Swim,
    Pool,
    Slope,
    Obstacle,
    Circle,
    Power,
    RestaurantDrink,
    RestaurantEat,
    TrainPerson,
    BreederPerson,
};
DESCRIBE_ENUM(BuildingType, None, Swim, Pool, Slope, Obstacle, Circle, Power, RestaurantDrink, RestaurantEat,
              TrainPerson, BreederPerson)

inline constexpr std::array kBuildingTypes{
    BuildingType::Swim,        BuildingType::Pool,         BuildingType::Slope,           BuildingType::Obstacle,
    BuildingType::Circle,      BuildingType::Power,        BuildingType::RestaurantDrink, BuildingType::RestaurantEat,
    BuildingType::TrainPerson, BuildingType::BreederPerson};

/// A horse in the current training run.
struct TrainHorseInfo {
    std::int64_t horseUID = 0;
    std::int64_t interactiveTimes = 0;

    DESCRIBE(TrainHorseInfo, void, horseUID, interactiveTimes)
};

/// One building of the training ground.
struct TrainBuildInfo {
    BuildingType buildType = BuildingType::None;
    /// 0 until it is built.
    int buildLevel = 0;

    DESCRIBE(TrainBuildInfo, void, buildType, buildLevel)
};

/// The values of a training event's `rewardType`.
namespace TrainReward {
inline constexpr int kGold = 1;
inline constexpr int kExp = 2;
inline constexpr int kAptitude = 3;
inline constexpr int kAddTalent = 4;
inline constexpr int kBookCoins = 5;
inline constexpr int kRaiseTalent = 6;
inline constexpr int kRemoveTalent = 7;
} // namespace TrainReward

/// Something that happens during training and waits for the player's choice, even past the end of the run.
struct TrainEventInfo {
    /// The `horseUID` of an event that concerns the whole ground.
    static constexpr std::int64_t kWholeGround = -1;

    std::int64_t eventUID = 0;
    std::int64_t horseUID = 0;
    /// Its row in the event table.
    int eventID = 0;
    int rewardType = 0;
    float selectRewardCount = 0;
    float cancleRewardCount = 0;
    /// The talent on offer, or null.
    TalentPtr talentInfo;
    /// The seconds of training after which it becomes active.
    float triggerTime = 0;
    bool isActive = false;
    /// 1 once active.
    int showIndex = 0;
    /// 0 when its screen is to open by itself, 1 when not.
    int showModel = 0;

    DESCRIBE(TrainEventInfo, void, eventUID, horseUID, eventID, rewardType, selectRewardCount, cancleRewardCount,
             talentInfo, triggerTime, isActive, showIndex, showModel)
};

} // namespace paddock
