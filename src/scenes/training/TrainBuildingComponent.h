#pragma once

#include <vector>

#include "battle/objects/BattleBaseObjectData.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

/// One building of the training ground, with a look for each of its stages.
class TrainBuildingComponent final : public Component {
public:
    /// Shows one look and hides the rest. An index outside the list takes the nearest.
    void ShowLevelObject(int index);

    /// Its `BuildingType`.
    int mBuildingId = 1;
    Ref<Node> mRootObject;
    /// By stage, from the empty plot.
    std::vector<Ref<Node>> mBuildingLevelObject;

    DESCRIBE(TrainBuildingComponent, Component, mBuildingId, mRootObject, mBuildingLevelObject)
};

/// Marks a direct child of a building's look as something to sort by depth with the horses. Its pivot is its foot.
class SceneUnitConfig final : public CustomBehaviour {
public:
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsChangeHierarchyByY = true;

    DESCRIBE(SceneUnitConfig, CustomBehaviour, mBattleObjectHierarchyType, mIsChangeHierarchyByY)
};

} // namespace paddock
