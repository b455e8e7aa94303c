#pragma once

#include "framework/CustomBehaviour.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Animator;

/// Marks a building's new level on the training ground: a hammer goes round it, and a flourish follows.
class UpBuildingItem final : public CustomBehaviour {
public:
    /// The round alone, with no flourish.
    void DoPlayAnim();

private:
    void Start() override;
    void MessageCallbackHandler(const Value& message);

    Task<> Celebrate();
    Task<> GoRound(Ref<Animator> worker);

    Ref<Animator> mSkeletonG;
    /// Its children are the places that the round visits.
    Ref<Node> mSkeTranParent;
    /// The hammer, with the state "up".
    Ref<Animator> mSkeletonAnimation1;
    /// The flourish, with the state "animation".
    Ref<Animator> mSkeletonAnimation2;
    BuildingType buildingType = BuildingType::None;

    DESCRIBE(UpBuildingItem, CustomBehaviour, mSkeletonG, mSkeTranParent, mSkeletonAnimation1, mSkeletonAnimation2,
             buildingType, DoPlayAnim)
};

} // namespace paddock
