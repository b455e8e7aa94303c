#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "framework/CustomBehaviour.h"
#include "ui/training/market/HorseMsg.h"

namespace paddock {

class HorseRoadTag;

/// One of the three places of a deal room: a live horse with its name and price, and its panel while it is chosen.
class HorseItemUI final : public CustomBehaviour {
public:
    using ChooseCallback = std::function<void(const DealHorsePtr&)>;

    /// The horse's model template must have been preloaded.
    void Init(const std::string& courseID, DealHorsePtr horse, ChooseCallback onChosen);
    void ButtonClick();
    void HideNameLight();
    void RefreshHorseRoadTags(bool show);
    bool IsAllShow() const { return IsEvaluated(*horseInfo); }
    const DealHorsePtr& HorseInfoCur() const { return horseInfo; }

private:
    void ShowKindBadge();
    Node& MakeModel();
    void BringFirstHorse();
    void SwapHorse();

    Ref<Image> mShenYiImg;
    /// The badge of a horse of a rare kind, less the kind.
    std::string mKindBadgePath;
    Ref<Node> mRoadTagsTran;
    std::vector<Ref<HorseRoadTag>> mHorseRoadTags;
    Ref<Image> SexImg;
    Ref<Text> mNameTxt;
    Ref<Text> mPriceTxt;
    Ref<Node> mHorseTran;
    Ref<Node> MsgObj;
    Ref<Node> mNameLightBgObj;
    Ref<Image> mQualityImg;
    Ref<Animator> mSkeleG;

    std::string mHorseRoomId;
    DealHorsePtr horseInfo;
    ChooseCallback ChooseCallBack;
    Sequence mSeque;

    DESCRIBE(HorseItemUI, CustomBehaviour, mShenYiImg, mKindBadgePath, mRoadTagsTran, mHorseRoadTags, SexImg, mNameTxt,
             mPriceTxt, mHorseTran, MsgObj, mNameLightBgObj, mQualityImg, mSkeleG, ButtonClick)
};

} // namespace paddock
