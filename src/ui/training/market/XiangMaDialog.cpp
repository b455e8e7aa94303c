/*
 * Runs the judging of one horse: the player turns it, asks about spots, watches the price move and
 * then buys. Start fills the figures and launches the loading of the model; until that ends the
 * model pointer is null, and turning, asking and the mirror wait for it. An answered question goes
 * through HearAnswer, the curve and RecordMark to a new bill row, while the mirror's finds are
 * played by RevealMarks. The cover set by SetBusy is the lock that these paths share, and each
 * path that raises it must lower it again unless the dialog is about to close.
 */
#include "ui/training/market/XiangMaDialog.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/resources/ResourceManager.h"
#include "model/UserModel.h"
#include "model/market/Market.h"
#include "model/market/MarketVisit.h"
#include "model/player/Guide.h"
#include "model/player/Unlocks.h"
#include "ui/training/market/AskPanel.h"
#include "ui/training/market/InjuryItem.h"
#include "widgets/CurveWidget.h"
#include "widgets/GuideHand.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"
#include "widgets/Tickets.h"
#include "widgets/XiangMaWidget.h"

namespace paddock {

namespace {

constexpr float kModelScale = 1.5f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kDarkSeconds = 0.02f;
constexpr float kEffectSeconds = 1.17f;
constexpr float kPricePop = 1.5f;
constexpr float kPricePopSeconds = 0.35f;
constexpr float kRevealSpeed = 2.5f;
// The reveal plays at 2.5 times speed, so drawing one mark takes 2.5 / 2.5 = 1 second and the rest
// between two marks 0.6 / 2.5 = 0.24 seconds.
constexpr float kRevealDrawSeconds = 2.5f / kRevealSpeed;
constexpr float kRevealRestSeconds = 0.6f / kRevealSpeed;
constexpr int kTutorialQuestions = 4;
constexpr int kFixedTalentBatch = 2;

enum class Mirror { Nothing, Front, Back };

struct TurnStep {
    DirectionType to;
    Mirror mirror;
};

// Turning right goes from Body to BodyImg, ReflexiveMirrorImg, Reflexivity and back to Body;
// turning left walks the same ring the other way. Body falls under the default case.
TurnStep StepFrom(DirectionType from, bool toRight) {
    using enum DirectionType;
    switch (from) {
    case BodyImg:
        return toRight ? TurnStep{ReflexiveMirrorImg, Mirror::Back} : TurnStep{Body, Mirror::Front};
    case Reflexivity:
        return toRight ? TurnStep{Body, Mirror::Front} : TurnStep{ReflexiveMirrorImg, Mirror::Back};
    case ReflexiveMirrorImg:
        return toRight ? TurnStep{Reflexivity, Mirror::Back} : TurnStep{BodyImg, Mirror::Front};
    default:
        return toRight ? TurnStep{BodyImg, Mirror::Front} : TurnStep{Reflexivity, Mirror::Nothing};
    }
}

/// Empty for a mark that the table lacks.
std::string SpotOf(const HorseScarInfo& mark) {
    const Static_HorseScar_t* row = StaticDataInterface::HorseScar.GetDataByID(mark.scarID);
    return row ? row->Mod : std::string();
}

} // namespace

void XiangMaDialog::Start() {
    dealHorseInfo = GetParameter<DealHorsePtr>("horseMsg");
    horseRoomId = GetParameter<std::string>("horseRoomId");
    const Static_Racecourse_t* course = StaticDataInterface::RaceCourse.GetSingleDataByID(horseRoomId);
    // The rest of the class uses the horse without testing it, so the dialog must not go on
    // without one.
    if (!dealHorseInfo || !course)
        return Close();
    mAllAskCount = GameFunction::GetAssessmentAskTimes(UserModel::Instance().mAccountLevel);

    FlashMask();
    ShowCourseScenery(mSceneryImg, horseRoomId);
    ShowHorseFigures();
    ShowTickets(mMirrunJuanCountTxt, Constant::Ticket_Mirrun);
    mLightBuyLabelObj->SetActive(true);
    RefreshButtons();
    ShowShortNumber(mPriceTxt, dealHorseInfo->initPrice);
    ShowShortNumber(mGoldTxt, dealHorseInfo->dealPrice);
    mStartInjuryItem->Init_2(static_cast<float>(dealHorseInfo->initPrice));
    mCurveWidgetCtrl->InitItem(static_cast<float>(dealHorseInfo->initPrice));
    // Started last and run in the background, so the names and prices are on screen while the
    // model is still loading.
    Run(BringHorse());
}

void XiangMaDialog::ShowHorseFigures() {
    mNameTxt->SetText(HorseKindName(dealHorseInfo->ID));
    ShowQualityBadge(mQualityImg, dealHorseInfo->ID);
    ShowAptitudeTotal(dealHorseInfo, mZhizhiTxt, mZHiZhiQuailtyImg, mAttrQualityPath);
    // Both arrays must follow the order of kHorseStats, because the loop pairs them by index
    // alone.
    const std::array numbers{mSpeedTxt, mAccelerateTxt, mEnduranceTxt, mDexterousTxt};
    const std::array plates{mSpeedBgImg, mAcceletationBgImg, mEnduranceBgImg, mDexterousBgImg};
    for (size_t i = 0; i < kHorseStats.size(); ++i)
        ShowAptitudePlate(dealHorseInfo, kHorseStats[i], numbers[i], plates[i], mAttrQualityBgPath);
}

Task<> XiangMaDialog::BringHorse() {
    const auto model = co_await ResourceManager::LoadResourceAsync(XiangMaWidget::TemplateOf(dealHorseInfo->ID));
    // A failed load leaves the model pointer null and the idle hint unstarted. The screen stays
    // open, but turning and the mirror do nothing and a question is answered with a tip.
    if (!model)
        co_return;
    mXiangMaWidgetCtrl = &PlaceHorseModel(*model, mHorseParentTran, kModelScale);
    mXiangMaWidgetCtrl->GetFrontHorse().SetPos();
    Run(mXiangMaWidgetCtrl->InitHorse(dealHorseInfo, true,
                                      [this](const std::string& spot) { ClickScarCallBack(spot); }));
    co_await EndOfFrame();
    ReplayFoundMarks();
    lasterTime = Clock::Get().Time();
    // Scheduled only now, because the hint looks up spots on the loaded model.
    StartScheduler([this] { GuideTheIdle(); }, 0);
}

void XiangMaDialog::ReplayFoundMarks() {
    // Rebuilds the bill for a horse that was judged before. Each point goes through RecordMark
    // without effects, so the price labels show the current price, not the one at that point. The
    // spot is copied into the callback, which therefore does not depend on the mark.
    for (const auto& [mark, price] : GameFunction::GetDealPriceCurve(*dealHorseInfo))
        mCurveWidgetCtrl->AddPoint(static_cast<float>(price), static_cast<int>(mark->scarType), 0,
                                   [this, spot = SpotOf(*mark)] { RecordMark(spot, false); });
}

void XiangMaDialog::RefreshButtons() {
    const int questionsLeft = GameFunction::GetDealQuestionsLeft(*dealHorseInfo);
    ShowCount(mAskAllCountTxt, questionsLeft, mAllAskCount);
    // The first sprite is the spent look. The buy button borrows it too while questions are still
    // due.
    mAskBtnBgImg->SetSprite(mBgSprite.at(questionsLeft > 0 ? 1 : 0));

    const int questionsDue = GameFunction::GetDealQuestionsDue(horseRoomId, *dealHorseInfo);
    mMinAskCountTxt->SetNumber(questionsDue);
    mRemainObj->SetActive(questionsDue > 0);
    mBuyBgImg->SetSprite(questionsDue > 0 ? mBgSprite.at(0) : mLightBuyBgSprite);
    // A horse is mirrored once.
    if (dealHorseInfo->isLookAll)
        mLookAllButton->SetActive(false);
}

void XiangMaDialog::SetBusy(bool isBusy) {
    // The cover is more than a picture: ButtonClick, ChangeView and GuideTheIdle read its active
    // state to learn whether the screen is busy.
    mMask2Obj->SetActive(isBusy);
    mBuyBtn->SetInteractable(!isBusy);
    mInquiryBtn->SetInteractable(!isBusy);
}

void XiangMaDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    // The cover stops a finger, but not a tap that the tutorial passes on or a press that began before it.
    if (mMask2Obj->IsActive())
        return;
    if (name == "CloseBtn")
        Close();
    else if (name == "LeftBtn" || name == "RightBtn")
        Turn(name == "RightBtn");
    else if (name == "AskBtn")
        Ask();
    else if (name == "BuyBtn")
        Buy();
    else if (name == "LookAll")
        OfferLookAll();
    else if (name == "ScarMsg")
        DialogManager::CreateDialog(Constant::HorseScarMagDialog);
}

void XiangMaDialog::StartGuideEvent(std::string_view event) {
    if (event == "hiedeLookAllButton") {
        mLookAllButton->SetActive(false);
    } else if (event == "fixTalent") {
        // This index makes OfferLookAll pass an empty advert position, which makes the mirror
        // free, and it also goes along with the mirror and purchase commands.
        mGuideIndex = kFixedTalentBatch;
    } else if (event == "firstGuide") {
        // Turns on the idle hint. The close button is hidden with it, so the player cannot leave
        // by that button during the first guide.
        mIsFirstGuide = true;
        mCloseBtn->SetActive(false);
    }
}

// Turning

void XiangMaDialog::Turn(bool toRight) {
    if (mXiangMaWidgetCtrl)
        FlashMask([this, toRight] { ChangeView(toRight); });
}

void XiangMaDialog::FlashMask(std::function<void()> whileDark) {
    // The running fade is ended first, so two sequences never drive the mask together. A full
    // flash lasts 0.2 + 0.02 + 0.2 = 0.42 seconds, and the given action runs between the fades,
    // when the view is black.
    mSwitchAction.Kill();
    mSwitchAction = Sequence(*this).Append(TweenColor(*mMaskImg, {0, 0, 0, 1}, kMaskSeconds).SetEase(Ease::Linear));
    if (whileDark)
        mSwitchAction.AppendCallback(std::move(whileDark));
    mSwitchAction.AppendInterval(kDarkSeconds)
        .Append(TweenColor(*mMaskImg, {0, 0, 0, 0}, kMaskSeconds).SetEase(Ease::Linear));
}

void XiangMaDialog::ChangeView(bool toRight) {
    const TurnStep step = StepFrom(mCurrentDirType, toRight);
    XiangMaWidget& horse = *mXiangMaWidgetCtrl;
    mCurrentDirType = step.to;
    if (step.mirror != Mirror::Nothing) {
        Node& facing = (step.mirror == Mirror::Front ? horse.GetFrontHorse() : horse.GetBackHorse()).GetNode();
        facing.SetScale(facing.Scale() * Vec3(-1, 1, 1));
    }
    // The front model serves both body views and the back model the other two. GetShowHorse
    // answers for the model now facing, so it must be asked after this switch.
    horse.ShowHorse(step.to == DirectionType::Body || step.to == DirectionType::BodyImg);
    horse.GetShowHorse().SetPos();

    // The selection went with the view, so a question that was not yet asked goes too.
    if (mIsAsking && !mMask2Obj->IsActive()) {
        mIsAsking = false;
        mAskPanel->Hide();
    }
}

// Asking

void XiangMaDialog::ClickScarCallBack(const std::string& spot) {
    mAskPanel->AskFirstMove(spot, dealHorseInfo);
    // From now until the answer or a turn, the idle hint points at the question button instead of
    // a spot.
    mIsAsking = true;
}

void XiangMaDialog::Ask() {
    // The answer comes after the bubble's flight, so the screen asks first what the command would say.
    if (const Verdict verdict = GameFunction::CanCheckDealHorse(*dealHorseInfo); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    // An empty trace name means that no spot is selected on the facing model, so there is nothing
    // to ask about.
    if (!mXiangMaWidgetCtrl || mXiangMaWidgetCtrl->GetShowHorse().TraceName().empty())
        return DialogManager::AddTipDialog("请选择要询问的位置");
    mAskPanel->Init([this](const std::string& spot, ScarType type) { HearAnswer(spot, type); });
    // The controls stay locked through the bubble's flight and the drawing of the curve, until
    // RecordMark frees them.
    SetBusy(true);
}

void XiangMaDialog::HearAnswer(const std::string& spot, ScarType type) {
    // The check must come before the price is read, because the new point is to carry the price
    // after this answer. The bill row waits until the curve has reached that point.
    CheckMark(spot);
    mCurveWidgetCtrl->AddPoint(static_cast<float>(dealHorseInfo->dealPrice), static_cast<int>(type), 1, [this, spot] {
        RecordMark(spot, true);
        // Tested for equality, so the command fires on the fourth question and not again on the
        // fifth. Replayed marks do not pass through here.
        if (dealHorseInfo->checkTimes == kTutorialQuestions)
            Guide::Instance().TriggerCommand(GuideCommand::XiangMaAskTimes);
    });
}

void XiangMaDialog::CheckMark(const std::string& spot) {
    ApiHelper::CheckDealHorse(MarketVisit::Current().DealHouseID, dealHorseInfo->UID, spot);
}

void XiangMaDialog::RecordMark(const std::string& spot, bool withEffects) {
    SetBusy(false);
    mIsAsking = false;
    // Restarts the idle clock, so the hint waits its full time again after each mark.
    lasterTime = Clock::Get().Time();
    AddMarkRow(spot, dealHorseInfo->dealPrice, withEffects);
    mXiangMaWidgetCtrl->GetShowHorse().HideMask(spot);
    RefreshButtons();
}

void XiangMaDialog::AddMarkRow(const std::string& spot, std::int64_t price, bool withEffects) {
    // A spot without a mark, or a bill with no free row, ends here and leaves the price labels
    // untouched as well.
    const ScarPtr mark = GameFunction::GetDealHorseAttributeByMode(spot, dealHorseInfo);
    if (!mark || mAttributeIndex >= mInjuryItems.size())
        return;
    // One spot has a name for each type, split by semicolons and picked by the type's number: type
    // 2 takes the third name.
    const auto names = Split(StaticDataInterface::HorseScar.GetDataByMod(spot)->ScarName, ';');
    mInjuryItems[mAttributeIndex++]->Init(mark->scarType, names.at(static_cast<size_t>(mark->scarType)),
                                          mark->fallPrice, static_cast<float>(dealHorseInfo->initPrice), true);
    ShowShortNumber(mPriceTxt, price);
    ShowShortNumber(mGoldTxt, price);
    if (!withEffects)
        return;

    // The price jumps to 1.5 times its size and settles back to 1 in 0.35 seconds.
    mPriceTxt->GetNode().SetScale(kPricePop);
    TweenScale(mPriceTxt->GetNode(), 1, kPricePopSeconds).SetEase(Ease::OutBack);
    // Only a talent and a severe injury have an effect of their own; the other types just pop the
    // price.
    if (mark->scarType == ScarType::Talent) {
        AudioManager::PlaySound("Sound/XiangMa_FaXianTianFu.wav");
        PlayEffect(mFindSkeG, "inborn", kEffectSeconds);
    } else if (mark->scarType == ScarType::Severe) {
        PlayEffect(mFindSkeG, "preferential", kEffectSeconds);
    }
}

// The paid reveal

void XiangMaDialog::OfferLookAll() {
    if (!mXiangMaWidgetCtrl)
        return;
    const std::function<void(bool)> reveal = WhileAlive([this](bool isAds) { LookAllRefresh(isAds); });
    const std::string advertPosition = mGuideIndex == kFixedTalentBatch ? "" : "mate_mfzs";
    DialogManager::CreateDialog(Constant::MirrunLookHorseDialog, {{"callBack", reveal},
                                                                  {"adsPos", advertPosition},
                                                                  {"dealHorseUID", dealHorseInfo->UID},
                                                                  {"guideIndex", mGuideIndex}});
}

// The mirror finds its marks all at once and ahead of the show, so that a player who quits during it keeps what was
// paid for; the show then goes through what it found.
void XiangMaDialog::LookAllRefresh(bool isAds) {
    // Must be read before the command, which adds its own finds. If 3 marks were known, those with
    // a click index up to 3 are dropped below and the list starts at 4.
    const int foundBefore = dealHorseInfo->checkTimes;
    ApiHelper::LookAllDealHorse(MarketVisit::Current().DealHouseID, dealHorseInfo->UID, mGuideIndex, isAds);
    ShowTickets(mMirrunJuanCountTxt, Constant::Ticket_Mirrun);
    std::vector<DealPricePoint> findings = GameFunction::GetDealPriceCurve(*dealHorseInfo);
    std::erase_if(findings, [&](const DealPricePoint& point) { return point.mark->clickIndex <= foundBefore; });

    mXiangMaWidgetCtrl->GetShowHorse().HideAllMask();
    mXiangMaWidgetCtrl->GetShowHorse().CancleChoose();
    mAskPanel->Hide();
    RefreshButtons();
    Run(RevealMarks(std::move(findings)));
}

// The list is taken by value because the routine outlives its caller, and the loop's references
// point into it across every wait.
Task<> XiangMaDialog::RevealMarks(std::vector<DealPricePoint> findings) {
    SetBusy(true);
    for (const auto& [mark, price] : findings) {
        // The rest comes before each mark but the first. Three marks thus take 3 x 1 + 2 x 0.24 =
        // 3.48 seconds; an empty list skips the loop and never reaches front().
        if (mark != findings.front().mark)
            co_await Seconds(kRevealRestSeconds);
        mAskPanel->React(mark->scarType);
        mCurveWidgetCtrl->AddPoint(static_cast<float>(price), static_cast<int>(mark->scarType), kRevealSpeed);
        co_await Seconds(kRevealDrawSeconds);
        // The point's own price is passed on, so the labels move one mark at a time and do not
        // jump to the final price.
        AddMarkRow(SpotOf(*mark), price, true);
    }
    // The controls come back before the last effect has ended; only the ask panel waits for it.
    SetBusy(false);
    co_await Seconds(kEffectSeconds);
    mAskPanel->Hide();
}

// Buying

void XiangMaDialog::Buy() {
    // Short of nothing but gold, the horse waits for the offer of gold; any other refusal is the command's to tip.
    if (GameFunction::CanEndDealHorse(dealHorseInfo).code != ResultCode::kGoldShort)
        return EndDeal();
    // A price of 5000 against 3200 gold asks the dialog for 1800.
    const std::int64_t missing = dealHorseInfo->dealPrice - PlayerGold();
    const std::function<void()> leave = WhileAlive([this] { Close(); });
    const std::function<void()> topUp = WhileAlive([this] { TopUpAndBuy(); });
    DialogManager::CreateDialog(Constant::AdsAddGoldDialog, {{"gold", missing}, {"exit", leave}, {"confirm", topUp}});
}

void XiangMaDialog::TopUpAndBuy() {
    // The gold has to be added before the deal is ended. EndDeal is called directly, not through
    // Buy, so the offer of gold does not come up a second time.
    ApiHelper::AddDealGoldByAds(dealHorseInfo);
    EndDeal();
}

void XiangMaDialog::EndDeal() {
    ApiHelper::EndDealHorse(dealHorseInfo, mGuideIndex, [this](int code, std::int64_t uid) {
        // After a refusal the player stays on this screen with the controls as they were.
        if (code != ResultCode::kDone)
            return;
        // Not lowered again, because closing the purchase dialog closes this one too.
        SetBusy(true);
        DialogManager::CreateDialog(Constant::BuyHorseDialog,
                                    {{"title", std::string("XiangMa")}, {"uid", uid}, {"dealHorseInfo", dealHorseInfo}},
                                    WhileAlive([this](bool) { Close(); }));
    });
}

// The first tutorial's hint

void XiangMaDialog::GuideTheIdle() {
    if (!mIsFirstGuide)
        return;
    const bool hasWorkLeft = GameFunction::GetDealQuestionsDue(horseRoomId, *dealHorseInfo) > 0;
    const bool isFree = !mMask2Obj->IsActive() && !mSwitchAction.IsActive() && !Guide::Instance().IsGuiding();
    // A selected spot calls for the hint at once; otherwise the player must have been idle for
    // longer than maxTimeOffset. If any of the three conditions fails, a hint already showing is
    // ended.
    const bool needsHelp = mIsAsking || Clock::Get().Time() - lasterTime > maxTimeOffset;
    if (!hasWorkLeft || !isFree || !needsHelp)
        mGuideAnimator->EndGuide();
    else if (mGuideAnimator->GetNode().IsActive())
        mGuideAnimator->PointAt(HintTarget());
    else
        mGuideAnimator->StartClickGuideByPos(HintTarget());
}

Vec3 XiangMaDialog::HintTarget() const {
    if (mIsAsking)
        return mInquiryBtn->GetNode().Position();
    const XiangMaCtrl& facing = mXiangMaWidgetCtrl->GetShowHorse();
    const std::vector<std::string> spots = facing.GetShowMaskName(facing.GetNode());
    // When the facing side has no masked spot left, the hint points at the right arrow so that the
    // player turns the horse.
    return spots.empty() ? mRightArrObj->Position() : facing.GetBonePos(spots.front());
}

REGISTER_CLASS(XiangMaDialog)

} // namespace paddock
