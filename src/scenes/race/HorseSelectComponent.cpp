/*
 * Turns a click into a new lane to look at, and keeps two marks in step with their flags.
 */
#include "scenes/race/HorseSelectComponent.h"

#include "engine/scene/Node.h"
#include "scenes/race/RaceManager.h"
#include "widgets/HorseIconWidget.h"

namespace paddock {

REGISTER_CLASS(HorseSelectComponent)

void HorseSelectComponent::OnClick() {
    // Stored first, so that the callback already sees the new lane.
    RaceManager::Instance().mCurLookHorse = mPos;
    if (mClickFunc)
        mClickFunc();
}

void HorseSelectComponent::SetSelect(bool isOn) {
    mIsSelect = isOn;
    mObjectSelect->SetActive(isOn);
}

void HorseSelectComponent::SetSure(bool isOn) {
    mIsSure = isOn;
    mObjectSure->SetActive(isOn);
}

} // namespace paddock
