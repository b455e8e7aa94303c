#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/hub/stable/HorseChoice.h"
#include "ui/hub/stable/MyHorseInfoWithPower.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

class HorseIconWidget;
class HorseRoadTag;

/// The upper half of the stable: the horse in focus, with its race attributes on one tab and its aptitudes on the
/// other. It shows the horse as it was when it was given.
class StableHorseCard final : public Component {
public:
    void InitInfo(const MyHorseInfoWithPower& entry, StableMode mode);
    void ShowNoHorse();
    void ShowTab(bool isAptitudeTab);

private:
    void ShowPortrait(const MyHorsePtr& horse);
    void ShowGrowth(const MyHorseInfo& horse);
    void ShowAttributes(const MyHorseInfoWithPower& entry, StableMode mode);
    void ShowAptitudes(const MyHorseInfoWithPower& entry);
    void ShowTalents(const MyHorseInfo& horse);

    Ref<HorseIconWidget> mHorseIcon;
    Ref<Node> mNoHorseObj;
    Ref<Image> mQualityImg;
    Ref<Text> mNameTxt;
    Ref<Text> mLevelTxt;
    Ref<Image> mExpImg;
    Ref<Text> mExpTxt;
    Ref<Text> mPriceTxt;
    std::vector<Ref<HorseRoadTag>> mRoadTags;
    Ref<Node> mSkillObj;
    Ref<Image> mSkillImg;

    /// The lists follow the order of `kHorseStats`.
    std::vector<Ref<Text>> mAttributeTxts;
    std::vector<Ref<Image>> mAptitudeBars;
    std::vector<Ref<Image>> mAptitudeGradeImgs;
    std::vector<Ref<Text>> mAptitudeTxts;
    Ref<Text> mPowerTxt;
    Ref<Text> mAllAptitudeTxt;
    Ref<Image> mAllAptitudeGradeImg;

    Ref<Node> mTalentList;
    Ref<Node> mTalentItem;
    Ref<Node> mNoTalentObj;

    /// The attribute tab, then the aptitude tab.
    std::vector<Ref<Node>> mTabPages;
    std::vector<Ref<Node>> mTabLights;
    std::vector<Ref<Image>> mTabBgImgs;
    std::vector<Ref<Image>> mTabLabelImgs;
    std::string mTabBgPath = kCardTabPath;
    std::vector<std::string> mTabLabelPaths{kAttributeLabelPath, kAptitudeLabelPath};

    std::string mGradePath = kGradeBadgePath;
    std::vector<Color> Colors{kGradeColors.begin(), kGradeColors.end()};

    DESCRIBE(StableHorseCard, Component, mHorseIcon, mNoHorseObj, mQualityImg, mNameTxt, mLevelTxt, mExpImg, mExpTxt,
             mPriceTxt, mRoadTags, mSkillObj, mSkillImg, mAttributeTxts, mAptitudeBars, mAptitudeGradeImgs,
             mAptitudeTxts, mPowerTxt, mAllAptitudeTxt, mAllAptitudeGradeImg, mTalentList, mTalentItem, mNoTalentObj,
             mTabPages, mTabLights, mTabBgImgs, mTabLabelImgs, mTabBgPath, mTabLabelPaths, mGradePath, Colors)
};

} // namespace paddock
