#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/training/market/MarketLooks.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

/// Whether the buyer has seen every aptitude of the horse.
bool IsEvaluated(const DealHorseInfo& horse);

/// The panel of the horse chosen in a deal room. Its aptitudes stay hidden until it is evaluated, which is free a few
/// times a batch and then costs a ticket or an advert.
class HorseMsg final : public Component {
public:
    void Init(const std::string& courseID, DealHorsePtr horse, std::function<void(bool)> showTags);
    void ButtonClick();
    void CtrAttribute(bool showAll);
    void EndPingGu(bool isAds);
    bool IsAllShow() const { return IsEvaluated(*mDealHorseInfo); }

private:
    void Refresh();
    int FreeEvaluations() const;

    Ref<Text> mPingGuTxt;
    Ref<Image> mSpeedBgImg, mAccelerationBgImg, mEnduranceBgImg, mDexterousBgImg;
    Ref<Text> mSpeedTxt, mAccelerationTxt, mEnduranceTxt, mDexterousTxt;
    Ref<Image> mSpeedQualityImg, mAccelerationQualityImg, mEnduranceQualityImg, mDexterousQualityImg;
    Ref<Text> mRunningPowerTxt;
    Ref<Node> mLookBtnObj;
    Ref<Text> mAssessmentTxt;
    Ref<Node> mAdsObj;
    Ref<Node> mZhizhiObj;
    Ref<Text> mZhizhiTxt;
    Ref<Image> mZhizhiQualityImg;
    Ref<Image> mQualityImg;
    std::string mAttrQualityPath;
    std::string mAttrQualityBgPath = kGradeBarPath;
    std::string mAttrQualityPath2 = kGradeBadgePath;

    std::string mHorseRoomId;
    DealHorsePtr mDealHorseInfo;
    int maxAssessmentCount = 0;
    std::function<void(bool)> mShowTagsAction;

    DESCRIBE(HorseMsg, Component, mPingGuTxt, mSpeedBgImg, mAccelerationBgImg, mEnduranceBgImg, mDexterousBgImg,
             mSpeedTxt, mAccelerationTxt, mEnduranceTxt, mDexterousTxt, mSpeedQualityImg, mAccelerationQualityImg,
             mEnduranceQualityImg, mDexterousQualityImg, mRunningPowerTxt, mLookBtnObj, mAssessmentTxt, mAdsObj,
             mZhizhiObj, mZhizhiTxt, mZhizhiQualityImg, mQualityImg, mAttrQualityPath, mAttrQualityBgPath,
             mAttrQualityPath2, ButtonClick)
};

} // namespace paddock
