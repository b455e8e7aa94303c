#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/market/Market.h"
#include "ui/training/market/MarketLooks.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

class AskPanel;
class CurveWidget;
class GuideHand;
class InjuryItem;
class PushButton;
class XiangMaWidget;

/// The four views of the judged horse: its front facing and its back facing, each plain and mirrored.
enum class DirectionType { None, Body, BodyImg, Reflexivity, ReflexiveMirrorImg };

/// Judging: the player turns the horse of "horseMsg", taps its marks and asks the dealer about them, which moves the
/// price, and at last buys it. All that is found goes into the model at once, so a purchase can be left and resumed.
class XiangMaDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    void StartGuideEvent(std::string_view event);

private:
    void Start() override;
    void ShowHorseFigures();
    Task<> BringHorse();
    void ReplayFoundMarks();
    void RefreshButtons();
    void SetBusy(bool isBusy);

    void Turn(bool toRight);
    void FlashMask(std::function<void()> whileDark = {});
    void ChangeView(bool toRight);

    void ClickScarCallBack(const std::string& spot);
    void Ask();
    void HearAnswer(const std::string& spot, ScarType type);
    void RecordMark(const std::string& spot, bool withEffects);
    void AddMarkRow(const std::string& spot, std::int64_t price, bool withEffects);
    void CheckMark(const std::string& spot);

    void OfferLookAll();
    void LookAllRefresh(bool isAds);
    Task<> RevealMarks(std::vector<DealPricePoint> findings);

    void Buy();
    void TopUpAndBuy();
    void EndDeal();

    void GuideTheIdle();
    Vec3 HintTarget() const;

    Ref<Text> mMirrunJuanCountTxt;
    Ref<Image> mSpeedBgImg, mDexterousBgImg, mAcceletationBgImg, mEnduranceBgImg;
    std::string mAttrQualityBgPath = kGradeBarPath;
    Ref<Node> mHorseParentTran;
    Ref<Text> mSpeedTxt, mAccelerateTxt, mEnduranceTxt, mDexterousTxt;
    Ref<Text> mPriceTxt;
    Ref<InjuryItem> mStartInjuryItem;
    std::vector<Ref<InjuryItem>> mInjuryItems;
    Ref<AskPanel> mAskPanel;
    Ref<Image> mAskBtnBgImg;
    Ref<Node> mLightBuyLabelObj;
    Ref<Text> mAskAllCountTxt;
    Ref<Text> mGoldTxt;
    SpritePtr mLightBuyBgSprite;
    Ref<Image> mBuyBgImg;
    Ref<PushButton> mInquiryBtn, mBuyBtn;
    Ref<Image> mMaskImg;
    Ref<Text> mZhizhiTxt;
    Ref<CurveWidget> mCurveWidgetCtrl;
    /// Covers every button while an answer or the reveal runs.
    Ref<Node> mMask2Obj;
    Ref<Node> mLookAllButton;
    Ref<Animator> mFindSkeG;
    /// The look of a button that cannot be used now, and the usable look of the ask button.
    std::vector<SpritePtr> mBgSprite;
    Ref<Text> mNameTxt;
    Ref<Text> mMinAskCountTxt;
    Ref<Node> mRemainObj;
    Ref<Image> mQualityImg;
    Ref<Image> mZHiZhiQuailtyImg;
    std::string mAttrQualityPath = kGradeBadgePath;
    /// Idle seconds before the first tutorial's hand shows what to tap.
    float maxTimeOffset = 5;
    Ref<GuideHand> mGuideAnimator;
    Ref<Node> mCloseBtn;
    Ref<Node> mRightArrObj;
    Ref<Image> mSceneryImg;

    DealHorsePtr dealHorseInfo;
    std::string horseRoomId;
    /// Empty until the model has loaded.
    Ref<XiangMaWidget> mXiangMaWidgetCtrl;
    DirectionType mCurrentDirType = DirectionType::Body;
    Sequence mSwitchAction;
    size_t mAttributeIndex = 0;
    int mAllAskCount = 0;
    int mGuideIndex = 0;
    double lasterTime = 0;
    bool mIsFirstGuide = false;
    /// From the tap on a spot until its answer is on the bill.
    bool mIsAsking = false;

    DESCRIBE(XiangMaDialog, BaseDialog, mMirrunJuanCountTxt, mSpeedBgImg, mDexterousBgImg, mAcceletationBgImg,
             mEnduranceBgImg, mAttrQualityBgPath, mHorseParentTran, mSpeedTxt, mAccelerateTxt, mEnduranceTxt,
             mDexterousTxt, mPriceTxt, mStartInjuryItem, mInjuryItems, mAskPanel, mAskBtnBgImg, mLightBuyLabelObj,
             mAskAllCountTxt, mGoldTxt, mLightBuyBgSprite, mBuyBgImg, mInquiryBtn, mBuyBtn, mMaskImg, mZhizhiTxt,
             mCurveWidgetCtrl, mMask2Obj, mLookAllButton, mFindSkeG, mBgSprite, mNameTxt, mMinAskCountTxt, mRemainObj,
             mQualityImg, mZHiZhiQuailtyImg, mAttrQualityPath, maxTimeOffset, mGuideAnimator, mRightArrObj, mSceneryImg,
             mCloseBtn, ButtonClick, StartGuideEvent)
};

} // namespace paddock
