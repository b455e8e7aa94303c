/*
 * Fills one course's card from its static row and passes taps on. Init stores the id and the
 * callback that the click handlers use later, then draws the pictures and price and switches
 * between an open and a locked half. Entering is left to the owner's callback, while the horse
 * list opens from here as a dialog.
 */
#include "ui/training/market/RaceCourseItem.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/player/Unlocks.h"
#include "ui/training/market/MarketLooks.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Pictures.h"
#include "widgets/Prices.h"

namespace paddock {

namespace {

constexpr Color kSilhouette = Color::Hex(0x2a1a10);

} // namespace

std::string RaceCourseItem::UnlockHint(const std::string& courseID) {
    return GameFunction::GetRacetrackUnlockTip(courseID);
}

void RaceCourseItem::Init(const std::string& courseID, EnterCallback onEnter) {
    mRaceCourseId = courseID;
    mEnterClickAfter_cB = std::move(onEnter);
    const Static_Racecourse_t* course = StaticDataInterface::RaceCourse.GetSingleDataByID(courseID);
    // The id and callback are already stored here, so a card whose course is not in the table
    // still answers clicks but keeps its old pictures.
    if (!course)
        return;

    using EngineHelper::UpdateSprite;
    UpdateSprite(mBgPath + std::to_string(course->MaxQuality), mRaceBgImg);
    UpdateSprite(mNamePath + courseID, mRaceCourseNameImg, true);
    ShowQualityBadge(mQualityImg, course->MaxQuality);
    ShowCourseScenery(mSceneryImg, courseID);
    ShowShortNumber(mGoldTxt, course->CostGold);

    // Exactly one of the two halves is shown, and only that half's horse icon is filled, with the
    // first breed in the course's list.
    const bool isOpen = GameFunction::IsUnLockRacetrackFunction(courseID);
    mShowObj->SetActive(isOpen);
    mHideObj->SetActive(!isOpen);
    (isOpen ? mHorseIconWidget : mHideHorseIconWidget)->InitHorseIcon(Split(course->HorseBreed, ';').at(0), 1, 1);
    if (!isOpen) {
        // The tint comes after the icon is filled and touches the locked icon alone, which turns
        // the horse into a dark outline.
        mHideHorseIconWidget->SetTint(kSilhouette);
        mUnLockTxt->SetText(UnlockHint(courseID));
    }
}

void RaceCourseItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mEnterClickAfter_cB)
        mEnterClickAfter_cB(mRaceCourseId);
}

void RaceCourseItem::RaceHorseMsgClick() {
    DialogManager::CreateDialog(Constant::HorseFramDialog, {{"racecourseId", mRaceCourseId}});
}

REGISTER_CLASS(RaceCourseItem)

} // namespace paddock
