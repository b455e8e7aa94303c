/*
 * Declares the buildings page, whose state is little more than the chosen building and the map
 * from building to tab. Tab taps and finished purchases change the choice through the two public
 * methods, and the private views redraw the scene objects from it.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialogs/BaseDialog.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class Animator;
class FacilitiesItem;
class Image;
class Text;
struct Static_TrainingBuildingLevel_t;

/// The hub's page on which buildings are built and levelled. It covers only the lower part of the screen, and the
/// camera shows the chosen building above it.
class FacilitiesDialog final : public BaseDialog {
public:
    void RefreshChooseFacility(BuildingType type);

    /// Shows and announces a building's new level.
    void RefreshAll(BuildingType type);

private:
    void Start() override;
    void ButtonClick(std::string_view name);

    void InitTabs();
    void ShowLockedView();
    void ShowBuildView(const Static_TrainingBuildingLevel_t& row);
    void ShowBuiltView(const Static_TrainingBuildingLevel_t& row);
    void ShowEventText(Text& text) const;

    void BuyLevel(std::string successTip);
    void PlayLight();
    void SlideOut();

    Ref<Text> mBuildingUnLockTxt2;
    Ref<Text> mBuildingUnLockTxt1;
    Ref<Node> mAfterBuildingObj;
    Ref<Node> mCommonObj;
    Ref<Node> mBuildingObj;
    Ref<Image> mBuidingBtnImg;
    Ref<Text> mBuildingGetEventTxt;
    Ref<Node> mLockBuildingObj;
    Ref<Text> mLockBuildingGetEventTxt;
    // The page's tabs in order. InitTabs takes them from the front, one for each building of the
    // player.
    std::vector<Ref<FacilitiesItem>> mfacilitiesItems;
    Ref<Image> mBuildImg;
    Ref<Text> mLvTxt;
    Ref<Text> mExpProfit;
    Ref<Text> mGoldProfit;
    // Shared by the locked, unbuilt and built views.
    Ref<Text> mUpNeedGoldTxt;
    Ref<Node> mUpLvObject;
    Ref<Node> mUpAdvanceObj;
    Ref<Node> mRemainTxtObj;
    Ref<Node> mLightObj;
    Ref<Animator> mLightAnimator;
    Ref<Node> mRoot;
    Ref<Text> mNameTxt;
    Ref<Text> mExpTxt;
    Ref<Text> mGoldTxt;

    // The page's resting height, read in Start before it is moved; both slides count from it.
    float mRootPy = 0;
    // None only until the first choice, when there is no earlier tab to hide.
    BuildingType mCurChooseBuildType = BuildingType::None;
    // Holds just the tabs in use. Lookups go through at, so a building without a tab throws.
    std::map<BuildingType, Ref<FacilitiesItem>> mTempList;

    DESCRIBE(FacilitiesDialog, BaseDialog, mBuildingUnLockTxt2, mBuildingUnLockTxt1, mAfterBuildingObj, mCommonObj,
             mBuildingObj, mBuidingBtnImg, mBuildingGetEventTxt, mLockBuildingObj, mLockBuildingGetEventTxt,
             mfacilitiesItems, mBuildImg, mLvTxt, mExpProfit, mGoldProfit, mUpNeedGoldTxt, mUpLvObject, mUpAdvanceObj,
             mRemainTxtObj, mLightObj, mLightAnimator, mRoot, mNameTxt, mExpTxt, mGoldTxt, ButtonClick)
};

} // namespace paddock
