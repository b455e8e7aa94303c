/*
 * Passes the rules' wishes to the training ground: speed goes to the manager, which needs no
 * scene, while the other two calls do nothing when there is no TrainScene.
 */
#include "app/Hooks.h"
#include "battle/BattleManager.h"
#include "scenes/training/TrainScene.h"

namespace paddock {

void Hooks::SetTrainAccelerated(bool accelerated) {
    BattleManager& manager = BattleManager::Instance();
    accelerated ? manager.TrainAccelerate() : manager.StopTrainAccelerate();
}

void Hooks::RepairTrainScene() {
    if (const auto ground = TrainScene::Instance())
        ground->RepairTrainScene();
}

void Hooks::ChangeBuilding() {
    if (const auto ground = TrainScene::Instance())
        ground->ChangeBuilding();
}

} // namespace paddock
