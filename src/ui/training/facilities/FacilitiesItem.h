#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "framework/CustomBehaviour.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Image;
class Text;

/// A building's tab on the facilities page: locked, ready to be built, or with its level and its way through the stage.
class FacilitiesItem final : public CustomBehaviour {
public:
    void Init(BuildingType type, std::function<void(BuildingType)> clickCallback);
    void RefreshUI();

    /// Switches the light of the chosen tab; at once when `first`.
    void SetLightObj(bool show, bool first);
    void Hide() { SetLightObj(false, true); }

private:
    void ButtonClick();
    void ShowProgress();

    Ref<Node> mAfterBuildingObj;
    Ref<Node> mBuildingObj;
    Ref<Node> mLockBuildingObj;
    Ref<Image> mBuildingImg;
    Ref<Node> mBuildingLightObj;
    Ref<Text> mUnlockTxt;
    Ref<Text> mLvTxt;
    Ref<Image> mExpFillImg;
    Ref<Image> mBuildImg;
    Ref<Node> mLightObj;

    BuildingType mCurBuildType = BuildingType::None;
    std::function<void(BuildingType)> mClickCallback;
    Tween mLightTween;

    DESCRIBE(FacilitiesItem, CustomBehaviour, mAfterBuildingObj, mBuildingObj, mLockBuildingObj, mBuildingImg,
             mBuildingLightObj, mUnlockTxt, mLvTxt, mExpFillImg, mBuildImg, mLightObj, ButtonClick)
};

} // namespace paddock
