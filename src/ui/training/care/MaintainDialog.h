#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace paddock {

class Animator;
class CareTool;
class Group;
class Image;
class QteCtr;
class RepaireTitleItem;
class Text;
enum class MaintainType;

/// The screen on which the player cares for one horse's hooves: a chain of small tool games, planned by the player's
/// hoof-care level, each action earning experience and lifting the horse's mood, and at the end the care itself and
/// its result card. The rest may be skipped with a ticket or an advert. "uid": std::int64_t, an owned horse.
class MaintainDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);

    /// The tools' way to the next step, through the mask if they ask for it.
    void MaskAnim(MaintainType maintainType, bool isAnim, std::function<void()> atDark);
    void SetMaintainType(MaintainType maintainType);
    void SetMoodImgFillAmount(float value);
    void TitleCtr(MaintainType maintainType);
    /// What skipping the rest is worth: each step left counts in full at its lowest score.
    std::int64_t GetRemainExp() const;

    MaintainType Current() const { return maintainTypeCur; }
    float Mood() const { return mMoodSum; }
    bool IsCared() const { return mIsCared; }

private:
    void Start() override;
    bool Plan();
    void ShowStrip();
    void RegisterTools();
    CareTool* ToolFor(MaintainType maintainType) const;
    void Finish();
    void Skip();
    /// Cares for the horse unless that has been done on this screen; answers the price before.
    void Care(bool isAds, std::function<void(std::int64_t)> then);
    void OpenCard(std::int64_t price);

    Ref<CareTool> mChoppingStrangeHorseShoe, mSlenderHorseShoe, mTweezers, mPryOffHorseHoof, mKnife, mRemoveNails,
        mSmearTheWound, mPolishingHorseShoe, mHammer;
    Ref<QteCtr> mQteCtr;
    std::vector<Ref<Node>> mAllObjs;
    Ref<Node> mRepairHorseShoeObj, mSignUpRepairObj;
    std::vector<Ref<RepaireTitleItem>> mRepaireTitleItems;
    Ref<Image> mMoodImg;
    Ref<Node> mMoodObj;
    Ref<Image> mModeTitleImg, mModeImg;
    std::vector<SpritePtr> mModeTitleSprites, mModeSprites;
    Ref<Text> mBaoYangJuanTxt;
    Ref<Node> mAdsIconObj;
    Ref<Group> mMaskCanvasGroup;
    Ref<Animator> mFinishedSkeleton;
    Ref<Node> mAnimTran;
    Ref<Group> mNoLightObjCanvas, mLightObjCanvas;
    /// The mood marker's way along the bar, from empty to full.
    float mMoodTrack = 856;

    std::int64_t mHorseuId = 0;
    MaintainType maintainTypeCur{};
    std::vector<MaintainType> mTempMaintainTyeps;
    Sequence mSequence;
    float mMoodSum = 0;
    bool mIsCared = false;

    DESCRIBE(MaintainDialog, BaseDialog, mChoppingStrangeHorseShoe, mSlenderHorseShoe, mTweezers, mPryOffHorseHoof,
             mKnife, mRemoveNails, mSmearTheWound, mPolishingHorseShoe, mHammer, mQteCtr, mAllObjs, mRepairHorseShoeObj,
             mSignUpRepairObj, mRepaireTitleItems, mMoodImg, mMoodObj, mModeTitleImg, mModeImg, mModeTitleSprites,
             mModeSprites, mBaoYangJuanTxt, mAdsIconObj, mMaskCanvasGroup, mFinishedSkeleton, mAnimTran,
             mNoLightObjCanvas, mLightObjCanvas, mMoodTrack, ButtonClick)
};

} // namespace paddock
