/*
 * Draws one cell of the stable's grid and reports taps on it. InitSlot comes first: it stores the
 * place and the callback, shows the root for its state, clears the marks and draws the horse if
 * there is one. The other Show methods and SetHorseMask then add to that stored place, and those
 * that need a horse return early without one. ClickEvent reports a horse at once, but an advert's
 * cell only after BuyStablePlace has added a place.
 */
#include "ui/hub/stable/StableHorseSlot.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "ui/hub/stable/StablePlace.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/Prices.h"

namespace paddock {

REGISTER_CLASS(StableHorseSlot)

void StableHorseSlot::InitSlot(StableHorseSlotInfo info, Callback callback) {
    mInfo = std::move(info);
    mCallback = std::move(callback);
    for (int state = 0; state < std::ssize(mStateRoots); ++state)
        mStateRoots[state]->SetActive(state == static_cast<int>(mInfo.status));
    // Cells are reused as the grid scrolls, so the marks of the previous place must be cleared
    // before new ones are set.
    for (const Ref<Node>& mark : {mMaskObj, mCheckObj, mSelectObj, mRedDotObj})
        mark->SetActive(false);
    const bool isShut = mInfo.status == StableHorseSlotStatue::Ads || mInfo.status == StableHorseSlotStatue::Lock;
    mLockBgImg->SetSprite(mLockBgSprites.at(isShut ? 1 : 0));
    if (mInfo.horseInfoPower)
        ShowHorse(mInfo.horseInfoPower->horseInfo);
}

void StableHorseSlot::ShowHorse(const MyHorsePtr& horse) {
    mHorseIcon->InitHorseIcon(horse);
    mLevelTxt->SetNumber(horse->level);
    ShowName();
    if (!HorseRowOf(horse->ID))
        return;
    ShowQualityBadge(mQualityImg, horse->ID);
    ShowQualityFrame(mFrameImg, horse->ID);
    ShowTiredness(horse->tiredValue);
    mStatusBadges.at(0)->SetActive(GameFunction::HorseIsOnShelf(horse->UID));
    mStatusBadges.at(1)->SetActive(GameFunction::HorseIsTraining(horse->UID));
    mStatusBadges.at(2)->SetActive(GameFunction::HorseIsBreeding(horse->UID));
    mRedDotObj->SetActive(horse->isNew);
    ShowRoadTags(mRoadTags, horse->ID);
}

void StableHorseSlot::ShowName() {
    if (mInfo.horseInfoPower)
        mNameTxt->SetText(HorseNameOf(*mInfo.horseInfoPower->horseInfo));
}

// Any tiredness above zero shows as at least 1%, since 0.2 is rounded up. The power text is
// centred for a rested horse and moves right for a tired one.
void StableHorseSlot::ShowTiredness(float tiredValue) {
    const bool isTired = tiredValue != 0;
    mTiredObj->SetActive(isTired);
    mTiredTxt->SetText(fmt::format("{}%", CeilToInt(tiredValue)));
    mPowerTxt->SetAlignment({{isTired ? 1.0f : 0.5f, 0.5f}});
}

void StableHorseSlot::ShowLock(int placesOnOffer) {
    // slotIndex counts from 0, hence the 1, and the advert's cell is not a place that a level
    // unlocks. With slotIndex 9, one advert and a slot count of 2, 9 + 1 - 1 - 2 asks for the
    // level of place 7.
    const int placeNumber = mInfo.slotIndex + 1 - placesOnOffer - UserModel::Instance().mMyHorseSlotCount;
    const int level = GameFunction::GetUnLockFunctionLevel(Constant::key_Stable_Slot_Count, placeNumber);
    mLockTxt->SetText(fmt::format("{}级马场解锁", level));
}

void StableHorseSlot::ShowHorseZiZhi(bool isAptitudeTab, StableMode mode) {
    if (!mInfo.horseInfoPower)
        return;
    const MyHorseInfoWithPower& entry = *mInfo.horseInfoPower;
    ShowShortNumber(mPowerTxt,
                    isAptitudeTab ? GameFunction::GetHorseAllZiZhiFigure(entry.horseInfo) : entry.PowerFor(mode));
    mPowerLabelImg->SetSprite(isAptitudeTab ? mAptitudeMark : mPowerMark);
}

void StableHorseSlot::SetHorseMask(const HorseChoice& choice) {
    if (!mInfo.horseInfoPower)
        return;
    mCheckObj->SetActive(choice.IsChosen(mInfo.horseInfoPower->horseInfo));
    // The mask only greys the cell: ClickEvent does not look at it, so a refused horse can still
    // be brought into focus.
    mMaskObj->SetActive(!choice.Refusal(mInfo.horseInfoPower->horseInfo).empty());
}

void StableHorseSlot::ShowFocus(const StableEntry& focused) {
    // This compares entries, not UIDs, so an entry made anew for the same horse does not match.
    // Without the first test, a null focus would equal the null entry of a free or locked place
    // and frame it.
    mSelectObj->SetActive(focused && focused == mInfo.horseInfoPower);
}

void StableHorseSlot::ClickEvent(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    // By the time it is called, this cell may stand for another place.
    const auto report = [callback = mCallback, info = mInfo] { callback(info); };
    if (name == "clickItem" && mInfo.status == StableHorseSlotStatue::Horse) {
        mRedDotObj->SetActive(false);
        ApiHelper::SetMyHorseIsOld(mInfo.horseInfoPower->horseInfo->UID);
        report();
    } else if (name == "SlotLockAds" && mInfo.status == StableHorseSlotStatue::Ads) {
        BuyStablePlace(report);
    } else if (name == "mood") {
        DialogManager::CreateDialog(Constant::HorseMoodMsgDialog);
    }
}

} // namespace paddock
