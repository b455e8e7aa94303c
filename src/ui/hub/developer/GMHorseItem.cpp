/*
 * Turns a horse table ID into a cell with a newly created horse, and hands that same horse to the
 * callback at each tap.
 */
#include "ui/hub/developer/GMHorseItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "model/developer/DeveloperTools.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Pictures.h"

namespace paddock {

REGISTER_CLASS(GMHorseItem)

void GMHorseItem::InitItem(const std::string& horseID, Callback callback) {
    const Static_Horse_t* row = StaticDataInterface::Horse.GetSingleDataByID(horseID);
    HorsePtr horse = GameFunction::CreateDeveloperHorse(horseID);
    if (!row || !horse)
        return;
    mName->SetText(row->Name);
    ShowQualityBadge(mQuality, horseID);
    mHorseIconWidget->InitHorseIcon(horse);
    mHorseInfo = std::move(horse);
    mCallBack = std::move(callback);
}

void GMHorseItem::Click() {
    AudioManager::PlayDefaultClickSound();
    // A cell that InitItem never managed to fill has neither callback nor horse, so a tap only
    // makes the sound.
    if (mCallBack && mHorseInfo)
        mCallBack(mHorseInfo);
}

} // namespace paddock
