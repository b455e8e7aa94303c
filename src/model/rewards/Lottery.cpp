#include "model/rewards/Lottery.h"

#include "model/internal/Commands.h"
#include "model/internal/Tables.h"
#include "services/server/NetConfigManager.h"

namespace paddock {

using namespace rules;

void UserModel::UpdateLotteryRollNumber(int number) {
    mLottryCount += number;
    MarkUsedToday(Constant::KEY_DAY_LOTTERY);
}

void UserModel::EndLottery(int rewardIndex) {
    mLotteryRewardTypes.push_back(rewardIndex);
    mLottryCount = 0;
    mIsLotteryed = true;
    ++mLotteryIndex;
    mDataIsChanged = true;
}

void UserModel::CommitLotteryRewardAddress() {
    mIsCommitAddress = true;
    mDataIsChanged = true;
}

bool GameFunction::IsLotteryDuring() {
    return ConfigInt("IsHasLettory") > 0 && NetConfigManager::Instance()->mIsLotteryActiveOpen;
}

bool GameFunction::IsLetteryReward() {
    return std::ranges::any_of(Player().mLotteryRewardTypes, [](int type) { return type > 0; });
}

namespace ApiHelper {

void UpdateLotteryRollNumber(int number) {
    if (GameFunction::IsLotteryDuring() && !Player().mIsLotteryed)
        Player().UpdateLotteryRollNumber(number);
}

void StartLottery(const CodeCallback& callback) {
    if (!IsTimeTrusted())
        return Refuse(callback, "该功能需要联网，请检查网络状态");
    if (!GameFunction::IsLotteryDuring())
        return Refuse(callback, "该活动暂未开启");
    const std::vector<int> costs = Tables::Configs.GetIntArrayDataById("LotteryCostNumber");
    const auto draw = static_cast<size_t>(Player().mLotteryIndex);
    if (draw >= costs.size())
        return Refuse(callback, "当前任务数据不存在");
    if (Player().mLottryCount < costs[draw])
        return Tip("请先完成抽奖任务");
    Succeed(callback);
}

void EndLottery(int rewardType) {
    Player().EndLottery(rewardType);
}

void CommitLotteryRewardAddress(const CodeCallback& callback) {
    Player().CommitLotteryRewardAddress();
    Succeed(callback);
}

} // namespace ApiHelper

} // namespace paddock
