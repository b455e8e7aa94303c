/*
 * Loads one milestone row by its id, draws its reward, and turns the player's points and the
 * stored claims into one status. That status is worked out afresh on each call and kept nowhere,
 * so the marks and the tap read the same rule. Init has to run first, since it sets the row and
 * the id that the other methods use. The marks are not drawn by Init; the owner asks for them
 * through ShowMarks.
 */
#include "ui/hub/rewards/TaskActivationReward.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/RewardHorses.h"
#include "model/tasks/Tasks.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

// The type and the amount are text in the table and are parsed here, while the id is passed on as
// it stands.
GoodsInfo RewardOf(const Static_SevenDayTaskReward_t& milestone) {
    return {static_cast<GoodsType>(Utils::IntParseByString(milestone.RewardType)), milestone.RewardId,
            Utils::LongParseByString(milestone.RewardNum)};
}

} // namespace

REGISTER_CLASS(TaskActivationReward)

void TaskActivationReward::Init(const std::string& rewardID) {
    RewardID = rewardID;
    mRow = StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(rewardID);
    GetNode().SetActive(mRow != nullptr);
    if (!mRow)
        return;
    RewardCount->SetText(mRow->RewardNum);
    Activation->SetNumber(mRow->RequirePoint);
    ShowReward();
}

void TaskActivationReward::ShowReward() {
    const GoodsInfo reward = RewardOf(*mRow);
    if (reward.type == GoodsType::Horse) {
        // A horse reward takes two lookups: the reward's id leads to a horse, and that horse's own
        // ID leads to its table row. If either fails, the icon and frame stay as they were.
        const HorsePtr horse = GameFunction::GetRewardHorseInfo(reward.ID);
        if (const Static_Horse_t* row = horse ? HorseRowOf(horse->ID) : nullptr) {
            ShowHorseHead(RewardIcon, *row);
            ShowQualityFrame(RewardBG, horse->ID);
        }
    } else if (const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(reward.ID)) {
        ShowPropIcon(RewardIcon, *prop, false);
        ShowQualityFrame(RewardBG, prop->Quality);
    }
}

TaskActivationReward::Status TaskActivationReward::GetStatus() const {
    // Reaching the requirement exactly is enough: with RequirePoint 100, 99 points give Open and
    // 100 go on to the claim check.
    if (!mRow || GameFunction::CountChallengePoints() < mRow->RequirePoint)
        return Status::Open;
    return UserModel::Instance().mChallengeTaskRoundRewards.Get(RewardID) ? Status::Claimed : Status::Claimable;
}

void TaskActivationReward::ShowMarks() {
    const Status status = GetStatus();
    Receive->SetActive(status == Status::Claimable);
    AlreadyReceive->SetActive(status == Status::Claimed);
}

void TaskActivationReward::Click() {
    switch (GetStatus()) {
    case Status::Open:
        return PreviewReward(RewardOf(*mRow));
    case Status::Claimed: // The command refuses one already taken.
    case Status::Claimable:
        return ApiHelper::ReceiveChallengeTaskRoundReward(RewardID, IfDone([this](const GoodsList& goods) {
                                                              CelebratePayout(goods, mHost);
                                                              // The status has changed with the claim, so the
                                                              // marks are drawn again.
                                                              ShowMarks();
                                                          }));
    }
}

} // namespace paddock
