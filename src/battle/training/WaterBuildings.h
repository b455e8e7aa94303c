#pragma once

#include <optional>

#include "battle/training/BuildingExecution.h"

namespace paddock {

/// A soak in the hot spring. A monkey may bar the way in, or the horse may want a toy once it is there.
class BattleBuildingPoolExecution final : public BuildingExecution {
public:
    BattleBuildingPoolExecution() : BuildingExecution(BuildingType::Pool) {}

    void Init() override;

private:
    void Begin() override;
    void Tick(float time) override;
    Reaction StartReaction() override;
    void OnAnswer() override;
    void AfterBubble(bool wasTapped) override;

    void StartJumpPool();
    void StartSwimToPool();
    void StartDoingPool() { mPoolTimer = 0; }
    void StartExitPool();

    bool mIsWillToy = false;
    bool mIsWillMonkey = false;
    /// Empty except during the soak.
    std::optional<float> mPoolTimer;
};

/// A length of the swimming pool, before which the horse may stop to talk to the fish.
class BattleBuildingSwimExecution final : public BuildingExecution {
public:
    BattleBuildingSwimExecution() : BuildingExecution(BuildingType::Swim) {}

private:
    void Begin() override;
    Reaction StartReaction() override;
    void AfterBubble(bool wasTapped) override;

    void StartSwimming();
    void StartTalking();
    void StartMoveSwim();
};

} // namespace paddock
