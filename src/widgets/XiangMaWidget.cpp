/*
 * Runs a front and a back XiangMaCtrl as one horse. Each init prepares both facings with the same
 * horse and ends by showing the front; afterwards ShowHorse switches between them. mShowsSpots
 * remembers what the init asked for, so that later switches refresh the spots accordingly.
 */
#include "widgets/XiangMaWidget.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

std::string XiangMaWidget::TemplateOf(std::string_view horseID) {
    const Static_HorseType_t* species = SpeciesOf(horseID);
    return species ? "Dialog/HorseUIItem/" + species->Mod + ".xml" : std::string();
}

Task<> XiangMaWidget::InitHorse(HorsePtr horse, bool showSpots, SpotCallback onTap) {
    co_await InitChooseHorse(horse, showSpots, onTap);
    ShowHorse(true);
}

Task<> XiangMaWidget::InitIdleHorse(HorsePtr horse, bool showSpots) {
    // Stored before the first wait, because ShowHorse may be called while the facings are still
    // being built.
    mShowsSpots = showSpots;
    co_await mFontHorseCtrl->InitIdleHorse(horse, showSpots);
    co_await mBackHorseCtrl->InitIdleHorse(horse, showSpots);
    ShowHorse(true);
}

Task<> XiangMaWidget::InitChooseHorse(HorsePtr horse, bool showSpots, SpotCallback onTap) {
    mShowsSpots = showSpots;
    co_await mFontHorseCtrl->InitHorse(horse, showSpots, onTap);
    co_await mBackHorseCtrl->InitHorse(horse, showSpots, onTap);
    // Only visibility changes here, so a spot tapped on the front while the back was being built
    // stays selected. InitHorse goes through ShowHorse instead and clears it.
    ShowFacing(true);
}

Task<> XiangMaWidget::InitMaintain(HorsePtr horse, SpotPlaceCallback onTap) {
    mShowsSpots = true;
    // The front is started without waiting, so both facings build side by side; Finished then
    // makes sure that neither is half built when ShowHorse runs.
    const Routine front = Run(mFontHorseCtrl->InitMaintain(horse, onTap));
    co_await mBackHorseCtrl->InitMaintain(horse, onTap);
    co_await Finished(front);
    ShowHorse(true);
}

void XiangMaWidget::ShowHorse(bool front) {
    mFontHorseCtrl->UpdateMask(mShowsSpots);
    mBackHorseCtrl->UpdateMask(mShowsSpots);
    ShowFacing(front);
}

// Exactly one facing is active, which GetShowHorse relies on when it asks the front alone.
void XiangMaWidget::ShowFacing(bool front) {
    mFontHorseCtrl->ShowHorse(front);
    mBackHorseCtrl->ShowHorse(!front);
}

XiangMaWidget& PlaceHorseModel(const Template& model, Ref<Node> parent, float scale) {
    const Ref<Node> horse = Instantiate(model.Root(), parent);
    horse->SetScale(scale);
    horse->SetLocalPosition({});
    // The template's root must carry an XiangMaWidget, as the result is dereferenced unchecked.
    return *horse->Get<XiangMaWidget>();
}

REGISTER_CLASS(XiangMaWidget)

} // namespace paddock
