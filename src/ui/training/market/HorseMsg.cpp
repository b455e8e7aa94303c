/*
 * Fills the panel of a chosen horse and runs its evaluation. Init stores the horse and the tag
 * callback, then draws through Refresh, which leaves the single stats to CtrAttribute. A tap
 * checks how the evaluation can be paid for, and EndPingGu sends the request and draws again. What
 * is known is read from the horse's attributeStatus at each drawing and isn't kept here, so Init
 * must have set the horse before anything else runs.
 */
#include "ui/training/market/HorseMsg.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/market/Market.h"
#include "model/market/MarketVisit.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"
#include "widgets/Tickets.h"

namespace paddock {

namespace {

constexpr char kUnknown[] = "???";

} // namespace

bool IsEvaluated(const DealHorseInfo& horse) {
    // One part still unknown is enough to make this false; a horse with no parts listed counts as
    // evaluated.
    return std::ranges::all_of(horse.attributeStatus, [](const auto& part) { return part.second; });
}

void HorseMsg::Init(const std::string& courseID, DealHorsePtr horse, std::function<void(bool)> showTags) {
    mHorseRoomId = courseID;
    mDealHorseInfo = std::move(horse);
    mShowTagsAction = std::move(showTags);
    maxAssessmentCount = GameFunction::GetAssessmentSlotCount(UserModel::Instance().mAccountLevel);
    Refresh();
}

void HorseMsg::Refresh() {
    const bool isKnown = IsAllShow();
    mLookBtnObj->SetActive(!isKnown);
    mZhizhiObj->SetActive(isKnown);
    // Called without a test, so Init must be given a callback that can be called.
    mShowTagsAction(isKnown);
    if (isKnown) {
        ShowAptitudeTotal(mDealHorseInfo, mZhizhiTxt, mZhizhiQualityImg, mAttrQualityPath2);
        ShowQualityBadge(mQualityImg, mDealHorseInfo->ID);
        ShowShortNumber(mRunningPowerTxt, GameFunction::GetHorseFightPower(mDealHorseInfo, true));
    } else {
        mRunningPowerTxt->SetText(kUnknown);
    }

    // Exactly one of three marks shows, in the order free, ticket, advert: with 2 free evaluations
    // left, tickets aren't offered. The advert's mark also shows when no payment is left.
    const bool isFree = FreeEvaluations() > 0;
    const bool hasTicket = GameFunction::GetExtraPayment(PaidExtra::Assessment) == ExtraPayment::Ticket;
    ShowTickets(mPingGuTxt, Constant::Ticket_Pinggu);
    mAssessmentTxt->GetNode().Parent()->SetActive(isFree);
    mPingGuTxt->GetNode().Parent()->SetActive(!isFree && hasTicket);
    mAdsObj->SetActive(!isFree && !hasTicket);
    CtrAttribute(false);
}

void HorseMsg::CtrAttribute(bool showAll) {
    ShowCount(mAssessmentTxt, FreeEvaluations(), maxAssessmentCount);
    // The three arrays are read with the index of kHorseStats, so their order must match its
    // order, or a stat would show under another's label.
    const std::array numbers{mSpeedTxt, mAccelerationTxt, mEnduranceTxt, mDexterousTxt};
    const std::array plates{mSpeedBgImg, mAccelerationBgImg, mEnduranceBgImg, mDexterousBgImg};
    const std::array grades{mSpeedQualityImg, mAccelerationQualityImg, mEnduranceQualityImg, mDexterousQualityImg};
    for (size_t i = 0; i < kHorseStats.size(); ++i) {
        const AttributeType stat = kHorseStats[i];
        // Each stat is revealed by its own Pct part, so a horse can be known in part; showAll
        // overrides this.
        const bool isShown = showAll || mDealHorseInfo->attributeStatus.Get(PartOf(stat, AttributePart::Pct));
        grades[i]->GetNode().Parent()->SetActive(isShown);
        if (isShown) {
            const int grade = ShowAptitudePlate(mDealHorseInfo, stat, numbers[i], plates[i], mAttrQualityBgPath);
            ShowGradeBadge(grades[i], grade, mAttrQualityPath);
        } else {
            numbers[i]->SetText(kUnknown);
            // The plate is reset as well, because the panel is reused and would otherwise keep the
            // grade colour of a horse shown before.
            EngineHelper::UpdateSprite(mAttrQualityBgPath + "1.png", plates[i]);
        }
    }
}

void HorseMsg::ButtonClick() {
    const std::string& houseID = MarketVisit::Current().DealHouseID;
    // A free one or a ticket goes at once; an advert comes first when that is the payment the command would take.
    if (const Verdict plain = GameFunction::CanAssessDealHorse(houseID, mDealHorseInfo->UID, false); plain.IsDone())
        EndPingGu(false);
    else if (GameFunction::CanAssessDealHorse(houseID, mDealHorseInfo->UID, true).IsDone())
        GameFunction::ShowRewardAd("add_times_mfzs", WhileAlive([this] { EndPingGu(true); }));
    else
        DialogManager::AddTipDialog(plain.tip);
}

void HorseMsg::EndPingGu(bool isAds) {
    ApiHelper::AssessmentHorseAll(MarketVisit::Current().DealHouseID, mDealHorseInfo->UID, isAds);
    Refresh();
}

int HorseMsg::FreeEvaluations() const {
    const auto room = UserModel::Instance().mDealRoomInfos.Get(mHorseRoomId);
    // A room without a record has no free evaluations, and a negative count such as -1 is shown as
    // 0.
    return room ? std::max(room->allAssementIndex, 0) : 0;
}

REGISTER_CLASS(HorseMsg)

} // namespace paddock
