#pragma once

#include "model/horses/HorseInfo.h"
#include "model/player/Goods.h"
#include "model/tasks/TaskInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace paddock {

/// The main pages of the hub.
enum class UIName : int { None, BuyHorse, Stable, Train, Racetrack, Race, TrainBuild };
DESCRIBE_ENUM(UIName, None, BuyHorse, Stable, Train, Racetrack, Race, TrainBuild)

/// The screen that the hub reopens when the player comes back to the training ground.
enum class OpenDialogType : int {
    None,
    Pvp,
    SaiMaDaHui,
    MaoXianPaidui,
    XiangMa,
    Train,
    BookTalents,
    Breed,
    Chapter,
};

/// Each opener names the parameters it hands over, with their exact types. An action is a `std::function<void()>`.
namespace GameFunction {

/// Runs the action only when the advert was watched to its end.
void ShowRewardAd(const std::string& position, std::function<void()> onFinished = {});
/// Before interstitials are unlocked, and outside the real advert mode, the action never runs.
void ShowPlaqueAd(const std::string& position, std::function<void()> onClosed = {});

/// "tittleName", "adPosition": std::string; "confirm", "cancel": actions.
void OpenAdsTipUI(const std::string& titleKey, const std::string& position, std::function<void()> confirm = {},
                  std::function<void()> cancel = {});
/// A granted horse opens its card; props open the reward list with "goodlist": GoodsList.
void OpenRewardDialog(const GoodsList& goods);
/// "HorseInfo": HorsePtr.
void OpenHorseInfoDialog(const HorsePtr& horse);
/// "goodsInfo": GoodsInfo.
void OpenPropInfoDaialog(const GoodsInfo& goods);
/// "Tip": std::string.
void OpenTextTipDialog(const std::string& text);
/// The offer of gold for an advert. "Gold": std::int64_t; "Confirm", "Cancle", "ResetPos": actions.
void OpenPropIsNotEnough(std::function<void()> confirm = {}, std::function<void()> cancel = {},
                         std::function<void()> resetPos = {});
/// Asks the hub over the bus for a page and a dialog on it. "UIName": UIName; "uiPath": std::string.
void OpenMainUI(UIName page, const std::string& dialogKey = {});
void OpenUrl(const std::string& address);

/// Takes the player to where a task of this type is done, or says that the place is still locked, and leads on to
/// what moves the task on there.
void JumpScene(TaskType taskType, int finishCondition = -1);

/// What the last jump leads the player on to: paths of node names, as the driver's targets are written, of which the
/// first that is shown and in reach is meant. The first is the last step of the way, and a tap on it ends the lead; so
/// do a move of the main task's progress and the next jump. Empty where the place shows the way itself.
const std::vector<std::string>& LeadTargets();
void EndLead();

} // namespace GameFunction

} // namespace paddock
