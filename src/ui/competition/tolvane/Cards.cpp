/*
 * Fills the cards, the aptitude bubble and the row portraits with which the duel shows its horses.
 * A field id is looked up in the field table, its kind picks the pictures and colour, and the
 * horse's aptitude there becomes the number. The row item keeps the horse given to its Init, and
 * the later calls rely on it: RefreshAttribute reads its aptitude, and lighting the item opens the
 * bubble over it. A click lights the item and then passes its uid and side to the owner.
 */
#include "ui/competition/tolvane/Cards.h"

#include <cmath>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Fields.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

namespace {

constexpr float kPopSeconds = 0.25f;

// The fraction is cut off downwards, so an aptitude of 87.9 is shown as 87.
int Floor(float value) {
    return FloorToInt(value);
}

// Kinds count from 1 and the list from 0, so kind 2 takes colours[1]. A kind beyond the list falls
// back on the game's palette: with four colours, kind 5 asks for GetColor(4).
Color KindColor(const std::vector<Color>& colours, int kind) {
    return kind >= 1 && kind <= std::ssize(colours) ? colours[kind - 1] : GameFunction::GetColor(kind - 1);
}

} // namespace

void TolvaneSaiChooseItem::Init(const HorsePtr& horse, int fieldId, bool showHorse) {
    // A null horse, or an id that either table lacks, leaves the card showing what it showed
    // before.
    if (!horse)
        return;
    // The table itself logs a horse that it lacks.
    if (!StaticDataInterface::Horse.GetSingleDataByID(horse->ID))
        return;
    const Static_TolvaneMap_t* field = StaticDataInterface::TolvaneMap.GetTolvaneMap(fieldId);
    if (!field) {
        Log::Error("托尔凡赛马表中不存在{}", fieldId);
        return;
    }
    mNoHaveHorseObj->SetActive(!showHorse);
    mHaveHorseObj->SetActive(showHorse);
    // Switched on again here because InitHide and InitEnemyHorse may have turned them off on this
    // same card.
    mHorseIconWidget->GetNode().SetActive(true);
    mNoHorseNameObj->SetActive(true);
    mHorseIconWidget->InitHorseIcon(horse);
    mNameTxt->SetText(TolvaneHorseName(horse));
    ShowKindFrame(mZhiZhiBgImg, *field);
    ShowKindPicture(mZhizhiTxtImg, *field, KindColor(mColors, AptitudeKind(*field)));
    mZhizhiCountTxt->SetColor(KindColor(mColors, AptitudeKind(*field)));
    SetHorseZhizhi(horse, field->FlairType);
}

void TolvaneSaiChooseItem::InitHide() {
    mHaveHorseObj->SetActive(false);
    mHorseIconWidget->GetNode().SetActive(false);
    mNoHaveHorseObj->SetActive(true);
}

void TolvaneSaiChooseItem::InitEnemyHorse(const HorsePtr& horse, int fieldId) {
    // Init has to run first: it switches on the portrait and the name that the next lines hide.
    Init(horse, fieldId, true);
    mHorseIconWidget->GetNode().SetActive(false);
    mNoHorseNameObj->SetActive(false);
    mNoHaveHorseObj->SetActive(true);
}

void TolvaneSaiChooseItem::SetHorseZhizhi(const HorsePtr& horse, int attributeType) {
    mZhizhiCountTxt->SetNumber(Floor(AptitudeOn(attributeType, horse)));
}

void TolvaneSaiMaHorseMsg::Init(const HorsePtr& horse, float x) {
    Node& bubble = GetNode();
    // Shrunk before it is activated, so that it doesn't appear at full size ahead of the pop.
    bubble.SetScale(0);
    bubble.SetActive(true);
    Vec3 at = bubble.Position();
    at.x = x;
    bubble.SetPosition(at);
    // A pop still running from an earlier call would go on driving the same scale, so it is
    // stopped before the new one starts.
    mPop.Kill();
    mPop = TweenScale(bubble, 1, kPopSeconds).SetEase(Ease::OutBack);
    using enum AttributeType;
    const AttributeType stats[] = {Speed, Accelerate, Endurance, Dexterous};
    // Stops at the shorter of the two lists, so a template with fewer texts leaves out the last
    // aptitudes.
    for (size_t i = 0; i < mAttrTxts.size() && i < std::size(stats); ++i)
        mAttrTxts[i]->SetNumber(Floor(horse->attributes.Get(stats[i])));
}

void TolvaneSaiMaUISmallItem::Init(const HorsePtr& horse, bool isEnemy, ChooseCallback callback) {
    mBaseInfo = horse;
    mCurUid = horse->UID;
    mIsEnemy = isEnemy;
    mChooseCallBack = std::move(callback);
    mIconWidget->InitHorseIcon(horse);
    mMaskIconWidget->InitHorseIcon(horse);
    mIconWidget->GetNode().SetActive(true);
    mMaskIconWidget->GetNode().SetActive(false);

    // The stamp is cleared first, since the item may be filled anew, and returns only if a stored
    // round names this horse on its own side.
    mIsOnWarObj->SetActive(false);
    for (const TolvaneMatch::TolvaneBattleInfo& round : TolvaneMatch::Current().mTolvaneRoundResults) {
        if ((isEnemy ? round.enemyHorseUID : round.myHorseUID) != mCurUid)
            continue;
        mIsOnWarObj->SetActive(true);
        // isWin is signed from the player's side: a round with 1 gives the player's horse
        // mWonStamp and the opponent's mLostStamp, and -1 the reverse.
        const bool isWon = isEnemy ? round.isWin < 0 : round.isWin > 0;
        mWinImg->SetSprite(isWon ? mWonStamp : mLostStamp);
        mWinImg->SetNativeSize();
        break;
    }
    SetLightState(false);
}

// Turning the light off leaves the bubble as it is; HideMsg takes that down.
void TolvaneSaiMaUISmallItem::SetLightState(bool isOn) {
    mLightObj->SetActive(isOn);
    mLinGanObj->SetActive(!isOn);
    if (isOn && mBaseInfo)
        mHorseMsg->Init(mBaseInfo, GetNode().Position().x);
}

void TolvaneSaiMaUISmallItem::RefreshAttribute(int fieldId, int cell, bool show) {
    // HasRaced reads the stamp node that Init sets, so Init must come before this. A horse that
    // has run swaps its portrait for the masked one and loses its aptitude frames, whatever cell
    // or show says.
    if (HasRaced()) {
        for (const Ref<Image>& frame : mBgImgs)
            frame->GetNode().SetActive(false);
        mIconWidget->GetNode().SetActive(false);
        mMaskIconWidget->GetNode().SetActive(true);
        return;
    }
    // The same index is used below for mSignImgs and mAttrTxts, so the three lists have to run
    // parallel.
    if (cell < 0 || cell >= std::ssize(mBgImgs))
        return;
    mBgImgs[cell]->GetNode().SetActive(show);
    // Hiding needs no row, so the lookup, with its log line for an unknown id, is skipped.
    const Static_TolvaneMap_t* field = show ? FieldRow(fieldId) : nullptr;
    if (!field)
        return;
    const Color tint = GameFunction::GetColor(AptitudeKind(*field) - 1);
    ShowKindPicture(mSignImgs[cell], *field, tint);
    ShowKindFrame(mBgImgs[cell], *field);
    mAttrTxts[cell]->SetNumber(Floor(AptitudeOn(*field, mBaseInfo)));
    mAttrTxts[cell]->SetColor(tint);
}

void TolvaneSaiMaUISmallItem::HideMsg() {
    mHorseMsg->GetNode().SetActive(false);
}

void TolvaneSaiMaUISmallItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    SetLightState(true);
    if (mChooseCallBack)
        mChooseCallBack(mCurUid, mIsEnemy);
}

REGISTER_CLASS(TolvaneSaiChooseItem)
REGISTER_CLASS(TolvaneSaiMaHorseMsg)
REGISTER_CLASS(TolvaneSaiMaUISmallItem)

} // namespace paddock
