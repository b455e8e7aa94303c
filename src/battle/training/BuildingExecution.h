#pragma once

#include <functional>
#include <vector>

#include "battle/training/BaseBuildingState.h"
#include "battle/training/TrainingExecution.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Node;

/// A horse's visit to one building, from the road back to the road. It is a chain of moves, each of which names the
/// state that the visit is in meanwhile and the step that follows.
class BuildingExecution : public TrainingExecution {
public:
    using Step = std::function<void()>;

    void Init() override;
    void ClickBubble() override;

    BuildingType Building() const { return mBuilding; }
    BaseBuildingState State() const { return mBaseBuildingState; }

protected:
    using enum BaseBuildingState;

    BuildingExecution(BuildingType building, BaseBuildingState start)
        : mBaseBuildingState(start), mBuilding(building) {}

    /// Whether this visit's one draw falls within a percentage, as the bubble setting scales it.
    bool RollsWithin(float percent) const { return BubbleCoefficient() * percent >= static_cast<float>(mRoll); }
    bool RollsBubble() const { return RollsWithin(kBubblePercent); }
    void WaitUnderBubble(HorseStatusType status, BaseBuildingState waiting, BaseBuildingState tapped);

    void WalkTo(BaseBuildingState state, const Ref<Node>& anchor, Step then);
    void JumpTo(BaseBuildingState state, const Ref<Node>& anchor, Step then);
    void SwimTo(BaseBuildingState state, const Ref<Node>& anchor, Step then);
    void MoveThrough(BaseBuildingState state, const std::vector<Ref<Node>>& waypoints, const std::vector<int>& indices,
                     Step then);

    void SetPace(float moveSpeed, float animSpeed = 1);
    void ResetPace();

    /// Frees the horse and the building, after the experience effect unless it was only a meal.
    void FinishBuilding(bool isTraining = true);

    BaseBuildingState mBaseBuildingState;

private:
    void Await(BaseBuildingState state, std::function<void()>& callback, Step then);

    BuildingType mBuilding;
    BaseBuildingState mTappedState = NONE;
    /// From 1 to 99.
    int mRoll = 0;
};

} // namespace paddock
