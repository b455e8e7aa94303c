/*
 * Holds the table that ties each place on the racetrack page to its button, dialog, unlock test
 * and unlock keys. Other code reads it through RacetrackModes, or asks IsUnlockReleased whether an
 * unlock is worth showing.
 */
#include "ui/competition/racetrack/Modes.h"

#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"

namespace paddock {

namespace {

using enum RaceTrackType;
using namespace Constant;
using namespace GameFunction;

// Fits a test that also takes the account level to the one-argument signature that
// RacetrackMode::isUnlocked needs.
bool AreAdventuresUnlocked(bool isShowTip) {
    return IsUnLockSmallGame(UserModel::Instance().mAccountLevel, isShowTip);
}

constexpr RacetrackMode kModes[] = {
    {Sale, "Sale", SaleDialog, IsUnLockSellFunction, {Key_Sell_Function, Key_Sell_Slot_Count}},
    {Maint, "MaintenanceRoom", MaintainChapterDialog, IsUnLockMaintainFunction, {Key_Maintain_Function}},
    {Pvp, "Pvp", HorsePvpDialog, IsUnLockPvp, {Key_PVP_Function}},
    {Breeder, "BreederRoom", BreederRoomDialog, IsUnLockBreedFunction},
    {AllHorsePic, "AllHorseLook", HorseHandbookDialog, IsUnLockAllHorsePic},
    {HorseBook, "HorseBook", HorseLibraryPavilionDialog, IsUnLockHorseBooks},
    {SaiMaDaHui, "SaiMaDaHui", HorseMeetingDialog, IsUnLockSaiMaDaHui, {Key_DaHui_Function}},
    {MaoXianPaiDui, "MaoXianPaiDui", AdventureDialog, AreAdventuresUnlocked, {Key_MaoXian_Function}},
    {TolvaneSaiMa, "TolvaneSaiMa", TolvaneRacingDialog, IsUnLockTolvaneSaiMa, {Key_Tolvane_Function}},
};

} // namespace

std::span<const RacetrackMode> RacetrackModes() {
    return kModes;
}

bool IsUnlockReleased(std::string_view unlockKey) {
    // A key that no row lists passes, so unlocks unrelated to these places are kept. A listed key
    // fails while its dialog is unreleased: Key_Sell_Slot_Count depends on SaleDialog just as
    // Key_Sell_Function does.
    return std::ranges::all_of(kModes, [&](const RacetrackMode& mode) {
        return std::ranges::count(mode.unlockKeys, unlockKey) == 0 || DialogManager::IsReleased(mode.dialog);
    });
}

} // namespace paddock
