#include "ui/hub/home/HubPrompts.h"

#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/market/MarketVisit.h"
#include "model/player/Guide.h"
#include "model/races/ChapterRace.h"
#include "model/rewards/Rewards.h"
#include "model/screens/HubVisit.h"
#include "model/training/TrainEvents.h"
#include "ui/hub/home/DownWeight.h"

namespace paddock::HubPrompts {

namespace {

constexpr float kPassLevelDelay = 0.1f;
constexpr int kChaptersBeforeRating = 3;

bool IsPlayerIdleAtHome() {
    const Ref<DownWeight> bar = DownWeight::Instance();
    return bar && bar->IsTrainUI() && !Guide::Instance().IsGuiding() && !DialogManager::IsDialogExist();
}

void ReturnToChapterMap(Object& hub) {
    ChapterRace& race = ChapterRace::Current();
    if (race.IsRacing || race.LevelID <= 0)
        return;
    if (race.IsPassLevel()) {
        race.MoveOnToChapter(UserModel::Instance().mChapterID);
        hub.After(kPassLevelDelay, [] { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PASS_LEVEL); });
        if (race.ChapterID > kChaptersBeforeRating)
            HubVisit::Current().OfferFiveStar();
    }
    GameFunction::OpenMainUI(UIName::Race, Constant::ChapterMapDialog);
    race.LeaveLevel();
}

/// Over the page that the player opened it from, so that its back goes there again.
void ReopenWhereOpened(const char* screen) {
    const UIName page = HubVisit::Current().TakePageLeftFrom();
    if (const Ref<DownWeight> bar = DownWeight::Instance())
        bar->ReturnTo(page);
    DialogManager::CreateDialog(screen);
}

} // namespace

void OpenNormalUI(Object& hub) {
    switch (HubVisit::Current().TakeScreenToReopen()) {
    case OpenDialogType::None:
    case OpenDialogType::Train:
        return;
    case OpenDialogType::Pvp:
        return ReopenWhereOpened(Constant::HorsePvpDialog);
    case OpenDialogType::SaiMaDaHui:
        return ReopenWhereOpened(Constant::HorseMeetingDialog);
    case OpenDialogType::MaoXianPaidui:
        return ReopenWhereOpened(Constant::AdventureDialog);
    case OpenDialogType::XiangMa:
        return GameFunction::OpenMainUI(UIName::BuyHorse, Constant::XiangMaStartDialog);
    case OpenDialogType::BookTalents:
        return ReopenWhereOpened(Constant::HorseLibraryPavilionDialog);
    case OpenDialogType::Breed:
        return ReopenWhereOpened(Constant::BreederRoomDialog);
    case OpenDialogType::Chapter:
        return ReturnToChapterMap(hub);
    }
}

void OpenFiveStar() {
    const UserModel& player = UserModel::Instance();
    if (player.mIsCompleteFiveStar || player.mIsShowFiveStar || !IsPlayerIdleAtHome())
        return;
    if (HubVisit::Current().TakeFiveStarOffer())
        DialogManager::CreateDialog(Constant::FiveStarAppraiseDialog);
}

void OpenTrainEvent() {
    if (!IsPlayerIdleAtHome())
        return;
    for (const auto& [eventUID, event] : UserModel::Instance().mTrainEventInfos) {
        if (event->showIndex == 1 && event->showModel == 0) {
            DialogManager::CreateDialog(Constant::TrainEventDialog, {{"eventID", eventUID}});
            return ApiHelper::UpdateTrainEventInfoShow(eventUID);
        }
    }
}

void OpenAdsBox() {
    const UserModel& player = UserModel::Instance();
    if (player.mAdsBoxDownTime <= 0 && player.mAdsBoxStatus == AdsBoxStatus::Hide)
        ApiHelper::RefreshAdsBoxStatus();
    if (!player.mAdsBoxIsOpen && player.mAdsBoxStatus == AdsBoxStatus::Appear)
        ApiHelper::SetAdsBoxOpen();
}

void CheckIsHasDealingXiangMa() {
    if (IsPlayerIdleAtHome())
        MarketVisit::Current().CheckIsDealingHorse();
}

} // namespace paddock::HubPrompts
