/*
 * Lookups and actions shared by the facilities screens, from a building's level and table row to
 * its texts, sprites and purchase. FacilityLevel asks the user model on each call, so FacilityRow
 * and ShowStageOnGround work from whatever level the model holds at that moment. BuyFacilityLevel
 * answers through callbacks, which leaves the redrawing to the screen that called it.
 */
#include "ui/training/facilities/FacilityDisplay.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "model/training/Training.h"
#include "scenes/training/CameraMoveCtr.h"
#include "scenes/training/TrainScene.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {

namespace {

constexpr std::string_view kBuildPath = "Dialog/Facilities/Res/";

} // namespace

int FacilityLevel(BuildingType type) {
    const auto record = UserModel::Instance().mTrainBuildInfos.Get(type);
    return record ? record->buildLevel : 0;
}

const Static_TrainingBuildingLevel_t* FacilityRow(BuildingType type, int levelsAhead) {
    // At level 3, a levelsAhead of 1 asks for the row of level 4; an unbuilt building asks for
    // level 0 by default.
    return StaticDataInterface::BuildingLevel.GetBuild(static_cast<int>(type), FacilityLevel(type) + levelsAhead);
}

std::string FacilityUnlockText(BuildingType type) {
    // The key is built from the enum's number, so renumbering BuildingType would point to another
    // unlock entry.
    const int level = GameFunction::GetUnLockFunctionLevel(fmt::format("Train_{}", static_cast<int>(type)));
    return UnlockLevelText(level);
}

void ShowFacilitySprite(Ref<Image> image, std::string_view name) {
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", kBuildPath, name), image);
}

void ShowFacilityLevel(const Static_TrainingBuildingLevel_t& row, const FacilityFields& fields) {
    ShowShortNumber(fields.exp, row.ExpIncome);
    ShowShortNumber(fields.gold, row.GoldIncome);
    // Without a stage row the incomes are still shown, but the name and picture keep what they
    // had.
    if (const auto* stage = StaticDataInterface::BuildingStage.GetTrack(row.Type, row.Stage)) {
        fields.name->SetText(stage->Name);
        ShowFacilitySprite(fields.picture, stage->Res);
    }
}

void BuyFacilityLevel(BuildingType type, std::string successTip, std::function<void()> bought,
                      std::function<void()> goldGained) {
    // The reply handler holds copies of the tip and callbacks, so it doesn't depend on this call's
    // arguments. Result codes other than the two below bring neither a tip nor a callback.
    ApiHelper::UpLevelTrain(type, [=](int code) {
        if (code == ResultCode::kGoldShort) {
            OfferGold(goldGained, {}, SendCameraHome);
        } else if (code == ResultCode::kDone) {
            DialogManager::ShowTip(successTip);
            bought();
        }
    });
}

void ShowStageOnGround(BuildingType type) {
    const auto ground = TrainScene::Instance();
    // Does nothing when there is no training scene or the level has no row.
    if (const auto* row = FacilityRow(type); ground && row)
        ground->ChangeBuildingLevel(row->Type, row->Stage);
}

void SendCameraHome() {
    if (const auto camera = CameraMoveCtr::OfMainCamera())
        camera->SetOrigonPos();
}

} // namespace paddock
