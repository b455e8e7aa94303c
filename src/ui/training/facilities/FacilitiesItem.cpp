/*
 * Draws one building's tab and hands a tap on to the callback stored by Init. RefreshUI picks one
 * of three states from the unlock check and the building's level, and ShowProgress fills the bar
 * of a built one. SetLightObj runs the highlight: a tap lights the tab from within, but apart from
 * Init nothing here turns it off again, so the owner has to. Init must come before a tap, because
 * ButtonClick calls the stored callback without testing it.
 */
#include "ui/training/facilities/FacilitiesItem.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "model/player/Unlocks.h"
#include "ui/training/facilities/FacilityDisplay.h"

namespace paddock {

REGISTER_CLASS(FacilitiesItem)

namespace {

constexpr float kLightSeconds = 0.1f;

} // namespace

void FacilitiesItem::Init(BuildingType type, std::function<void(BuildingType)> clickCallback) {
    mCurBuildType = type;
    mClickCallback = std::move(clickCallback);
    GetNode().SetName(fmt::format("Building{}", static_cast<int>(type)));
    RefreshUI();
    Hide();
}

void FacilitiesItem::RefreshUI() {
    const bool isUnlocked = GameFunction::IsUnLockBuilding(mCurBuildType);
    // The three states exclude each other: a locked building doesn't count as built even if it has
    // a level.
    const bool isBuilt = isUnlocked && FacilityLevel(mCurBuildType) > 0;
    const bool canBuild = isUnlocked && !isBuilt;
    mLockBuildingObj->SetActive(!isUnlocked);
    mBuildingObj->SetActive(canBuild);
    mBuildingLightObj->SetActive(canBuild);
    mAfterBuildingObj->SetActive(isBuilt);

    if (isBuilt) {
        mLvTxt->SetNumber(FacilityLevel(mCurBuildType));
        ShowProgress();
    } else if (canBuild) {
        const int caption = GameFunction::GetIsCanZhaoMuOrCanBuilding(mCurBuildType);
        ShowFacilitySprite(mBuildingImg, fmt::format("txt_kejianzao_light{}", caption));
    } else {
        mUnlockTxt->SetText(FacilityUnlockText(mCurBuildType));
    }
}

void FacilitiesItem::ShowProgress() {
    const auto* row = FacilityRow(mCurBuildType);
    if (!row) {
        Log::Error("在表中不能找到类型为：{}", EnumName(mCurBuildType));
        return;
    }
    const auto& table = StaticDataInterface::BuildingLevel;
    // The last stage has no next one to measure against, so the bar is simply full.
    if (table.IsMaxStage(row->Type, row->Stage)) {
        mExpFillImg->SetFillAmount(1);
        return;
    }
    const auto [levels, left] = table.NextStageDistance(row->Type, row->Level, row->Stage);
    // With 5 levels between the stages and 2 left, the bar shows (5 - 2) / 5 = 0.6. The casts keep
    // the fraction.
    mExpFillImg->SetFillAmount(static_cast<float>(levels - left) / static_cast<float>(levels));
}

void FacilitiesItem::SetLightObj(bool show, bool first) {
    ShowFacilitySprite(mBuildImg,
                       fmt::format("sheshi_icon_{}{}", static_cast<int>(mCurBuildType), show ? "_light" : ""));
    // Stops a fade still under way, so that two tweens don't pull at the light's scale.
    mLightTween.Kill();
    if (first) {
        mLightObj->SetActive(show);
        mLightObj->SetScale(1);
        return;
    }
    // Growing needs an active node that starts from nothing; shrinking starts from the present
    // scale, and the node is switched off only on completion.
    if (show) {
        mLightObj->SetActive(true);
        mLightObj->SetScale(0);
    }
    mLightTween = TweenScale(*mLightObj, show ? 1.0f : 0.0f, kLightSeconds)
                      .SetEase(Ease::Linear)
                      .OnComplete([light = mLightObj, show] { light->SetActive(show); });
}

void FacilitiesItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // An active light marks the chosen tab, so tapping it again doesn't repeat the callback.
    if (mLightObj->IsActive())
        return;
    SetLightObj(true, false);
    mClickCallback(mCurBuildType);
}

} // namespace paddock
