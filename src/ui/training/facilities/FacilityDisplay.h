#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Image;
class Text;
struct Static_TrainingBuildingLevel_t;

/// The player's level of a building; 0 until it is built.
int FacilityLevel(BuildingType type);

/// The table's row for the player's level, or for so many levels above it. Null when there is none.
const Static_TrainingBuildingLevel_t* FacilityRow(BuildingType type, int levelsAhead = 0);

/// The line that names the account level which unlocks a building.
std::string FacilityUnlockText(BuildingType type);

/// Shows one of the facilities' own sprites.
void ShowFacilitySprite(Ref<Image> image, std::string_view name);

/// Where a screen describes one level of a building.
struct FacilityFields {
    Ref<Image> picture;
    Ref<Text> name;
    Ref<Text> exp;
    Ref<Text> gold;
};

void ShowFacilityLevel(const Static_TrainingBuildingLevel_t& row, const FacilityFields& fields);

/// Buys a building's next level, and tells the player so with `successTip`. A shortage brings the offer of gold, and
/// `goldGained` runs if that is taken.
void BuyFacilityLevel(BuildingType type, std::string successTip, std::function<void()> bought,
                      std::function<void()> goldGained);

/// Makes the training ground show the stage that a building has reached.
void ShowStageOnGround(BuildingType type);

void SendCameraHome();

} // namespace paddock
