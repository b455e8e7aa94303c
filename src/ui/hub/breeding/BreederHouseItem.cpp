/*
 * Shows one breeding house as locked, free, occupied by a pair or holding a foal, and opens it on
 * a tap. Init chooses the look from the player's breeding record and can be called again for a
 * refresh. While a pair waits, UpdatTime runs every second and goes back to Init when the
 * countdown ends, which brings up the foal.
 */
#include "ui/hub/breeding/BreederHouseItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

constexpr Vec3 kBreathIn{0.35f, 0.345f, 1};
constexpr Vec3 kBreathOut{0.33f, 0.33f, 1};

} // namespace

REGISTER_CLASS(BreederHouseItem)

void BreederHouseItem::Init(int houseID, bool isLocked) {
    RoomID = houseID;
    IsLock = isLocked;
    // A refresh starts from nothing: a tick left from the earlier look would go on beside the new
    // one, and an old pulse would keep scaling the foal.
    RemoveAllScheduler();
    mSeq.Kill();

    const auto breeding = UserModel::Instance().mBreedInfos.Get(RoomID);
    // A record outranks the lock. With downTime 30 the pair is shown, with 0 the foal, and only
    // without a record does isLocked matter.
    const bool isWaiting = breeding && breeding->downTime > 0;
    Breedering->SetActive(isWaiting);
    BreederOver->SetActive(breeding && !isWaiting);
    Lock->SetActive(!breeding && !IsLock);
    UnLock->SetActive(!breeding && IsLock);
    if (isWaiting)
        ShowPair(*breeding);
    else if (breeding)
        Pulse();
    else if (IsLock)
        LockDes->SetText(LockText());
}

void BreederHouseItem::ShowPair(const BreedInfo& breeding) {
    const MyHorsePtr main = UserModel::Instance().FindHorse(breeding.horseUID1);
    ManHorse->InitHorseIcon(main);
    WuManHorse->InitHorseIcon(UserModel::Instance().FindHorse(breeding.horseUID2));
    // The row gives the full mating time against which the bar is measured, so it must be set
    // before UpdatTime. Without a row the bar is left as it is.
    Data = StaticDataInterface::HorseBreed.GetBreedByZiZhi(GameFunction::GetHorseAllZiZhi(main));
    // The first tick comes a second later, so the time is filled in now.
    UpdatTime();
    StartScheduler([this] { UpdatTime(); }, 1);
}

void BreederHouseItem::Pulse() {
    Node& foal = mHorse->GetNode();
    mSeq = Sequence(*this).Append(TweenScale(foal, kBreathIn, 1)).Append(TweenScale(foal, kBreathOut, 1));
    mSeq.SetLoops(Tween::kForever);
}

void BreederHouseItem::UpdatTime() {
    const auto breeding = UserModel::Instance().mBreedInfos.Get(RoomID);
    // The record is looked up afresh on each tick, because it may have gone since the last one.
    if (!breeding)
        return;
    BreederTime->SetText(Utils::GetTimeMS(breeding->downTime));
    if (Data)
        ShowShare(BredderBar, breeding->downTime, Data->MatingTime);
    // This cannot loop: Init calls UpdatTime again only while downTime is above zero.
    if (breeding->downTime <= 0)
        Init(RoomID, IsLock);
}

std::string BreederHouseItem::LockText() const {
    // Ids start at zero but slots are counted from one, so house 2 opens at the level that grants
    // 3 slots.
    return UnlockLevelText(GameFunction::GetUnLockFunctionLevel(Constant::Key_Breed_Slot_Count, RoomID + 1));
}

void BreederHouseItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (const Verdict verdict = GameFunction::CanUseBreedHouse(RoomID); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    DialogManager::CreateDialog(Constant::BreederDialog, {{"Room", RoomID}});
}

} // namespace paddock
