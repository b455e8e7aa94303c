/*
 * Draws one horse's card in two modes. InitTrainChoose makes it a tappable slot: a tap opens the
 * stable dialog, whose choice comes back through ShowChoice and is then passed to the owner's
 * callback. InitTrainFinish makes it a passive result card that projects the level and experience
 * after the run. Both go through ShowHorse, which switches the parts for a present or absent
 * horse, and ShowProgress, which draws a given level and experience.
 */
#include "ui/training/run/TrainHorseItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"
#include "model/training/Training.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

REGISTER_CLASS(TrainHorseItem)

namespace {

std::string GoldBonusText(std::int64_t uid) {
    return fmt::format("+{}%", GameFunction::GetTrainOneHorseGoldPercent(uid));
}

} // namespace

float ExpShare(const std::string& horseID, int level, float exp) {
    // At the cap `needed` is 0, which skips both the lookup and the division. With 30 of 120
    // experience the share is 0.25.
    const float needed = GameFunction::HorseIsMaxLevel(level) ? 0 : GameFunction::GetHorseUplevelExp(horseID, level);
    return needed > 0 ? exp / needed : 0;
}

void TrainHorseItem::InitTrainChoose(std::int64_t uid, int slotNumber, std::function<HorseUIDs()> chosenHorses,
                                     std::function<void(int, std::int64_t)> onChosen) {
    mChooseBtnType = ChooseBtnType::Train;
    mIsClick = true;
    mSignIndex = slotNumber;
    mChosenHorses = std::move(chosenHorses);
    mChooseCallBack = std::move(onChosen);
    // Set before ShowChoice, as ShowHorse offers the choose prompt only in an unlocked slot.
    isTrainChoose = GameFunction::CanUseTrainSlot(slotNumber).IsDone();
    mUnlockObj->SetActive(!isTrainChoose);
    if (!isTrainChoose)
        mUnLockRRemainTxt->SetText(LockText());
    ShowChoice(uid);
}

void TrainHorseItem::InitTrainFinish(std::int64_t uid, const Records& records, int multiple) {
    mIsClick = false;
    mChangeRemainObj->SetActive(false);
    mAddExpObj->SetActive(true);
    const MyHorsePtr horse = UserModel::Instance().FindHorse(uid);
    const auto record = records.Get(uid);
    ShowHorse(horse);
    if (!horse)
        return Log::Error("is no find uid is {}", uid);

    // The starting point is noted at multiple 1 only, since by a later fill the horse may already
    // hold the collected experience and the gain would be counted twice.
    if (multiple == 1) {
        mBeforeLv = horse->level;
        mBeforeExp = horse->curExp;
    }
    const float gain = record ? GameFunction::GetTrainHorseExp(*record, multiple) : 0;
    const HorseExpGain after = GameFunction::GetHorseExpGain(horse->ID, mBeforeLv, mBeforeExp, gain);
    mAddGoldTxt->SetText(GoldBonusText(uid));
    mAddExpTxt->SetText("+" + GameFunction::GetScienceNumber(ToInt<std::int64_t>(after.taken)));
    // From level 3 to 5 this reads +2; without a new level the label is hidden.
    mAddLvTxt->SetText(fmt::format("+{}", after.level - mBeforeLv));
    mAddLvObj->SetActive(after.level > mBeforeLv);
    ShowProgress(*horse, after.level, after.exp);
}

void TrainHorseItem::ButtonClick() {
    if (!mIsClick || mChooseBtnType != ChooseBtnType::Train)
        return;
    // A locked slot answers a tap with the reason instead of opening the stable.
    if (!isTrainChoose)
        return DialogManager::AddTipDialog(LockText());

    AudioManager::PlayDefaultClickSound();
    const std::function<void(std::int64_t)> choose = WhileAlive([this](std::int64_t uid) {
        ShowChoice(uid);
        // Slot numbers start at 1 and the owner's indices at 0: slot 3 reports 2.
        mChooseCallBack(mSignIndex - 1, uid);
    });
    // The chosen horses are asked for at the tap, so picks made since in other slots are included.
    DialogManager::CreateDialog(Constant::StableDialog,
                                {{"Tille", "Train"}, {"ChooseHorse", mChosenHorses()}, {"callBack", choose}});
}

void TrainHorseItem::ShowChoice(std::int64_t uid) {
    const MyHorsePtr horse = UserModel::Instance().FindHorse(uid);
    ShowHorse(horse);
    if (!horse)
        return;
    mAddGoldTxt->SetText(GoldBonusText(uid));
    ShowProgress(*horse, horse->level, horse->curExp);
}

void TrainHorseItem::ShowHorse(const MyHorsePtr& horse) {
    mCurUId = horse ? horse->UID : kNoHorse;
    for (const Ref<Node>& part : {Ref<Node>(&iconWidget->GetNode()), Ref<Node>(&mQualityICon->GetNode()), mBaseHorseObj,
                                  Ref<Node>(mAddGoldTxt->GetNode().Parent())})
        part->SetActive(horse != nullptr);
    mChooseRemainObj->SetActive(!horse && isTrainChoose);
    if (!horse)
        return;
    iconWidget->InitHorseIcon(horse);
    mNameTxt->SetText(HorseNameOf(*horse));
    ShowQualityBadge(mQualityICon, horse->ID);
}

void TrainHorseItem::ShowProgress(const MyHorseInfo& horse, int level, float exp) {
    // Fight power is computed from a horse record, so the level goes on a copy; the player's horse
    // must not take a level that is only projected.
    const auto atLevel = std::make_shared<MyHorseInfo>(horse);
    atLevel->level = level;
    mLvTxt->SetNumber(level);
    mExpFillImg->SetFillAmount(ExpShare(horse.ID, level, exp));
    mUpLvObj->SetActive(GameFunction::HorseIsMaxLevel(level));
    ShowShortNumber(mFightTxt, GameFunction::GetHorseFightPower(atLevel, true));
}

std::string TrainHorseItem::LockText() const {
    return GameFunction::CanUseTrainSlot(mSignIndex).tip;
}

} // namespace paddock
