/*
 * Lists the gifts for today's play time and lets the player claim them. The dialog feeds the ids
 * of the DailyOnline table to its cells, and each cell looks up its own row in Init. Dialog and
 * cells run separate one-second schedulers that read mDayOnLineTime from UserModel, so the clock
 * and the gifts advance without messages between them. A claim goes through ApiHelper, and its
 * success redraws the cell and starts the celebration.
 */
#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EnumHelper.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/rewards/Rewards.h"
#include "ui/hub/rewards/OnlineTime.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/Cells.h"
#include "widgets/GoodsItem.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

// The table may give the type as a number or as the name of an enumerator. Digits are cast
// straight to the enum, with no check that such a value exists.
GoodsType ReadGoodsType(std::string_view numberOrName) {
    return Utils::IsNumeric(numberOrName) ? static_cast<GoodsType>(Utils::IntParseByString(numberOrName))
                                          : EnumHelper::FromString<GoodsType>(numberOrName);
}

} // namespace

/// One gift for time played today: ripening, ready to be picked, or taken.
class OnlineRewardItem final : public CustomBehaviour {
public:
    void Init(const std::string& rewardID) {
        _Data = StaticDataInterface::DailyOnline.GetDailyOnline(rewardID);
        // An unknown id leaves the cell as it was laid out, and Refresh then has nothing to draw.
        if (!_Data)
            return;
        _GoodItem->InitProps(GameFunction::GetGoodsInfo(ReadGoodsType(_Data->GoodsType), _Data->GoodsID,
                                                        Utils::LongParseByString(_Data->GoodsCount)));
        // The time must be whole minutes, or ConvertTimeFormat logs an error and the label stays
        // empty.
        _RewardCondition->SetText(ConvertTimeFormat(_Data->Time));
        Refresh();
    }

private:
    void Start() override {
        StartScheduler([this] { Refresh(); }, 1);
    }

    void Refresh() {
        // The scheduler starts with the cell, whether or not Init has found a row, so a tick may
        // come without data.
        if (!_Data)
            return;
        const UserModel& player = UserModel::Instance();
        const bool isReached = player.mDayOnLineTime >= _Data->Time;
        const bool isTaken = lists::Holds(player.mDayOnLineRewardIds, _Data->RewardID);
        // Before the time is reached the progress bar's parent shows; from then on the receive
        // button does, until the gift is taken and the last mark replaces it. With a row at 1800
        // seconds, 1799 still shows progress and 1800 shows the button.
        _RewardSchedule->GetNode().Parent()->SetActive(!isReached);
        ShowShare(_RewardSchedule, player.mDayOnLineTime, _Data->Time);
        _ReceiveButton->SetActive(isReached && !isTaken);
        _AlreadyReceiveButton->SetActive(isTaken);
    }

    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        ApiHelper::ReceiveDayOnLineReward(_Data->RewardID, IfDone([this](const GoodsList& goods) {
                                              // Redraws at once instead of waiting up to a second
                                              // for the next tick, so the button does not linger
                                              // after the claim.
                                              Refresh();
                                              CelebratePayout(goods, mHost);
                                          }));
    }

    Ref<Image> _RewardSchedule;
    Ref<Text> _RewardCondition;
    Ref<Node> _ReceiveButton;
    Ref<Node> _AlreadyReceiveButton;
    Ref<GoodsItem> _GoodItem;
    Ref<Animator> mHost;

    // Points at the row of the static table; null until Init finds one.
    const Static_DailyOnline_t* _Data = nullptr;

    DESCRIBE(OnlineRewardItem, CustomBehaviour, _RewardSchedule, _RewardCondition, _ReceiveButton,
             _AlreadyReceiveButton, _GoodItem, mHost, ButtonClick)
};

/// The tree on which today's gifts ripen as the player plays. Its first cell takes the table's last row.
class DailyOnlineRewardsDialog final : public BaseDialog {
    void Start() override {
        ShowTime();
        StartScheduler([this] { ShowTime(); }, 1);

        std::vector<std::string> rewardIDs;
        for (const Static_DailyOnline_t& row : StaticDataInterface::DailyOnline.GetAllData())
            rewardIDs.push_back(row.RewardID);
        // Cells are filled in list order, so the ids are turned round before they are handed out.
        std::ranges::reverse(rewardIDs);
        ShowEach(_RewardItemsList, rewardIDs, std::mem_fn(&OnlineRewardItem::Init));
    }

    void ShowTime() { _OnlineTime->SetText(Utils::GetTimeHMS(UserModel::Instance().mDayOnLineTime)); }

    void ButtonClick() { CloseClick(); }

    Ref<Text> _OnlineTime;
    std::vector<Ref<OnlineRewardItem>> _RewardItemsList;

    DESCRIBE(DailyOnlineRewardsDialog, BaseDialog, _OnlineTime, _RewardItemsList, ButtonClick)
};

REGISTER_CLASS(OnlineRewardItem)
REGISTER_CLASS(DailyOnlineRewardsDialog)

} // namespace paddock
