#pragma once

#include "battle/training/BuildingExecution.h"

namespace paddock {

/// The parameter that tells a visit to the wheel its lane, 1 or 2.
inline constexpr char kPowerLaneParameter[] = "BuildingPowerType";

/// A lap and a half of the circle. A horse that is tapped out of its thoughts at the entrance gallops two more.
class BattleBuildingCircleExecution final : public BuildingExecution {
public:
    BattleBuildingCircleExecution() : BuildingExecution(BuildingType::Circle, START_ENTER_CIRCLE) {}

    void Init() override;

private:
    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool wasTapped) override;

    void StartThinking();
    void StartDoingCircle();
    void StartFastDoingCircle();
    void StartExitCircle();
    void StartReturnRoad();
    void FinishBuildingCircle();

    bool mIsWillThink = false;
};

/// A slalom, in the middle of which the horse may get dizzy, and then one jump.
class BattleBuildingObstacleExecution final : public BuildingExecution {
public:
    BattleBuildingObstacleExecution() : BuildingExecution(BuildingType::Obstacle, START_ENTER_OBSTACLE) {}

private:
    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool) override { ContinueObstacle(); }

    void StartMoveObstacle();
    void StartMoveStunPoint();
    void StartStuning();
    void ContinueObstacle();
    void StartJumpObstacle();
    void StartReturnRoadObstacle();
};

/// A slow climb, perhaps a rest at the top, and the way down.
class BattleBuildingSlopeExecution final : public BuildingExecution {
public:
    BattleBuildingSlopeExecution() : BuildingExecution(BuildingType::Slope, START_ENTER_SLOPE) {}

private:
    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool) override { StartMoveSlopeDown(); }

    void StartMoveSlopeUp();
    void StartThinking();
    void StartMoveSlopeDown();
    void StartReturnRoadSlope();
};

/// The horse pulls the wheel, which may need mending first, to where the next horse will pick it up.
class BattleBuildingPowerExecution final : public BuildingExecution {
public:
    BattleBuildingPowerExecution() : BuildingExecution(BuildingType::Power, START_ENTER_POWER) {}

    void Init() override;

private:
    struct Lane {
        Ref<Node> start;
        Ref<Node> exit;
        Ref<Node> wheel;
        Ref<Node> otherWheel;
    };

    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool) override { StartDoingPower(); }

    void StartRepairing();
    void StartDoingPower();
    void FinishBuildingPower();
    Lane CurrentLane() const;

    int mCurBuildingPowerType = 1;
};

/// Five seconds at a trough. It raises no bubble and gives no experience.
class RestaurantExecution : public BuildingExecution {
protected:
    struct States {
        BaseBuildingState start;
        BaseBuildingState entering;
        BaseBuildingState dining;
        BaseBuildingState returning;
    };

    RestaurantExecution(BuildingType building, Ref<Node> trough, Ref<Node> road, States states)
        : BuildingExecution(building, states.start),
          mTrough(std::move(trough)),
          mRoad(std::move(road)),
          mStates(states) {}

private:
    void Begin() override;
    void Tick(float time) override;

    Ref<Node> mTrough;
    Ref<Node> mRoad;
    States mStates;
    float mMealTimer = 0;
};

/// A drink at the water trough.
class BattleBuildingRestaurantDrinkExecution final : public RestaurantExecution {
public:
    BattleBuildingRestaurantDrinkExecution();
};

/// A meal at the hay rack.
class BattleBuildingRestaurantEatExecution final : public RestaurantExecution {
public:
    BattleBuildingRestaurantEatExecution();
};

} // namespace paddock
