/*
 * Fills the stable's card from one horse entry. InitInfo finds the species first, then hands the
 * horse to one helper for each part of the card, and fills the attributes and the aptitudes alike,
 * whichever tab is open. ShowTab therefore only switches pages and needs no horse. ShowNoHorse
 * puts up the empty notice and hides the portrait, badge, skill and road tags. The entry is not
 * kept, so a change in the horse needs another InitInfo.
 */
#include "ui/hub/stable/StableHorseCard.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UserModel.h"
#include "model/horses/Stable.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

using GameFunction::GetScienceNumber;

constexpr float kStepInScale = 0.86f;
constexpr float kStepInSeconds = 0.22f;

} // namespace

REGISTER_CLASS(StableHorseCard)

void StableHorseCard::InitInfo(const MyHorseInfoWithPower& entry, StableMode mode) {
    const MyHorsePtr& horse = entry.horseInfo;
    const Static_HorseType_t* species = SpeciesOf(horse->ID);
    // A horse whose species is not found leaves the card as it was, still showing whatever it
    // showed before.
    if (!species)
        return;
    ShowPortrait(horse);
    ShowGrowth(*horse);
    ShowQualityBadge(mQualityImg, horse->ID);
    ShowRoadTags(mRoadTags, horse->ID);
    ShowAttributes(entry, mode);
    ShowShortNumber(mPriceTxt, horse->price);
    mNameTxt->SetText(HorseNameOf(*horse));
    mSkillObj->SetActive(!species->SuperSkill.empty());
    if (mSkillObj->IsActive())
        ShowSkillIcon(mSkillImg, species->SuperSkill);
    ShowTalents(*horse);
    ShowAptitudes(entry);
}

void StableHorseCard::ShowNoHorse() {
    mNoHorseObj->SetActive(true);
    mHorseIcon->GetNode().SetActive(false);
    mQualityImg->GetNode().SetActive(false);
    mSkillObj->SetActive(false);
    for (const Ref<HorseRoadTag>& chip : mRoadTags)
        chip->GetNode().SetActive(false);
}

void StableHorseCard::ShowTab(bool isAptitudeTab) {
    for (size_t tab = 0; tab < mTabPages.size(); ++tab) {
        // The comparison lights one tab of the two: with isAptitudeTab false, tab 0 gives false ==
        // false and is lit, while tab 1 gives true == false and is not.
        ShowCardTab({mTabPages[tab], mTabLights.at(tab), mTabBgImgs.at(tab), mTabLabelImgs.at(tab)}, mTabBgPath,
                    mTabLabelPaths.at(tab), (tab == 1) == isAptitudeTab);
    }
}

void StableHorseCard::ShowPortrait(const MyHorsePtr& horse) {
    mHorseIcon->InitHorseIcon(horse);
    Node& portrait = mHorseIcon->GetNode();
    // When horses are tapped in quick succession the last tween may still be running; it is ended
    // before the scale is set, or both would drive the same portrait.
    KillTweens(portrait);
    portrait.SetScale(kStepInScale);
    TweenScale(portrait, 1.0f, kStepInSeconds).SetEase(Ease::OutBack);
}

void StableHorseCard::ShowGrowth(const MyHorseInfo& horse) {
    const int levelCap = GameFunction::GetHorseMaxLevel(UserModel::Instance().mAccountLevel);
    const float needed = GameFunction::GetHorseUplevelExp(horse.ID, horse.level);
    ShowCount(mLevelTxt, horse.level, levelCap);
    mExpImg->SetFillAmount(Share(horse.curExp, needed));
    mExpTxt->SetText(GetScienceNumber(ToInt<std::int64_t>(horse.curExp)) + "/" +
                     GetScienceNumber(ToInt<std::int64_t>(needed)));
}

void StableHorseCard::ShowAttributes(const MyHorseInfoWithPower& entry, StableMode mode) {
    // Text i shows kRaceStats[i], so the texts must be laid out in that order; at() throws if
    // there are too few.
    for (size_t i = 0; i < kRaceStats.size(); ++i)
        mAttributeTxts.at(i)->SetNumber(ToInt(GameFunction::GetHorseAttribute(entry.horseInfo, kRaceStats[i], true)));
    const std::int64_t power = entry.PowerFor(mode);
    mPowerTxt->SetText(GetScienceNumber(power) + " / " + GetScienceNumber(entry.mMaxPower()));
}

void StableHorseCard::ShowAptitudes(const MyHorseInfoWithPower& entry) {
    for (size_t i = 0; i < kHorseStats.size(); ++i) {
        // One index picks the bar, the grade badge and the figure, so the three lists must share
        // the order of kHorseStats and be at least as long.
        ShowAptitude(entry.horseInfo, kHorseStats[i],
                     {mAptitudeBars.at(i), mAptitudeGradeImgs.at(i), mAptitudeTxts.at(i)}, Colors, mGradePath);
    }
    ShowAptitudeTotal(entry.horseInfo, mAllAptitudeTxt, mAllAptitudeGradeImg, mGradePath);
}

void StableHorseCard::ShowTalents(const MyHorseInfo& horse) {
    const auto show = [](HorseTalentWidget& chip, const TalentPtr& talent) { chip.InitTalent(talent); };
    FillWithCells<HorseTalentWidget>(mTalentList, mTalentItem, horse.talentInfos, show, "Talent");
    mNoTalentObj->SetActive(horse.talentInfos.empty());
}

} // namespace paddock
