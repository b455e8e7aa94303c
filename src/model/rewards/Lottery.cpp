/*
 * Runs a series of prize draws, each earned by steps counted in `mLottryCount`. `mLotteryIndex`
 * picks the cost of the next draw from the configured list, and the list's length is the length of
 * the series. `StartLottery` only checks; `EndLottery` records the outcome and moves the index on,
 * and `GrantLotteryPrize` must come after it, because it reads the new index.
 */
#include "model/rewards/Lottery.h"

#include "model/horses/RewardHorses.h"
#include "model/internal/Commands.h"
#include "model/internal/Tables.h"
#include "services/server/NetConfigManager.h"

namespace paddock {

using namespace rules;

namespace {

std::vector<int> DrawCosts() {
    return Tables::Configs.GetIntArrayDataById("LotteryCostNumber");
}

GoodsList GrantPrizeHorse() {
    const HorsePtr horse = GameFunction::GetLettoryRewardHorse();
    // The horse joins the stable while this list is being built. No horse to give means an empty
    // list.
    return horse ? GoodsList{{GoodsType::Horse, horse->ID, 1, Player().AddHorse(horse)}} : GoodsList();
}

/// No coins fly, which would give the prize away while the wheel still turns.
GoodsList GrantPackage(const Static_LuckDraw_t& package) {
    GoodsList granted;
    for (const GoodsInfo& goods : GameFunction::GetGoodsInfos(package.PropTypes, package.PropIds, package.PropCount)) {
        if (goods.type == GoodsType::Props) {
            ApiHelper::UpdateProps(goods.ID, goods.count, {}, false);
            granted.push_back(goods);
        } else {
            // For other goods the result lists what `UpdateGoods` returns, not the package's own
            // entry.
            std::ranges::copy(ApiHelper::UpdateGoods(goods.type, goods.ID, goods.count), std::back_inserter(granted));
        }
    }
    return granted;
}

} // namespace

void UserModel::UpdateLotteryRollNumber(int number) {
    mLottryCount += number;
    MarkUsedToday(Constant::KEY_DAY_LOTTERY);
}

void UserModel::EndLottery(int rewardIndex) {
    mLotteryRewardTypes.push_back(rewardIndex);
    // Steps beyond the cost are not carried over: 5 steps toward a cost of 3 still leave 0 for the
    // next draw.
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

int GameFunction::GetLotteryDrawCount() {
    return static_cast<int>(DrawCosts().size());
}

// With costs of 1, 3 and 5, an index of 1 gives 3 and an index of 3 gives nothing, which marks the
// end of the series.
std::optional<int> GameFunction::GetNextLotteryCost() {
    const std::vector<int> costs = DrawCosts();
    const auto draw = static_cast<size_t>(Player().mLotteryIndex);
    return draw < costs.size() ? std::optional(costs[draw]) : std::nullopt;
}

Verdict GameFunction::CanStartLottery() {
    if (!IsTimeTrusted())
        return Refusal(kNeedsWorldTimeTip);
    if (!IsLotteryDuring())
        return Refusal("该活动暂未开启");
    // Asked before the daily limit, so that after the last draw the player is not told to wait for
    // another day.
    const std::optional<int> cost = GetNextLotteryCost();
    if (!cost)
        return Refusal("当前任务数据不存在");
    if (Player().mIsLotteryed)
        return Refusal("每天只能抽奖一次");
    if (Player().mLottryCount < *cost)
        return Refusal("请先完成抽奖任务");
    return {};
}

// Looks at the outcomes of all recorded draws, not just the latest; those of 0 or below need no
// posting.
bool GameFunction::IsLetteryReward() {
    return std::ranges::any_of(Player().mLotteryRewardTypes, [](int type) { return type > 0; });
}

Verdict GameFunction::CanCommitLotteryRewardAddress() {
    if (Player().mIsCommitAddress)
        return Refusal("地址提交成功，静候礼物吧~");
    if (!IsLetteryReward())
        return Refusal("暂无需要邮寄的奖品，地址未提交");
    return {};
}

namespace ApiHelper {

// Steps made while the lottery is closed, or after the draw has been made, are dropped.
void UpdateLotteryRollNumber(int number) {
    if (GameFunction::IsLotteryDuring() && !Player().mIsLotteryed)
        Player().UpdateLotteryRollNumber(number);
}

void StartLottery(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartLottery(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Succeed(callback);
}

// Checks nothing itself, so call it once for a draw that `StartLottery` has allowed; a second call
// would use up another draw.
void EndLottery(int rewardType) {
    Player().EndLottery(rewardType);
}

GoodsList GrantLotteryPrize() {
    // In a series of three, the third `EndLottery` sets the index to 3, no cost is left and the
    // horse is given. Asked before `EndLottery`, the last draw would still give a package.
    if (!GameFunction::GetNextLotteryCost())
        return GrantPrizeHorse();
    const Static_LuckDraw_t* package = Tables::LuckDraw.GetRandomData();
    return package ? GrantPackage(*package) : GoodsList();
}

void CommitLotteryRewardAddress(const CodeCallback& callback) {
    // The form says why in a box of its own.
    if (!GameFunction::CanCommitLotteryRewardAddress().IsDone())
        return Refuse(callback);
    Player().CommitLotteryRewardAddress();
    Succeed(callback);
}

} // namespace ApiHelper

} // namespace paddock
