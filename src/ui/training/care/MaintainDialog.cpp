/*
 * Drives one horse's treatment as a chain of steps. Start plans the steps, shows them on the title
 * strip, gives the tools their callbacks for mood and for the next step, and begins the visit's
 * first step. From then on a tool calls back into MaskAnim, which leads through SetMaintainType to
 * the next tool, until the final step reaches Finish. Finish and Skip both go through Care, which
 * sends the request, and then open the result card. mIsCared records a successful care and turns
 * later requests away.
 */
#include "ui/training/care/MaintainDialog.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/player/Goods.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"
#include "ui/training/care/QteCtr.h"
#include "ui/training/care/RepaireTitleItem.h"
#include "widgets/Tickets.h"

namespace paddock {

namespace {

// Finish hides its title at 0.01 + 1.5 = 1.51 seconds, so the care is asked for just after that.
constexpr float kFinishSeconds = 1.52f;
/// The shares are single floats, so a whole treatment may sum to a hair below 1.
constexpr float kFullMood = 1 - 1e-4f;
constexpr float kMiddleMood = 0.49f;

} // namespace

REGISTER_CLASS(MaintainDialog)

void MaintainDialog::Start() {
    mMoodImg->SetFillAmount(0);
    ShowTickets(mBaoYangJuanTxt, Constant::Ticket_Baoyang);
    mAdsIconObj->SetActive(GameFunction::GetExtraPayment(PaidExtra::CareSkip) != ExtraPayment::Ticket);
    // Without an owned horse there is no plan, so no tool is registered and no step begins.
    if (!Plan())
        return;
    ShowStrip();
    mRepairHorseShoeObj->SetActive(true);
    mSignUpRepairObj->SetActive(true);
    // Adding 0 leaves the sum alone but puts the marker and the mood pictures into their starting
    // state.
    SetMoodImgFillAmount(0);
    RegisterTools();
    SetMaintainType(HoofCareVisit::Current().Head());
}

bool MaintainDialog::Plan() {
    mHorseuId = GetParameter<std::int64_t>("uid", 0);
    UserModel& player = UserModel::Instance();
    if (!player.FindHorse(mHorseuId)) {
        Log::Error("不存在{}", mHorseuId);
        return false;
    }
    HoofCareVisit& visit = HoofCareVisit::Current();
    mTempMaintainTyeps = visit.PlanTreatment(mHorseuId);
    const std::vector<MaintainType>& steps = visit.mMaintainNeedExcutes;
    // Object i stands for the step with enum value i + 1, so the first object shows if the steps
    // include value 1. These objects follow the visit's own list of steps, while the strip and the
    // mood shares follow the list PlanTreatment returned.
    for (size_t i = 0; i < mAllObjs.size(); ++i)
        mAllObjs[i]->SetActive(std::ranges::count(steps, static_cast<MaintainType>(i + 1)) > 0);
    return true;
}

void MaintainDialog::ShowStrip() {
    // With four steps planned, the first four items show and the first three get their slider set;
    // the fourth has no step after it.
    const size_t planned = mTempMaintainTyeps.size();
    for (size_t k = 0; k < mRepaireTitleItems.size(); ++k) {
        RepaireTitleItem& item = *mRepaireTitleItems[k];
        item.SetActive(k < planned);
        if (k < planned)
            item.Init(mTempMaintainTyeps[k]);
        item.SetSlider(k + 1 < planned);
    }
}

void MaintainDialog::RegisterTools() {
    const auto planned = static_cast<float>(mTempMaintainTyeps.size());
    // Each step is an equal share of the mood bar; a plan of nothing has no share to give.
    const float s = planned > 0 ? (100 / planned) / 100 : 0;
    const CareTool::NextStep next = WhileAlive([this](MaintainType type, bool isAnim, std::function<void()> atDark) {
        MaskAnim(type, isAnim, std::move(atDark));
    });
    const CareTool::MoodChange mood = WhileAlive([this](float value) { SetMoodImgFillAmount(value); });
    // All nine tools are registered, whether their step is planned or not, with the same share:
    // for four planned steps s is 100 / 4 / 100 = 0.25.
    for (const Ref<CareTool>& tool : {mRemoveNails, mPolishingHorseShoe, mSlenderHorseShoe, mTweezers, mKnife, mHammer,
                                      mSmearTheWound, mChoppingStrangeHorseShoe, mPryOffHorseHoof})
        tool->Regist(mQteCtr, next, mood, s);
}

CareTool* MaintainDialog::ToolFor(MaintainType maintainType) const {
    switch (maintainType) {
    case MaintainType::ChoppingStrangeHorseShoe:
        return mChoppingStrangeHorseShoe.Get();
    case MaintainType::SlenderHorseShoe:
        return mSlenderHorseShoe.Get();
    case MaintainType::Nail:
        return mTweezers.Get();
    case MaintainType::PryOffHorseHoof:
        return mPryOffHorseHoof.Get();
    case MaintainType::Knife:
        return mKnife.Get();
    case MaintainType::RemoveNails:
        return mRemoveNails.Get();
    case MaintainType::SmearTheWound:
        return mSmearTheWound.Get();
    case MaintainType::PolishingHorseShoe:
        return mPolishingHorseShoe.Get();
    case MaintainType::Hammer:
        return mHammer.Get();
    default:
        return nullptr;
    }
}

// The current step is stored before anything else, so Current() already names the new step while
// the titles change and the tool starts. A type for which ToolFor has no tool ends here with just
// the titles updated.
void MaintainDialog::SetMaintainType(MaintainType maintainType) {
    maintainTypeCur = maintainType;
    if (maintainType == MaintainType::Finially)
        return Finish();
    TitleCtr(maintainType);
    CareTool* tool = ToolFor(maintainType);
    if (!tool)
        return;
    if (maintainType == MaintainType::Nail) {
        mRepairHorseShoeObj->SetActive(true);
        mSignUpRepairObj->SetActive(true);
    }
    tool->Excute();
}

void MaintainDialog::MaskAnim(MaintainType maintainType, bool isAnim, std::function<void()> atDark) {
    if (maintainType == MaintainType::Finially || !isAnim)
        return SetMaintainType(maintainType);
    Group& mask = *mMaskCanvasGroup;
    mask.GetNode().SetActive(true);
    // Two fades must not drive the same mask, so one still running is dropped first.
    mSequence.Kill();
    mSequence = Sequence(*this)
                    .AppendInterval(0.5f)
                    .Append(TweenFade(mask, 1, 0.3f))
                    .AppendCallback([this, maintainType, atDark = std::move(atDark)] {
                        if (atDark)
                            atDark();
                        SetMaintainType(maintainType);
                    })
                    .Append(TweenFade(mask, 0, 0.2f))
                    .AppendCallback([this] { mMaskCanvasGroup->GetNode().SetActive(false); });
}

// The value is added to the sum, not set as the fill. A sum of 0.5 on the default track of 856
// sends the marker to 428 and picks picture 1, since 0.5 is above 0.49. The fill is capped at 1
// but the sum is not.
void MaintainDialog::SetMoodImgFillAmount(float value) {
    mMoodSum += value;
    const float fill = std::min(mMoodSum, 1.0f);
    mMoodImg->SetFillAmount(fill);
    TweenLocalMoveX(*mMoodObj, fill * mMoodTrack, 0.2f).OwnedBy(*this);
    const size_t mood = mMoodSum >= kFullMood ? 2 : fill > kMiddleMood ? 1 : 0;
    if (mood < mModeTitleSprites.size())
        mModeTitleImg->SetSprite(mModeTitleSprites[mood]);
    if (mood < mModeSprites.size())
        mModeImg->SetSprite(mModeSprites[mood]);
}

void MaintainDialog::TitleCtr(MaintainType maintainType) {
    int current = -1;
    for (size_t k = 0; k < mRepaireTitleItems.size(); ++k) {
        const RepaireTitleItem& item = *mRepaireTitleItems[k];
        if (!item.GetNode().IsActive())
            continue;
        item.SetLight(maintainType);
        if (item.mCurMaintainType == maintainType)
            current = static_cast<int>(k);
    }
    if (current <= 0)
        return;
    // If the current step is item 2, items 0 and 1 get 1 and the rest 0. For the first item, or a
    // step that is not on the strip, the sliders are left as they were.
    for (size_t k = 0; k < mRepaireTitleItems.size(); ++k)
        mRepaireTitleItems[k]->SetSlider(static_cast<int>(k) < current ? 1 : 0);
}

std::int64_t MaintainDialog::GetRemainExp() const {
    // The same 1 that QteCtr::GetIndex gives for a miss.
    constexpr int kMissed = 1;
    return HoofCareVisit::Current().ExperienceLeft(kMissed);
}

void MaintainDialog::Finish() {
    mQteCtr->SetShowQte(false);
    PlayClip(mFinishedSkeleton, "animation");
    After(0.01f, [this] {
        Node& title = *mAnimTran;
        title.SetActive(true);
        mNoLightObjCanvas->SetAlpha(1);
        mLightObjCanvas->SetAlpha(1);
        title.SetScale(0);
        TweenScale(title, 1, 0.1f).OwnedBy(*this);
        After(1.5f, [this] { mAnimTran->SetActive(false); });
    });
    After(kFinishSeconds, [this] { Care(false, [this](std::int64_t price) { OpenCard(price); }); });
}

void MaintainDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "CloseBtn")
        DialogManager::AddPopDialog("是否确认退出?", WhileAlive([this] { DialogManager::DestroyDialog(Ref(this)); }),
                                    [] {});
    else if (name == "FinishedBtn")
        Skip();
}

void MaintainDialog::Skip() {
    if (mIsCared)
        return;
    // Runs once the care has succeeded, so a failed request earns no experience for the steps
    // left.
    const auto skipped = [this](std::int64_t price) {
        ApiHelper::AddHorseHoofExp(GetRemainExp());
        OpenCard(price);
    };
    // The care takes the ticket itself.
    if (GameFunction::GetExtraPayment(PaidExtra::CareSkip) == ExtraPayment::Ticket)
        return Care(true, skipped);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_MaintainDialogFinished,
                               WhileAlive([this, skipped] { Care(true, skipped); }));
}

// The callback runs just for an answer with code 0. Any other code leaves mIsCared clear, so Skip
// can ask again. isAds is true for a skip paid by ticket as well as by advert.
void MaintainDialog::Care(bool isAds, std::function<void(std::int64_t)> then) {
    if (mIsCared)
        return;
    ApiHelper::MaintainHorse(mHorseuId, isAds, [this, then = std::move(then)](int code, std::int64_t price) {
        if (code != 0)
            return;
        mIsCared = true;
        then(price);
    });
}

// The dialog stays until the card calls back, and is then destroyed whatever the bool says.
void MaintainDialog::OpenCard(std::int64_t price) {
    DialogManager::CreateDialog(Constant::BuyHorseDialog,
                                {{"price", price}, {"uid", mHorseuId}, {"title", std::string("BaoYang")}},
                                WhileAlive([this](bool) { DialogManager::DestroyDialog(Ref(this)); }));
}

} // namespace paddock
