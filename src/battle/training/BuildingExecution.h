#pragma once

#include <functional>
#include <vector>

#include "battle/training/TrainingExecution.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Node;

/// A horse's visit to one building, from the road back to the road. It is a chain of moves, each of which names the
/// step that follows it.
class BuildingExecution : public TrainingExecution {
public:
    using Step = std::function<void()>;

    void Init() override;

    BuildingType Building() const { return mBuilding; }

protected:
    explicit BuildingExecution(BuildingType building) : mBuilding(building) {}

    /// Whether this visit's one draw falls within a percentage, as the bubble setting scales it.
    bool RollsWithin(float percent) const { return BubbleCoefficient() * percent >= static_cast<float>(mRoll); }
    bool RollsBubble() const { return RollsWithin(kBubblePercent); }

    void WalkTo(const Ref<Node>& anchor, Step then);
    void JumpTo(const Ref<Node>& anchor, Step then);
    void SwimTo(const Ref<Node>& anchor, Step then);
    void MoveThrough(const std::vector<Ref<Node>>& waypoints, const std::vector<int>& indices, Step then);

    void SetPace(float moveSpeed, float animSpeed = 1);
    void ResetPace();

    /// Frees the horse and the building, after the experience effect unless it was only a meal.
    void FinishBuilding(bool isTraining = true);

private:
    void Follow(std::function<void()>& callback, Step then);

    BuildingType mBuilding;
    /// From 1 to 99.
    int mRoll = 0;
};

} // namespace paddock
