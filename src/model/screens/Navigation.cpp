/*
 * Moves the player between screens and wraps the adverts. Openers pack their arguments into named
 * parameters for ScreenHooks, while hub pages are asked for over the message bus. JumpScene turns
 * a task type into a page or dialog and, for many types, stores node paths that LeadTargets hands
 * out until EndLead clears them. That list is one static shared by the whole program, so a jump
 * empties it first and fills it last.
 */
#include "model/screens/Navigation.h"

#include "framework/MessageManager.h"
#include "model/ScreenHooks.h"
#include "model/internal/Commands.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/device/PlatformHelper.h"

namespace paddock::GameFunction {

using namespace rules;

namespace {

// Hands out the list itself, not a copy, so LeadOn and EndLead change what an earlier caller of
// LeadTargets still refers to.
std::vector<std::string>& Lead() {
    static std::vector<std::string> targets;
    return targets;
}

// Replaces the whole list instead of adding to it, so targets of two jumps never mix.
void LeadOn(std::vector<std::string> targets) {
    Lead() = std::move(targets);
}

// The screens are closed before the page is asked for; the other way round, the closing could take
// the new dialog down too.
void JumpToPage(UIName page, const std::string& dialogKey = {}) {
    ScreenHooks::Instance().CloseAllScreens();
    OpenMainUI(page, dialogKey);
}

void JumpToDialog(const char* dialogKey, const Parameters& parameters = {}) {
    // A place that is not released only says so, and must not cost the player the screen that they are on.
    if (ScreenHooks::Instance().IsReleased(dialogKey))
        ScreenHooks::Instance().CloseAllScreens();
    ScreenHooks::Instance().OpenScreen(dialogKey, parameters);
}

/// Answers whether it went.
bool JumpIfOpen(bool isOpen, const std::string& placeName, const char* dialogKey) {
    // The answer is the unlock state alone; whether the dialog is released is JumpToDialog's
    // concern.
    if (isOpen)
        JumpToDialog(dialogKey);
    else
        Tip(placeName + "未解锁，无法跳转");
    return isOpen;
}

} // namespace

// The click is reported before the advert is requested, so it counts even when the player closes
// the advert early.
void ShowRewardAd(const std::string& position, std::function<void()> onFinished) {
    DataAnalyticsManager::OnRewardVideoButtonClick(position);
    // The action is moved into the closure because the callback may run after this function has
    // returned.
    AdManager::Instance()->ShowRewardAd(position, [onFinished = std::move(onFinished)](AdCloseType close) {
        if (close != AdCloseType::FINISHED)
            return;
        // The parameter defaults to an empty function, and calling one would throw.
        if (onFinished)
            onFinished();
        // The task event comes after the action, so what the action grants is in place when tasks
        // react. It is sent even without an action, but not for an advert that was cut short.
        ExecTaskEvent(TaskType::AdsOnce);
    });
}

void ShowPlaqueAd(const std::string& position, std::function<void()> onClosed) {
    if (!IsUnLockShowPlaqueAd())
        return;
    // The callback's flag is ignored: the action runs however the advert ended.
    AdManager::Instance()->ShowPlaqueAd(position, [onClosed = std::move(onClosed)](bool) {
        if (onClosed)
            onClosed();
    });
}

void OpenAdsTipUI(const std::string& titleKey, const std::string& position, std::function<void()> confirm,
                  std::function<void()> cancel) {
    // The keys, odd spellings included, are the contract listed in the header, so a change here
    // must be matched where they are read.
    ScreenHooks::Instance().OpenScreen(Constant::AdsTipDialog, {{"tittleName", titleKey},
                                                                {"adPosition", position},
                                                                {"confirm", std::move(confirm)},
                                                                {"cancel", std::move(cancel)}});
}

// The first item alone decides: with props in front the whole list is shown, with a horse in front
// only that horse's card. The horse is looked up by UID among the player's own, so it must have
// been added before this call; if it is not found, nothing opens.
void OpenRewardDialog(const GoodsList& goods) {
    if (goods.empty())
        return;
    if (goods.front().type == GoodsType::Props) {
        ScreenHooks::Instance().OpenScreen(Constant::ShowRewardDialog, {{"goodlist", goods}});
    } else if (const HorsePtr horse = Player().FindHorse(goods.front().UID);
               horse && goods.front().type == GoodsType::Horse) {
        OpenHorseInfoDialog(horse);
    }
}

void OpenHorseInfoDialog(const HorsePtr& horse) {
    ScreenHooks::Instance().OpenScreen(Constant::HorseInfoDialog, {{"HorseInfo", horse}});
}

void OpenPropInfoDaialog(const GoodsInfo& goods) {
    ScreenHooks::Instance().OpenScreen(Constant::GoodsItemInfoDialog, {{"goodsInfo", goods}});
}

void OpenTextTipDialog(const std::string& text) {
    if (!text.empty())
        ScreenHooks::Instance().OpenScreen(Constant::TextTipDialog, {{"Tip", text}});
}

void OpenPropIsNotEnough(std::function<void()> confirm, std::function<void()> cancel, std::function<void()> resetPos) {
    ScreenHooks::Instance().OpenScreen(Constant::AddGoldCommonDialog, {{"Gold", GetAdsGoldReward().count},
                                                                       {"Confirm", std::move(confirm)},
                                                                       {"Cancle", std::move(cancel)},
                                                                       {"ResetPos", std::move(resetPos)}});
}

void OpenMainUI(UIName page, const std::string& dialogKey) {
    // An empty key is sent along as it is and asks for the page alone.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG,
                                           Parameters{{"UIName", page}, {"uiPath", dialogKey}});
}

void OpenUrl(const std::string& address) {
    if (!address.empty())
        PlatformHelper::GotoOtherApp(address);
}

void JumpScene(TaskType taskType, int finishCondition) {
    using enum TaskType;
    // Clearing up front covers the cases that set no targets, such as PvpScore or a place still
    // locked; the previous task's lead would otherwise stay.
    EndLead();
    switch (taskType) {
    case RaceOnce:
    case RaceChampionOnce:
    case RaceCheerOnce:
    case RaceID:
        JumpToPage(UIName::Race, Constant::ChapterMapDialog);
        // Targets run from the last step back to the first. With only the map open,
        // "MatchDialog/Start" is not shown, so "ChapterMapDialog/Role" is meant; once the match
        // dialog is up, its start button takes over.
        return LeadOn({"MatchDialog/Start", "ChapterMapDialog/Role"});
    case TrainOnce:
    case TrainInteractionOnce:
    case TrainOnceByHorseID:
    case TrainEventOnceByHorseID:
        JumpToPage(UIName::Train);
        return LeadOn({"TrainingChooseHorseDialog/finishChooseBtn", "Hub/StartTrainBtn"});
    case AdsOnce:
        JumpToPage(UIName::Train);
        return LeadOn({"Hub/MultTrainBtn", "Hub/StartTrainBtn"});
    case ReceiveOffLineRewardOnce:
        JumpToPage(UIName::Train);
        return LeadOn({"HangUpDialog/SingleBtn", "Hub/HungUpBtn"});
    case XiangMaOnce:
    case CostGoldCount:
    case HorseQualityCount:
    case HorseKindCount:
    case XiangMaOnceByHorseID:
    case HasTalentLevelByHorseID:
    case ZiZhiScoreCount:
        // Only a horse that joins the farm counts toward the aptitudes' task, so it leads to the market too.
        JumpToPage(UIName::BuyHorse, Constant::XiangMaStartDialog);
        return LeadOn({"XiangMaStartDialog/Open"});
    case HorseLevelCount:
        // A condition of 1 leads to the market, any other to training: 5 goes to TrainOnce, and so
        // does the default of -1. Neither target case reads the condition, so the recursion is one
        // step deep.
        return JumpScene(finishCondition == 1 ? XiangMaOnce : TrainOnce);
    case BuildLevel:
    case AllBuildLevelUp:
        JumpToPage(UIName::Train);
        // JumpToPage has already closed the open screens, so this second request goes straight to
        // the hub without closing again.
        OpenMainUI(UIName::TrainBuild, Constant::FacilitiesDialog);
        return LeadOn({"FacilitiesDialog/BuildingBtn", "FacilitiesDialog/upLvBtn", "FacilitiesDialog/upAdvanceBtn"});
    case MaintainOnce:
        JumpToDialog(Constant::StableDialog, {{"Tille", "Maintain"}});
        return LeadOn({"StableDialog/Maintain", "StableDialog/Stalls/Portrait"});
    case SellOnce:
        // Opened on top of what is showing: unlike the jumps through JumpToDialog, this closes
        // nothing first.
        ScreenHooks::Instance().OpenScreen(Constant::StableDialog, {{"Tille", "JumpScene"}});
        return LeadOn({"StableDialog/SaleHorse"});
    case AccountLevelID:
        JumpToDialog(Constant::RacetrackInfoDialog);
        return LeadOn({"RacetrackInfoDialog/Go", "RacetrackInfoDialog/Receive"});
    case BreederOnce:
    case BreederOnceByHorseID:
        // Targets are set only when the place is unlocked; otherwise the player gets the tip and
        // the lead stays empty.
        if (JumpIfOpen(IsUnLockBreedFunction(), "繁育", Constant::BreederRoomDialog))
            LeadOn({"BreederRoomDialog/Born", "BreederRoomDialog/Free"});
        return;
    case TolvaneWinOnce:
        JumpIfOpen(IsUnLockTolvaneSaiMa(), "托尔凡赛马", Constant::TolvaneRacingDialog);
        return;
    case PartGameOnce:
    case PartTaskReceiveRewardOnce:
        JumpIfOpen(IsUnLockSmallGame(Player().mAccountLevel), "冒险派对", Constant::AdventureDialog);
        return;
    case BookTalentOnce:
        if (JumpIfOpen(IsUnLockHorseBooks(), "藏书阁", Constant::HorseLibraryPavilionDialog))
            LeadOn({"HorseLibraryPavilionDialog/Study", "HorseLibraryPavilionDialog/Jump"});
        return;
    case PvpScore:
        JumpIfOpen(IsUnLockPvp(), "竞马场", Constant::HorsePvpDialog);
        return;
    case SampleCount:
        JumpIfOpen(IsUnLockAllHorsePic(), "图鉴", Constant::HorseHandbookDialog);
        return;
    case HorseMeetingOnce:
        JumpIfOpen(IsUnLockSaiMaDaHui(), "赛马大会", Constant::HorseMeetingDialog);
        return;
    // There is no default case, so a compiler that checks enum switches can point out a task type
    // added without a destination.
    case None:
        return;
    }
}

// This is a reference to the live list, so a caller that needs the targets beyond the next jump
// must copy them.
const std::vector<std::string>& LeadTargets() {
    return Lead();
}

void EndLead() {
    Lead().clear();
}

} // namespace paddock::GameFunction
