/*
 * Runs one breeding house, from choosing a pair through the wait to the foal. Choices arrive by
 * the MSG_UPDATE_BREEDER message, and mFirstClick and mLastClick tell TakeChoice which parent an
 * answer is for. Once StartBreeding succeeds, or Init finds a breeding in the house, mIsBreeder
 * makes FrameTick follow the remaining time in UserModel until it reaches zero. Collect then ends
 * the breeding, and Welcome shows the foal and calls Init to fill the screen afresh.
 */
#include "ui/hub/breeding/BreederDialog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Answers.h"
#include "widgets/Prices.h"

namespace paddock {
namespace {

constexpr float kSecondsBetweenHearts = 1;
constexpr float kArrivalSeconds = 0.8f;

MyHorsePtr Horse(std::int64_t uid) {
    return UserModel::Instance().FindHorse(uid);
}

std::shared_ptr<BreedInfo> BreedingIn(int house) {
    return UserModel::Instance().mBreedInfos.Get(house);
}

/// A pair costs what the better of the two does.
std::int64_t CostOf(const MyHorsePtr& main, const MyHorsePtr& deputy) {
    // Scores are compared as whole numbers. With 120 for the main horse and 150 for the deputy,
    // the deputy sets the cost; on equal scores the deputy does too.
    const auto score = [](const HorsePtr& horse) { return ToInt(GameFunction::GetAllAttributeIntelligence(horse)); };
    return GameFunction::GetBreedCost(score(main) > score(deputy) ? main : deputy);
}

} // namespace

REGISTER_CLASS(BreederDialog)

void BreederDialog::Start() {
    // Registered before the check for a room, so choices are heard even when the dialog was opened
    // without one.
    Listen(Constant::MSG_UPDATE_BREEDER, [this](const Value& uid) { TakeChoice(uid.As<std::int64_t>()); });
    if (!GetParameter("Room").HasValue())
        return;
    mBreedID = GetParameter<int>("Room");
    Init();
}

void BreederDialog::Init() {
    Resert();
    const auto breeding = BreedingIn(mBreedID);
    // True when the wait was already over as the screen was filled. It picks the animation here
    // and again in Welcome.
    mClack = breeding && breeding->downTime <= 0;
    if (!breeding)
        return;
    const MyHorsePtr main = Horse(breeding->horseUID1);
    const MyHorsePtr deputy = Horse(breeding->horseUID2);
    // Set for a finished breeding as well: the next frame's CountDown then finds no time left and
    // switches to the finished state.
    mIsBreeder = true;
    ShowDemands(false, false);
    EnableAddButtons(false);
    SetHorseInfo(main, Parent::Main);
    SetHorseInfo(deputy, Parent::Deputy);
    // Either parent may no longer be found, and the forecast needs both.
    if (main && deputy)
        ShowForecast(main, deputy);
    mCost = GameFunction::GetBreedCost(main);
    ShowShortNumber(mBreederPirce, mCost);
    TintCost();
    mAnimation->SetTrigger(mClack ? "TwoTrigger" : "OneTrigger");
}

void BreederDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "AddFirst") {
        OpenChooser(Parent::Main);
    } else if (name == "AddLast") {
        OpenChooser(Parent::Deputy);
    } else if (name == "Breeder") {
        AskToStart();
    } else if (name == "AdsBreeder") {
        SpeedUp();
    } else if (name == "EndBreeder") {
        Collect();
    } else if (name == "BreederTip") {
        DialogManager::CreateDialog(Constant::BreederTipDialog);
    } else if (name == "BuWenDingTip") {
        DialogManager::CreateDialog(Constant::BuWenDingTipDialog);
    } else if (name == "RuleDescription") {
        DialogManager::CreateDialog(Constant::RuleDescriptionDialog);
    } else if (name == "close") {
        // Tells listeners which house was visited before this dialog goes.
        MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_RACETRACK, mBreedID);
        Close();
    }
}

// A deputy can be chosen only after a main horse, because the request passes that horse along as
// "BreederGender". Choosing the main horse passes null there.
void BreederDialog::OpenChooser(Parent parent) {
    const bool isForDeputy = parent == Parent::Deputy;
    const MyHorsePtr main = Horse(mFirstUID);
    if (isForDeputy && !main)
        return DialogManager::AddTipDialog("请先选择主马");

    Parameters request{{"Tille", "Breeder"}, {"BreederGender", isForDeputy ? main : nullptr}};
    // Horses already picked are passed on for the chooser: both when a deputy is being replaced,
    // otherwise the main horse alone if there is one.
    if (isForDeputy && Horse(mLastUID))
        request.Set("ChooseHorse", HorseUIDs{mFirstUID, mLastUID});
    else if (main)
        request.Set("ChooseHorse", HorseUIDs{mFirstUID});
    DialogManager::CreateDialog(Constant::StableDialog, std::move(request));
    // Exactly one of the two flags is left set, so the next choice goes to the parent that was
    // asked for last.
    mFirstClick = !isForDeputy;
    mLastClick = isForDeputy;
}

// An id that belongs to no horse is ignored and leaves the flags as they are. With neither flag
// set, a message changes nothing, since the exchanges use up each request once.
void BreederDialog::TakeChoice(std::int64_t uid) {
    const MyHorsePtr horse = Horse(uid);
    if (!horse)
        return;
    if (std::exchange(mFirstClick, false)) {
        mFirstUID = uid;
        // A new main horse drops the deputy, as the forecast and the cost were worked out for the
        // old pair. The start button goes too and returns with the next deputy.
        mLastUID = -1;
        ClearForecast();
        SetHorseInfo(horse, Parent::Main);
        SetHorseInfo(nullptr, Parent::Deputy);
        mButton->SetActive(false);
        // Holds the main horse's race stats; Welcome passes them to the foal's dialog as
        // "FloatNum".
        for (const AttributeType stat : kRaceStats)
            FuDongNum.Set(stat, GameFunction::GetHorseAttribute(horse, stat, true));
    } else if (const MyHorsePtr main = Horse(mFirstUID); std::exchange(mLastClick, false) && main) {
        mLastUID = uid;
        SetHorseInfo(horse, Parent::Deputy);
        ShowForecast(main, horse);
        mCost = CostOf(main, horse);
        ShowPrice(mBreederPirce, mCost, kPalePriceColor);
        mButton->SetActive(true);
    }
}

// With IsWenDing set there is nothing to ask and no ticket is used.
void BreederDialog::AskToStart() {
    if (IsWenDing)
        return StartBreeding(false);
    // The order matters, as the prompt gets the list without names: start without a ticket, start
    // with one, and an empty entry. The second looks at IsWenDing again, because it may have
    // changed while the prompt was open.
    const std::vector<std::function<void()>> choices{
        WhileAlive([this] { StartBreeding(false); }),
        WhileAlive([this] {
            if (!IsWenDing)
                StartBreeding(true);
        }),
        nullptr,
    };
    DialogManager::CreateDialog(Constant::BreederPromptDialog, {{"BreedPrompt", choices}});
}

// Too little gold leads to an offer, after which the cost is tinted anew. Another failure leaves
// the chosen pair and the buttons untouched, so the player can try again.
void BreederDialog::StartBreeding(bool useTicket) {
    ApiHelper::StartBreed(mBreedID, mFirstUID, mLastUID, useTicket, mIsHasGuide, [this](int code) {
        if (code == ResultCode::kGoldShort)
            return OfferGold(WhileAlive([this] { TintCost(); }));
        if (code != ResultCode::kDone)
            return;
        // From here on FrameTick follows the countdown.
        mIsBreeder = true;
        mAnimation->SetTrigger("OneTrigger");
        AdsBreederButton->SetActive(true);
        mButton->SetActive(false);
        ShowDemands(false, false);
        EnableAddButtons(false);
        ShowTickets();
    });
}

void BreederDialog::FrameTick() {
    BaseDialog::FrameTick();
    if (!mIsBreeder)
        return;
    // Runs down from one second, so SetLove is called about once a second while the breeding
    // lasts.
    mTime -= DeltaTime();
    if (mTime <= 0) {
        SetLove();
        mTime = kSecondsBetweenHearts;
    }
    CountDown();
}

// Reads the time left from the model on each frame and does not count by itself, so a breeding
// that is sped up ends here without further notice. A missing record counts as no time left.
void BreederDialog::CountDown() {
    const auto breeding = BreedingIn(mBreedID);
    const std::int64_t seconds = breeding ? breeding->downTime : 0;
    mIsBreeder = seconds > 0;
    mBreederTime->SetText(Utils::GetTimeMS(seconds));
    mBreederTimeobj->SetActive(mIsBreeder);
    AdsBreederButton->SetActive(mIsBreeder);
    // Reached once per breeding: mIsBreeder is now false, so FrameTick returns before calling this
    // again and the trigger is not repeated.
    if (!mIsBreeder) {
        mAnimation->SetTrigger("ForeTrigger");
        mButtonImage->SetSprite(sprites.at(1));
    }
}

void BreederDialog::SpeedUp() {
    // An advert that was watched counts even if the screen has gone meanwhile. The countdown notices by itself.
    const auto finish = [house = mBreedID] { ApiHelper::QuicklyBreed(house); };
    // During the guide the breeding is finished without an advert.
    if (mIsHasGuide)
        finish();
    else
        GameFunction::ShowRewardAd(DataConstant::AdsPostion_BreederCompleteNow, finish);
}

void BreederDialog::Collect() {
    if (!BreedingIn(mBreedID))
        return;
    ApiHelper::EndBreed(mBreedID, IfDone([this](std::int64_t foalUID) { Welcome(foalUID); }));
}

void BreederDialog::Welcome(std::int64_t foalUID) {
    mIsHasGuide = false;
    mQuicklyAdsFlag->GetNode().SetActive(true);
    // The pair is used up, so the next breeding begins with both places empty.
    mFirstUID = mLastUID = -1;
    EnableAddButtons(true);
    ShowDemands(false, false);

    mAnimation->SetTrigger(mClack ? "SetTrigger" : "ThreeTrigger");
    ShowFoal(Horse(foalUID));
    // The foal's dialog and the new Init wait for the 0.8 seconds of the fade, so the foal is seen
    // before the screen is filled again.
    TweenFade(*mPonyImag, 1, kArrivalSeconds).OnComplete([this, foalUID] {
        DialogManager::CreateDialog(Constant::BuyHorseDialog,
                                    {{"title", "Get"}, {"uid", foalUID}, {"FloatNum", FuDongNum}});
        Init();
    });
}

void BreederDialog::StartGuideEvent(std::string_view name) {
    if (name != "addBreedHorse")
        return;
    // Stays set until Welcome. Meanwhile it lets SpeedUp skip the advert and is passed along when
    // the breeding starts.
    mIsHasGuide = true;
    mQuicklyAdsFlag->GetNode().SetActive(false);
    ApiHelper::AddHorseByBreed(Horse(mFirstUID), IfDone([this](std::int64_t mateUID) {
                                   // The flags are set as if the deputy's chooser had been opened,
                                   // and the message then takes the usual way through TakeChoice.
                                   // This needs a main horse already chosen, both for the request
                                   // and for the pair.
                                   mFirstClick = false;
                                   mLastClick = true;
                                   MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_BREEDER, mateUID);
                               }));
}

} // namespace paddock
