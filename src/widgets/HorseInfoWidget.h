/*
 * Holds the widgets of a horse's card, whose two tabs show the same four aptitudes. InitHorseInfo
 * has to run before the tabs have anything to show. The horse itself is not kept, so a later
 * change to it appears only after another InitHorseInfo.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

class HorseIconWidget;
class HorseTalentWidget;

/// The full card of any horse: its portrait, quality, power and talents, with its four aptitudes as plain figures on
/// one tab and graded on the other.
class HorseInfoWidget final : public Component {
public:
    // Ignores a null horse or one whose species is unknown, and otherwise returns to the "Attr"
    // tab.
    void InitHorseInfo(const HorsePtr& horse);

    /// Selects the tab "Attr" or "ZiZhi".
    void ButtonClick(std::string_view name);

private:
    void ShowAptitudes(const HorsePtr& horse);
    // True opens the "ZiZhi" page, false the "Attr" page.
    void SelectTab(bool isAptitudeTab);

    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mNameTxt;
    Ref<Image> mQualityImg;
    Ref<Image> mSexImg;
    Ref<Text> mPowerTxt;
    // The total over all aptitudes, with its grade in the badge below.
    Ref<Text> mAllZhizhiText;
    Ref<Image> mZhizhiQualityImg;

    // The "Attr" tab's figures, copied from the number texts of the "ZiZhi" tab.
    Ref<Text> mBaseSpeedTxt, mBaseAccelerateTxt, mBaseEnduranceTxt, mBaseDexterousTxt;
    // Filled by the horse's share of the best possible value and coloured by grade.
    Ref<Image> mSpeedSlider, mAccelerateSlider, mEnduranceSlider, mDexterousSlider;
    Ref<Image> mSpeedQualityImg, mAccelerateQualityImg, mEnduranceQualityImg, mDexterousQualityImg;
    Ref<Text> mSpeedZizhiTxt, mAccelerateZiZhiTxt, mEnduranceZiZhiTxt, mDexterousZizhiTxt;

    std::vector<Ref<HorseTalentWidget>> mHorseTalents;
    // Shown in place of the talents when the horse has none.
    Ref<Node> mNoTalentsRemainObj;

    Ref<Node> mAllAtrObj, mAllZiZhiObj;
    Ref<Image> mAtrBgImg, mAtrLabelImg, mZiZhiBgImg, mZiZhiLabelImg;
    Ref<Node> mLightAtrDownObj, mLightZizhiDownObj;

    // These are prefixes: the tabs add 1.png or 2.png, and the badges add the grade and .png. Both
    // tabs share this background.
    std::string mAtrBgPath = kCardTabPath;
    std::string mAtrLabelPath = kAttributeLabelPath;
    std::string mZhizhiLabelPath = kAptitudeLabelPath;
    std::string mAttrQualityPath = kGradeBadgePath;
    // For the overall grade's badge, while the one above serves the four stats; they start out
    // equal but can be set apart.
    std::string mAttrQualityPath2 = kGradeBadgePath;
    // The first colour belongs to grade 1, so with these five grade 5 uses Colors[4].
    std::vector<Color> Colors{kGradeColors.begin(), kGradeColors.end()};

    DESCRIBE(HorseInfoWidget, Component, mHorseIcon, mNameTxt, mQualityImg, mSexImg, mPowerTxt, mAllZhizhiText,
             mZhizhiQualityImg, mBaseSpeedTxt, mBaseAccelerateTxt, mBaseEnduranceTxt, mBaseDexterousTxt, mSpeedSlider,
             mAccelerateSlider, mEnduranceSlider, mDexterousSlider, mSpeedQualityImg, mAccelerateQualityImg,
             mEnduranceQualityImg, mDexterousQualityImg, mSpeedZizhiTxt, mAccelerateZiZhiTxt, mEnduranceZiZhiTxt,
             mDexterousZizhiTxt, mHorseTalents, mNoTalentsRemainObj, mAllAtrObj, mAllZiZhiObj, mAtrBgImg, mAtrLabelImg,
             mZiZhiBgImg, mZiZhiLabelImg, mLightAtrDownObj, mLightZizhiDownObj, mAtrBgPath, mAtrLabelPath,
             mZhizhiLabelPath, mAttrQualityPath, mAttrQualityPath2, Colors, ButtonClick)
};

} // namespace paddock
