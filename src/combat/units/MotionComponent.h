#pragma once

#include "combat/units/UnitComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace paddock {
class NavMeshAgent;
}

namespace paddock::inline Velmo::Combat {

class ExecutionEntity;

/// Moves a unit: directly through its view, or by its view's navigation agent; it keeps the one move in progress.
class MotionComponent final : public UnitComponent {
public:
    /// The view's agent, asked for once and kept while it lives; null without one.
    NavMeshAgent* mNavMeshAgent();
    bool IsEnableNav() { return mNavMeshAgent() != nullptr; }

    /// Ends any move in progress, with a warning, and records this one.
    bool ApplyMove(ExecutionEntity* execution);
    void UnApplyMove() { mCurMoveExecution = nullptr; }
    /// Ends the move in progress and stops the agent.
    void StopMove();
    /// Only once an agent has been fetched; it fetches none.
    void SetNavStop(bool isStop);
    /// True without an agent; else when it stands still with nothing left to go.
    bool IsNavFinished();
    void Move(Vec3 offset);
    void MovePosition(Vec3 position);
    void SetObstacleAvoidanceEnable(bool isEnable);

    ExecutionEntity* mCurMoveExecution = nullptr;
    bool mIsMoveLocked = false;

private:
    Ref<NavMeshAgent> mAgent;
};

} // namespace paddock::inline Velmo::Combat
