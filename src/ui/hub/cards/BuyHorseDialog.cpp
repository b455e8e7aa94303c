/*
 * Start reads the "title" parameter and hands over to one of three presentations: a purchase, a
 * hoof care result or a foal. Each finds its horse, closes the dialog if there is none, fills its
 * own section and passes the horse to CommonInit for the parts that they share. CommonInit also
 * stores the horse's figures in FloatNum, which the foal's comparison reads afterwards. The
 * purchase alone ends with an animated unveiling. After that the dialog waits for ButtonClick to
 * switch pages and CloseBtnClick to leave.
 */
#include <algorithm>
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/horses/Appraisal.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {

/// The card that presents a horse which the player has just gained or changed. Its "title" says how: "XiangMa" gives
/// the verdict on a purchase, "BaoYang" the outcome of hoof care, and "Get" a foal against its main parent.
class BuyHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    void CloseBtnClick();
    void Tip() { DialogManager::AddTipDialog("马儿已恢复状态"); }

private:
    void Start() override;
    MyHorsePtr OwnedHorse() const;
    void ShowPurchase();
    void ShowCare();
    void ShowHoofLevel();
    void ShowFoal();
    void CommonInit(const HorsePtr& horse);
    void ShowStats(const HorsePtr& horse);
    void ShowPage(bool ofAptitudes);
    void PlayOpening();

    Ref<Text> mHorseHoofOldLvTxt, mHorseHoofNewLvTxt;
    Ref<Node> mLvUpObj;
    Ref<Image> mProcessImg;
    Ref<Text> mProcessTxt, mAddTxt;

    // From here to mNoTalentsRemainObj come the parts that show the horse itself; CommonInit fills
    // most of them, whatever the title.
    Ref<HorseRoadTag> mHorseRoadTag;
    Ref<Image> mZHiZhiQuailtyImg, mDirPriceImg, mQualityImg;
    Ref<Text> mBuyPriceTxt, mShopPriceTxt, mGetHorsePriceTxt, mNameTxt, mPowerTxt, mAllZhizhiText;
    Ref<Text> mBaseSpeedTxt, mBaseAccelerateTxt, mBaseEnduranceTxt, mBaseDexterousTxt;
    Ref<Image> mSpeedSlider, mAccelerateSlider, mEnduranceSlider, mDexterousSlider;
    Ref<Image> mSpeedQualityImg, mAccelerateQualityImg, mEnduranceQualityImg, mDexterousQualityImg;
    Ref<Text> mSpeedZizhiTxt, mAccelerateZiZhiTxt, mEnduranceZiZhiTxt, mDexterousZizhiTxt;
    // Both icons show the same horse on a purchase: the second, tinted black, covers the first and
    // then fades away. The other presentations fill only the first.
    Ref<HorseIconWidget> mHorseIconWidget, mHorseIconHideWidget;
    std::vector<Ref<HorseTalentWidget>> mHorseTalents;
    Ref<Node> mNoTalentsRemainObj;

    Ref<Image> mTitleTxtImg, mTitleBgImg;
    /// The backgrounds and arrows for a gain and for a loss, and the words from the worst verdict to the best.
    std::vector<SpritePtr> mTitleBgSprites, mAddOrDealSprites, mTitleTxtSprites;
    // Each presentation turns on its own sections. Apart from mRepairAndBuyObj, which hoof care
    // turns off, no code here turns one off, so the template decides how they start.
    Ref<Node> mSpecailBuyObj, mTitleObj, mSpecailRepairObj, mRepairAndBuyObj, mSpecailGetHorseObj;

    /// A foal's gains; the parent of each is the text of its arrow.
    Ref<Text> mUpSpeedZiZhi, mUpJiaSuZiZhi, mUpNaiLiZiZhi, mUpLingQiaoZiZhi;
    Ref<Text> mUpSpeedShuXing, mUpJiaSuShuXing, mUpNaiLiShuXing, mUpLingQiaoShuXing;

    Ref<Node> mAllAtrObj, mAllZiZhiObj, mLightAtrDownObj, mLightZizhiDownObj;
    Ref<Image> mAtrBgImg, mAtrLabelImg, mZiZhiBgImg, mZiZhiLabelImg;
    std::string mAtrBgPath = kCardTabPath;
    std::string mAtrLabelPath = kAttributeLabelPath;
    std::string mZhizhiLabelPath = kAptitudeLabelPath;
    std::string mAttrQualityPath = kGradeBadgePath;
    std::vector<Color> Colors{kGradeColors.begin(), kGradeColors.end()};

    Ref<Node> mContentBgTran, mHorserBgTran, mTitleSpecailBuyTran, mTitleBgSpecailBuyTran;
    Ref<Group> mNameCanvas, mLeftCanvas, mRightCanvas, mPriceBgCanvas;

    /// The shown horse's aptitudes and race stats.
    AttributeMap FloatNum;
    // Set by ShowCare once the horse is found, and read by CloseBtnClick to decide whether to
    // announce the change.
    bool mIsBaoYang = false;

    // FloatNum and mIsBaoYang are not listed: this class sets them itself while the dialog runs.
    DESCRIBE(BuyHorseDialog, BaseDialog, mHorseHoofOldLvTxt, mHorseHoofNewLvTxt, mLvUpObj, mProcessImg, mProcessTxt,
             mAddTxt, mHorseRoadTag, mZHiZhiQuailtyImg, mDirPriceImg, mQualityImg, mBuyPriceTxt, mShopPriceTxt,
             mGetHorsePriceTxt, mNameTxt, mPowerTxt, mAllZhizhiText, mBaseSpeedTxt, mBaseAccelerateTxt,
             mBaseEnduranceTxt, mBaseDexterousTxt, mSpeedSlider, mAccelerateSlider, mEnduranceSlider, mDexterousSlider,
             mSpeedQualityImg, mAccelerateQualityImg, mEnduranceQualityImg, mDexterousQualityImg, mSpeedZizhiTxt,
             mAccelerateZiZhiTxt, mEnduranceZiZhiTxt, mDexterousZizhiTxt, mHorseIconWidget, mHorseIconHideWidget,
             mHorseTalents, mNoTalentsRemainObj, mTitleTxtImg, mTitleBgImg, mTitleBgSprites, mAddOrDealSprites,
             mTitleTxtSprites, mSpecailBuyObj, mTitleObj, mSpecailRepairObj, mRepairAndBuyObj, mSpecailGetHorseObj,
             mUpSpeedZiZhi, mUpJiaSuZiZhi, mUpNaiLiZiZhi, mUpLingQiaoZiZhi, mUpSpeedShuXing, mUpJiaSuShuXing,
             mUpNaiLiShuXing, mUpLingQiaoShuXing, mAllAtrObj, mAllZiZhiObj, mLightAtrDownObj, mLightZizhiDownObj,
             mAtrBgImg, mAtrLabelImg, mZiZhiBgImg, mZiZhiLabelImg, mAtrBgPath, mAtrLabelPath, mZhizhiLabelPath,
             mAttrQualityPath, Colors, mContentBgTran, mHorserBgTran, mTitleSpecailBuyTran, mTitleBgSpecailBuyTran,
             mNameCanvas, mLeftCanvas, mRightCanvas, mPriceBgCanvas, ButtonClick, CloseBtnClick)
};

namespace {

constexpr Color kOverpaid = Color::Bytes(253, 40, 57);
constexpr Color kLoss{1, 0, 0, 1};
constexpr Color kGain{0, 1, 0, 1};
constexpr float kCareTipDelay = 0.4f;
constexpr float kStepSeconds = 0.2f;
constexpr float kUnveilPause = 0.1f;
constexpr float kBurstSeconds = 0.3f;

/// The talents that judging found, as against the one that the species is born with.
int CountFoundTalents(const HorseBaseInfo& horse) {
    // Without a species row no talent can be told apart as inborn, so every one counts. A horse
    // with three talents, one of them its species' UniqueTalent, gives 2, or 3 if the row is
    // missing.
    const Static_HorseType_t* species = SpeciesOf(horse.ID);
    return static_cast<int>(std::ranges::count_if(horse.talentInfos, [species](const TalentPtr& talent) {
        return !species || talent->talentID != species->UniqueTalent;
    }));
}

// Zero counts as a gain, so an unchanged figure gets a green upward arrow.
void ShowDifference(Text& number, int difference) {
    // The number's parent node must carry a Text, since it is used without a check.
    Text& arrow = *number.GetNode().Parent()->Get<Text>();
    number.SetNumber(difference);
    arrow.SetText(difference < 0 ? "▼" : "▲");
    number.SetColor(difference < 0 ? kLoss : kGain);
    arrow.SetColor(number.GetColor());
    arrow.GetNode().SetActive(true);
}

} // namespace

// An unknown or absent title matches no branch, and the dialog stays open as its template has it.
void BuyHorseDialog::Start() {
    const auto title = GetParameter<std::string>("title", {});
    if (title == "XiangMa")
        ShowPurchase();
    else if (title == "BaoYang")
        ShowCare();
    else if (title == "Get")
        ShowFoal();
}

// Logs and returns null when the stable has no horse with this uid; both callers then close the
// dialog.
MyHorsePtr BuyHorseDialog::OwnedHorse() const {
    const auto uid = GetParameter<std::int64_t>("uid");
    const MyHorsePtr horse = UserModel::Instance().FindHorse(uid);
    if (!horse)
        Log::Error("the stable has no horse {} to present", uid);
    return horse;
}

void BuyHorseDialog::ShowPurchase() {
    const auto horse = GetParameter<DealHorsePtr>("dealHorseInfo");
    if (!horse)
        return Close();
    // The verdict weighs the price paid, the horse's initial price and the number of found
    // talents, so it need not agree with a plain comparison of the two prices.
    const auto [isLoss, rank] =
        GameFunction::GetBuyHorseIsLoseMoney(horse->dealPrice, horse->initPrice, CountFoundTalents(*horse));
    // The loss flag serves as an index: 0 takes the sprite for a gain, 1 the one for a loss. The
    // lists therefore need two entries in that order, and mTitleTxtSprites one for each rank,
    // because at() throws beyond the end.
    mDirPriceImg->SetSprite(mAddOrDealSprites.at(isLoss));
    mTitleBgImg->SetSprite(mTitleBgSprites.at(isLoss));
    mTitleTxtImg->SetSprite(mTitleTxtSprites.at(rank));
    ShowShortNumber(mShopPriceTxt, horse->initPrice);
    ShowShortNumber(mBuyPriceTxt, horse->dealPrice);
    // Equal prices keep the template's colour: paying 1200 for a horse of 1000 is tinted, paying
    // 1000 is not.
    if (horse->initPrice < horse->dealPrice)
        mBuyPriceTxt->SetColor(kOverpaid);

    for (const Ref<Node>& part : {mTitleObj, mSpecailBuyObj, mRepairAndBuyObj})
        part->SetActive(true);
    CommonInit(horse);
    // Must follow CommonInit, which always leaves the attributes page open.
    ShowPage(true);
    mHorseIconHideWidget->InitHorseIcon(horse);
    PlayOpening();
}

void BuyHorseDialog::ShowCare() {
    const MyHorsePtr horse = OwnedHorse();
    if (!horse)
        return Close();
    // Set only after the horse is found, so that a dialog which closes at once announces nothing.
    mIsBaoYang = true;
    After(kCareTipDelay, [this] { Tip(); });
    // The two price texts are shared with the purchase but mean something else here: the first
    // takes the "price" that the opener passed, the second the horse's present price.
    ShowShortNumber(mShopPriceTxt, GetParameter<std::int64_t>("price"));
    ShowShortNumber(mBuyPriceTxt, horse->price);
    mSpecailRepairObj->SetActive(true);
    mRepairAndBuyObj->SetActive(false);
    CommonInit(horse);
    ShowHoofLevel();
}

// Sets the level recorded in the current visit against the player's present one, so the player's
// hoof level and experience must be up to date before the dialog opens.
void BuyHorseDialog::ShowHoofLevel() {
    const UserModel& player = UserModel::Instance();
    const HoofCareVisit& visit = HoofCareVisit::Current();
    mHorseHoofOldLvTxt->SetNumber(visit.mHorseHoofLevel);
    mHorseHoofNewLvTxt->SetNumber(player.mHorseHoofLevel);
    // The new level and whatever surrounds it appear only after a rise: from 3 to 4 they show,
    // from 3 to 3 they are hidden.
    mHorseHoofNewLvTxt->GetNode().Parent()->SetActive(player.mHorseHoofLevel > visit.mHorseHoofLevel);
    mAddTxt->SetText(fmt::format("+{}", visit.mHorseHoofAddExp));

    const auto& levels = StaticDataInterface::MaintenanceLevel;
    const bool isHighest = levels.IsMaxLevel(player.mHorseHoofLevel);
    mLvUpObj->SetActive(GameFunction::IsHoofLevelAtTop());
    // The highest level has no next goal to measure against, so the bar is full and the text is
    // the bare experience. Below it, a level without a table row leaves bar and text untouched.
    if (isHighest) {
        mProcessImg->SetFillAmount(1);
        mProcessTxt->SetNumber(player.mHorseHoofExp);
    } else if (const Static_MaintenanceLevel_t* level = levels.GetData(player.mHorseHoofLevel)) {
        ShowProgress(mProcessTxt, mProcessImg, player.mHorseHoofExp, level->BasicsExp);
    }
}

void BuyHorseDialog::ShowFoal() {
    const MyHorsePtr foal = OwnedHorse();
    if (!foal)
        return Close();
    mSpecailGetHorseObj->SetActive(true);
    ShowShortNumber(mGetHorsePriceTxt, foal->price);
    // Has to come before the comparison, because it fills FloatNum by way of ShowStats.
    CommonInit(foal);

    // A rise is the difference of the figures shown, so that the parent's figure and the rise add up to the foal's.
    const auto parent = GetParameter<AttributeMap>("FloatNum", {});
    // Pairs stats and texts by position, so the texts must follow the order of the stat list, and
    // the list may not exceed four.
    const auto compare = [&](const auto& stats, const std::array<Ref<Text>, 4>& texts) {
        for (size_t i = 0; i < stats.size(); ++i) {
            // A stat that the parent's map lacks keeps its arrow as the template has it, so
            // without a "FloatNum" parameter no arrow is touched. For a foal at 57.2 and a parent
            // at 52.9 the rise is 57 - 52 = 5, where rounding down the raw 4.3 would give 4.
            if (parent.Contains(stats[i]))
                ShowDifference(*texts[i], FloorToInt(FloatNum.At(stats[i])) - FloorToInt(parent.At(stats[i])));
        }
    };
    compare(kHorseStats, {mUpSpeedZiZhi, mUpJiaSuZiZhi, mUpNaiLiZiZhi, mUpLingQiaoZiZhi});
    compare(kRaceStats, {mUpSpeedShuXing, mUpJiaSuShuXing, mUpNaiLiShuXing, mUpLingQiaoShuXing});
    ShowPage(true);
}

void BuyHorseDialog::CommonInit(const HorsePtr& horse) {
    mNameTxt->SetText(HorseNameOf(*horse));
    ShowShortNumber(mPowerTxt, GameFunction::GetHorseFightPower(horse, true));
    mHorseIconWidget->InitHorseIcon(horse);
    ShowRoadTags({mHorseRoadTag}, horse->ID);
    ShowQualityBadge(mQualityImg, horse->ID);
    ShowStats(horse);
    // Attributes are the starting page; the purchase and the foal switch to aptitudes afterwards,
    // while hoof care stays here.
    ShowPage(false);
    mNoTalentsRemainObj->SetActive(horse->talentInfos.empty());
    ShowTalents(mHorseTalents, horse->talentInfos);
}

void BuyHorseDialog::ShowStats(const HorsePtr& horse) {
    ShowAptitudeTotal(horse, mAllZhizhiText, mZHiZhiQuailtyImg, mAttrQualityPath);
    const std::array numbers{mBaseSpeedTxt, mBaseAccelerateTxt, mBaseEnduranceTxt, mBaseDexterousTxt};
    const std::array<AptitudeRow, 4> rows{{{mSpeedSlider, mSpeedQualityImg, mSpeedZizhiTxt},
                                           {mAccelerateSlider, mAccelerateQualityImg, mAccelerateZiZhiTxt},
                                           {mEnduranceSlider, mEnduranceQualityImg, mEnduranceZiZhiTxt},
                                           {mDexterousSlider, mDexterousQualityImg, mDexterousZizhiTxt}}};
    // One index joins a race stat, an aptitude and their widgets, so both stat lists must run
    // speed, acceleration, endurance, dexterity like the arrays above. FloatNum keeps the
    // unrounded race stat and only the text is rounded down: 83.7 shows as 83.
    for (size_t i = 0; i < rows.size(); ++i) {
        FloatNum.Set(kRaceStats[i], GameFunction::GetHorseAttribute(horse, kRaceStats[i], true));
        FloatNum.Set(kHorseStats[i], static_cast<float>(GameFunction::GetHorseZiZhiFigure(horse, kHorseStats[i])));
        numbers[i]->SetNumber(FloorToInt(FloatNum.At(kRaceStats[i])));
        ShowAptitude(horse, kHorseStats[i], rows[i], Colors, mAttrQualityPath);
    }
}

// The two calls get opposite flags, so one page is chosen whenever the other is not. Both tabs
// share a background path and differ in their label.
void BuyHorseDialog::ShowPage(bool ofAptitudes) {
    ShowCardTab({mAllAtrObj, mLightAtrDownObj, mAtrBgImg, mAtrLabelImg}, mAtrBgPath, mAtrLabelPath, !ofAptitudes);
    ShowCardTab({mAllZiZhiObj, mLightZizhiDownObj, mZiZhiBgImg, mZiZhiLabelImg}, mAtrBgPath, mZhizhiLabelPath,
                ofAptitudes);
}

void BuyHorseDialog::PlayOpening() {
    const Ref<Group> veil = mHorseIconHideWidget->GetNode().Get<Group>();
    const std::array details{mLeftCanvas, mRightCanvas, mPriceBgCanvas, mNameCanvas};
    // The starting states are set before the sequence is built, so nothing appears at full size
    // ahead of its turn.
    for (const Ref<Node>& part : {mContentBgTran, mHorserBgTran, mTitleSpecailBuyTran, mTitleBgSpecailBuyTran})
        part->SetScale(0);
    mHorseIconWidget->GetNode().SetActive(false);
    mHorseIconHideWidget->SetTint({0, 0, 0, 1});
    veil->SetAlpha(0);

    // The steps add up to one second: the content until 0.2, the horse's background until 0.4, a
    // pause until 0.5, the unveiling until 0.7 and the title's burst until 1.0.
    const Sequence opening = Sequence(*this)
                                 .Append(TweenScale(*mContentBgTran, 1, kStepSeconds).SetEase(Ease::OutBack))
                                 .Append(TweenScale(*mHorserBgTran, 1, kStepSeconds).SetEase(Ease::OutBack))
                                 .AppendInterval(kUnveilPause)
                                 .AppendCallback([this, veil] {
                                     // The real icon appears in the same callback that makes its
                                     // black double opaque, so the horse is first seen as a
                                     // silhouette.
                                     mHorseIconWidget->GetNode().SetActive(true);
                                     veil->SetAlpha(1);
                                 })
                                 .Append(TweenFade(*veil, 0, kStepSeconds));
    for (const Ref<Group>& detail : details) {
        detail->SetAlpha(0);
        // Joined to the veil's fade, so the details come in while the horse is being revealed.
        opening.Join(TweenFade(*detail, 1, kStepSeconds).SetEase(Ease::Linear));
    }
    opening.Append(TweenScale(*mTitleBgSpecailBuyTran, 1, kBurstSeconds).SetEase(Ease::OutBack)).AppendCallback([this] {
        // The title takes the place of the burst in one step, without a tween of its own.
        mTitleSpecailBuyTran->SetScale(1);
        mTitleBgSpecailBuyTran->SetActive(false);
    });
}

// Names other than these three are ignored.
void BuyHorseDialog::ButtonClick(std::string_view name) {
    if (name == "Attr" || name == "ZiZhi")
        ShowPage(name == "ZiZhi");
    else if (name == "expTip")
        DialogManager::CreateDialog(Constant::MaintainHoofExpTipDialog);
}

void BuyHorseDialog::CloseBtnClick() {
    AudioManager::PlayDefaultClickSound();
    // Only hoof care sends this message, and it goes out before the dialog closes.
    if (mIsBaoYang)
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_HORSEMOOD);
    Close();
}

REGISTER_CLASS(BuyHorseDialog)

} // namespace paddock
