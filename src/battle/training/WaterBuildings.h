#pragma once

#include "battle/training/BuildingExecution.h"

namespace paddock {

/// A soak in the hot spring. A monkey may bar the way in, or the horse may want a toy once it is there.
class BattleBuildingPoolExecution final : public BuildingExecution {
public:
    BattleBuildingPoolExecution() : BuildingExecution(BuildingType::Pool, START_ENTER_POOL) {}

    void Init() override;

private:
    void Begin() override;
    void Tick(float time) override;
    Reaction StartReaction() override;
    void OnAnswer() override;
    void AfterBubble(bool wasTapped) override;

    void StartMonkeying();
    void StartJumpPool();
    void StartSwimToPool();
    void StartToying();
    void StartDoingPool() { mBaseBuildingState = WAIT_DOING_POOL; }
    void StartExitPool();
    void StartAshorePool();
    void StartReturnRoadPool();

    bool mIsWillToy = false;
    bool mIsWillMonkey = false;
    float mPoolTimer = 0;
};

/// A length of the swimming pool, before which the horse may stop to talk to the fish.
class BattleBuildingSwimExecution final : public BuildingExecution {
public:
    BattleBuildingSwimExecution() : BuildingExecution(BuildingType::Swim, START_ENTER_SWIM) {}

private:
    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool wasTapped) override;

    void EnterWater();
    void StartMoveToTalk();
    void StartTalking();
    void StartMoveSwim();
    void StartReturnRoadSwim();
};

} // namespace paddock
