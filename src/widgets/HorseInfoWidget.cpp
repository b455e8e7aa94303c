/*
 * Fills a horse's card and switches between its two tabs. InitHorseInfo fills both tabs at once
 * and opens the one with plain figures, so ButtonClick only has to change which is visible.
 */
#include "widgets/HorseInfoWidget.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/horses/Aptitude.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"

namespace paddock {

REGISTER_CLASS(HorseInfoWidget)

void HorseInfoWidget::InitHorseInfo(const HorsePtr& horse) {
    // Tested before anything is written, so a null horse or one without a species leaves the
    // former card whole instead of half replaced.
    if (!horse || !SpeciesOf(horse->ID))
        return;
    mHorseIcon->InitHorseIcon(horse);
    mNameTxt->SetText(HorseNameOf(*horse));
    ShowShortNumber(mPowerTxt, GameFunction::GetHorseFightPower(horse));
    ShowQualityBadge(mQualityImg, horse->ID);
    ShowTalents(mHorseTalents, horse->talentInfos);
    mNoTalentsRemainObj->SetActive(horse->talentInfos.empty());
    ShowAptitudes(horse);
    SelectTab(false);
}

void HorseInfoWidget::ButtonClick(std::string_view name) {
    if (name == "Attr" || name == "ZiZhi")
        SelectTab(name == "ZiZhi");
}

void HorseInfoWidget::ShowAptitudes(const HorsePtr& horse) {
    const std::array figures{mBaseSpeedTxt, mBaseAccelerateTxt, mBaseEnduranceTxt, mBaseDexterousTxt};
    // Entry i of the rows, of the figures and of kHorseStats must mean the same stat, so a change
    // of order has to be made in all three.
    const std::array rows{AptitudeRow{mSpeedSlider, mSpeedQualityImg, mSpeedZizhiTxt},
                          AptitudeRow{mAccelerateSlider, mAccelerateQualityImg, mAccelerateZiZhiTxt},
                          AptitudeRow{mEnduranceSlider, mEnduranceQualityImg, mEnduranceZiZhiTxt},
                          AptitudeRow{mDexterousSlider, mDexterousQualityImg, mDexterousZizhiTxt}};
    for (size_t i = 0; i < rows.size(); ++i) {
        ShowAptitude(horse, kHorseStats[i], rows[i], Colors, mAttrQualityPath);
        // Copies the text that ShowAptitude has just written, so it must come after that call;
        // both tabs then show the same figure.
        figures[i]->SetText(rows[i].number->GetText());
    }
    ShowAptitudeTotal(horse, mAllZhizhiText, mZhizhiQualityImg, mAttrQualityPath2);
}

void HorseInfoWidget::SelectTab(bool isAptitudeTab) {
    // The two calls get opposite flags, so one page is always open and the other closed.
    ShowCardTab({mAllAtrObj, mLightAtrDownObj, mAtrBgImg, mAtrLabelImg}, mAtrBgPath, mAtrLabelPath, !isAptitudeTab);
    ShowCardTab({mAllZiZhiObj, mLightZizhiDownObj, mZiZhiBgImg, mZiZhiLabelImg}, mAtrBgPath, mZhizhiLabelPath,
                isAptitudeTab);
}

} // namespace paddock
