#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/training/TrainingGround.h"
#include "framework/SingleInstance.h"

namespace paddock {

class BattleEffectObjectUnit;
class BattleHorseObjectData;
class TrainBuildingComponent;
struct MyHorseInfo;

/// The farm, which is the game's home scene. It shows the buildings as the player has built them, brings horses on,
/// advances them, and opens a run's result when it is due. It must start before the hub that lies over it.
class TrainScene final : public TrainingGround, public SingleInstance<TrainScene> {
public:
    using HorseTask = Task<std::shared_ptr<BattleHorseObjectUnit>>;

    HorseTask AddHorseUnit(std::int64_t uid, std::shared_ptr<TrainHorseInfo> info, int num) override;
    /// A horse that only strolls.
    HorseTask AddHorseUnit(std::int64_t uid, std::shared_ptr<MyHorseInfo> info);
    HorseTask AddHorseUnitByData(std::shared_ptr<BattleHorseObjectData> data);

    /// Wraps a decoration so that it is sorted by depth with the horses. The caller places and adds it.
    static std::shared_ptr<BattleEffectObjectUnit> CreateSceneUnit(Node& decoration);

    void ChangeBuildingLevel(int buildingType, int stage);
    /// Shows every building as the player's records and new account level have it.
    void ChangeBuilding();
    void RepairTrainScene();

    /// Buttons for trying the ground out, most of which act on the manager's steered horse.
    void OnClick(std::string_view name);

    void StartGuideEvent(std::string_view guideID);
    void EndGuideEvent(std::string_view guideID);

private:
    void Wake() override { BecomeInstance(); }
    void Start() override;
    void FrameTick() override;

    void InitBattle();
    void InitSceneObject();
    void AddDecorations(const Node& levelObject);
    void ShowBuildings(int ornamentOffset);
    void ShowPowerWheel();
    void ShowRepairState();
    HorseTask AddOwnedHorse(std::int64_t uid, bool isSaunter);

    void BattleUpdate(float time);
    void UpdateDrawnLine();
    void ShowTrainResultWhenDue();
    void FocusGuideHorse(float height);

    /// What the repair brings into view. It must include the buildings.
    std::vector<Ref<Node>> mSceneObjectList;
    std::vector<Ref<TrainBuildingComponent>> mTrainBuildingComponentList;
    /// The ruin, and its two variants: for a repair at account level 2, and for one at any other.
    Ref<Node> mBadObject;
    Ref<Node> mBadRepairLevelObject2;
    Ref<Node> mBadRepairLevelObject3;
    Ref<Node> mGuideFoucsSprite;

    /// The drawn line gains a point when the pointer has moved this far, squared, from `previousPosition`.
    int sqrMinPixelMove = 0;
    /// The band along the top of the screen, over the hub's top bar, in which a press steers nothing.
    float mTopBarHeight = 0;
    Vec2 previousPosition{};
    bool canDraw = false;

    DESCRIBE(TrainScene, TrainingGround, mSceneObjectList, mTrainBuildingComponentList, mBadObject,
             mBadRepairLevelObject2, mBadRepairLevelObject3, mGuideFoucsSprite, sqrMinPixelMove, mTopBarHeight, OnClick,
             StartGuideEvent, EndGuideEvent)
};

} // namespace paddock
