/*
 * Decides, each time it is asked, whether the hub should open something unasked: the screen that
 * was left for a race or a game, a rating request, a training event, the ads box, or the outcome
 * of a bet or a duel. What is pending lies in HubVisit, ChapterRace and UserModel, not here, so
 * the functions can be polled freely. Apart from OpenNormalUI and OpenAdsBox, they wait until the
 * player is idle on the training ground.
 */
#include "ui/hub/home/HubPrompts.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
#include "widgets/ShownNumbers.h"

namespace paddock::HubPrompts {

namespace {

constexpr float kPassLevelDelay = 0.1f;
constexpr int kChaptersBeforeRating = 3;

// Instance() is null while there is no hub, and that counts as not idle. The other tests hold a
// prompt back on another tab, during the guide and under an open dialog.
bool IsPlayerIdleAtHome() {
    const Ref<DownWeight> bar = DownWeight::Instance();
    return bar && bar->IsTrainUI() && !Guide::Instance().IsGuiding() && !DialogManager::IsDialogExist();
}

// A race still running, or a LevelID of 0 or less, means there is nothing to return from.
// LeaveLevel comes last because the pass check and the chapter test above it still need the race's
// state.
void ReturnToChapterMap(Object& hub) {
    ChapterRace& race = ChapterRace::Current();
    if (race.IsRacing || race.LevelID <= 0)
        return;
    if (race.IsPassLevel()) {
        race.MoveOnToChapter(UserModel::Instance().mChapterID);
        // Sent 0.1 seconds later, so that OpenMainUI below has been called for the map before the
        // message goes out.
        hub.After(kPassLevelDelay, [] { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PASS_LEVEL); });
        // Compared after the move to the player's chapter: chapter 3 makes no offer yet, chapter 4
        // does.
        if (race.ChapterID > kChaptersBeforeRating)
            HubVisit::Current().OfferFiveStar();
    }
    GameFunction::OpenMainUI(UIName::Race, Constant::ChapterMapDialog);
    race.LeaveLevel();
}

/// Over the page that the player opened it from, so that its back goes there again.
void ReopenWhereOpened(const char* screen) {
    // Taken even when there is no bar to show it on; then only the dialog opens.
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

// The offer is taken only after every other test has passed, so one made while the player is busy
// is kept for a later poll.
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
    // One event at a time: the first that fits is opened and reported as shown, and the return
    // ends the loop, so the map is not walked any further after that call.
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

namespace {

// Only a bet's texts name the gold: the winnings when it was won, the stake when it was given
// back. A duel given back breaks out of its switch to the last line, so every path ends in a text.
std::string LeftOpenText(const LeftOpenResult& result) {
    using enum LeftOpenResult::Outcome;
    const std::string gold = GameFunction::GetScienceNumber(result.gold);
    if (result.kind == LeftOpenResult::Kind::Bet) {
        switch (result.outcome) {
        case Won:
            return fmt::format("上次离开时押注的赛马会比赛已经跑完：押中了，赢得{}金币。", gold);
        case Lost:
            return "上次离开时押注的赛马会比赛已经跑完：没有押中，押金不退。";
        case GivenBack:
            return fmt::format("上次离开时押注的赛马会比赛没能接着跑，押金{}金币已经退回。", gold);
        }
    }
    switch (result.outcome) {
    case Won:
        return "上次离开时的对决已经赛完：你赢了，已经过关。";
    case Lost:
        return "上次离开时的对决已经赛完：你输了。";
    case GivenBack:
        break;
    }
    return "上次离开时的对决没能接着赛，门票已经退回。";
}

} // namespace

// HasLeftOpen only looks, so the results stay put until the player is idle. They are then taken
// together and shown in one dialog, a line for each: a won bet and a lost duel make two lines.
void TellLeftOpen() {
    if (!HubVisit::Current().HasLeftOpen() || !IsPlayerIdleAtHome())
        return;
    std::vector<std::string> lines;
    for (const LeftOpenResult& result : HubVisit::Current().TakeLeftOpen())
        lines.push_back(LeftOpenText(result));
    DialogManager::AddPopDialog(fmt::format("{}", fmt::join(lines, "\n")), [] {});
}

void CheckIsHasDealingXiangMa() {
    if (IsPlayerIdleAtHome())
        MarketVisit::Current().CheckIsDealingHorse();
}

} // namespace paddock::HubPrompts
