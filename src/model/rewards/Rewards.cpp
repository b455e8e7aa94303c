/*
 * Pays out the rewards for signing in, for the advert box, for idle time and for time played. The
 * `Can...` queries decide and give the tip, the `UserModel` methods only record, and the commands
 * join the two: check, record the claim, then grant. Recording first means that a repeated claim
 * is refused. The counters of time are read here and in places reset, but they are not advanced
 * here.
 */
#include "model/rewards/Rewards.h"

#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "model/training/Training.h"

namespace paddock {

using namespace rules;

namespace {

constexpr char kEventLockedTip[] = "活动未解锁";

std::string PlayOnTip(std::int64_t secondsLeft) {
    return "请继续游玩" + Utils::GetTimeHMS(secondsLeft) + "即可获得";
}

GoodsInfo Gold(float amount) {
    return {GoodsType::Props, Constant::Gold_ID, ToLong(amount)};
}

} // namespace

void UserModel::SignIn() {
    mIsSignIn = true;
    // The index is that of the coming sign-in, so once it is raised it points at the next reward.
    ++mSignInDayIndex;
    MarkUsedToday(Constant::KEY_SIGN_IN);
}

// `mAdsBoxDownTime` serves two turns: while the box is hidden it is the wait, and once the box
// appears it is the time it stays. A visible box, or one still waiting, is left as it is.
void UserModel::RefreshAdsBoxStatus() {
    if (mAdsBoxStatus == AdsBoxStatus::Hide && mAdsBoxDownTime <= 0) {
        mAdsBoxStatus = AdsBoxStatus::Appear;
        mAdsBoxDownTime = ConfigLong("AdsStayTime");
        mAdsBoxIsOpen = false;
    }
    mDataIsChanged = true;
}

void UserModel::SetAdsBoxOpen() {
    mAdsBoxIsOpen = true;
    mDataIsChanged = true;
}

// Hidden and open together mark a claimed box. The open flag stays set until the box next appears,
// and that is what makes a second claim fail.
void UserModel::ReceiveAdsBox() {
    mAdsBoxStatus = AdsBoxStatus::Hide;
    mAdsBoxIsOpen = true;
    mAdsBoxDownTime = ConfigLong("AdsDownTime");
    ++mAdsBoxNumber;
    ++mAdsBoxReceiveTimes;
    mDataIsChanged = true;
}

GoodsList UserModel::GetAdsReward() const {
    return {};
}

void UserModel::RececiveOnHookReward() {
    // All idle time is used up at once, so the caller has to read it before this.
    mOnHookCumulativeTime = 0;
    mDataIsChanged = true;
}

void UserModel::ReceiveDayOnLineReward(const std::string& rewardID) {
    if (!Contains(mDayOnLineRewardIds, rewardID))
        mDayOnLineRewardIds.push_back(rewardID);
    MarkUsedToday(Constant::KEY_DAY_ONLINE_REWARD);
}

void UserModel::ReceiveActiveOnLineReward() {
    mActiveOnLineRewardIsReceived = true;
    mDataIsChanged = true;
}

// With 7 days in the table, counts 1 and 8 both give day 1. A count of 0 gives -1 % 7 = -1, since
// the remainder keeps the sign in C++; adding 7 turns it into 6 and so into day 7.
int GameFunction::GetSignInDay(int count) {
    const int days = Tables::SignIn.GetCount();
    return days > 0 ? ((count - 1) % days + days) % days + 1 : 0;
}

GoodsInfo GameFunction::GetAdsGoldReward() {
    return Gold(ConfigFloat("AdsGoldCoefficient") * ToFloat(GetBuildingGoldReward()));
}

// The building reward times the coefficient is the gold of one hour: 2 * 100 for 5400 seconds
// gives 300. `time` is taken as given and not cut to `GetOnHookMaxTime`.
GoodsInfo GameFunction::GetOnHookGoldReward(std::int64_t time) {
    constexpr int kMinutesPerHour = 60;
    return Gold(ConfigFloat("TimeGoldCoefficient") * ToFloat(GetBuildingGoldReward()) * ToFloat(time) /
                kSecondsPerMinute / kMinutesPerHour);
}

std::int64_t GameFunction::GetOnHookMaxTime() {
    return Times(ConfigLong("TimeGoldMaxTime"), kSecondsPerHour);
}

Verdict GameFunction::CanSignIn() {
    if (Player().mIsSignIn)
        return Refusal("今日已签到");
    // Also assures `SignIn` of a row, which it then reads without a check of its own.
    if (!Tables::SignIn.GetSignInData(GetSignInDay(Player().mSignInDayIndex)))
        return Refusal("签到已结束");
    return {};
}

// The row is looked up only after the unlock and the earlier claims, and its time is read last,
// once the row is known to exist. Exactly the required time is enough.
Verdict GameFunction::CanReceiveDayOnLineReward(const std::string& rewardID) {
    const UserModel& player = Player();
    if (!IsUnLockDailyOnlineFunction())
        return Refusal(kEventLockedTip);
    if (Contains(player.mDayOnLineRewardIds, rewardID))
        return Refusal(kRewardTakenTip);
    const Static_DailyOnline_t* reward = Tables::DailyOnline.GetDailyOnline(rewardID);
    if (!reward)
        return Refusal("奖励不存在" + rewardID);
    if (player.mDayOnLineTime < reward->Time)
        return Refusal(PlayOnTip(reward->Time - player.mDayOnLineTime));
    return {};
}

Verdict GameFunction::CanReceiveActiveOnLineReward() {
    const UserModel& player = Player();
    if (!IsUnLockGoldOnLinenFunction())
        return Refusal(kEventLockedTip);
    if (player.mActiveOnLineRewardIsReceived)
        return Refusal("奖励已经领取");
    // With 600 seconds required and 550 played, 50 are left and shown in the tip; at 0 the reward
    // is free to take.
    if (const std::int64_t left = GetActiveOnLineRewardTime() - player.mActiveOnLineTime; left > 0)
        return Refusal(PlayOnTip(left));
    return {};
}

std::int64_t GameFunction::GetActiveOnLineRewardTime() {
    return ConfigLong("OnlineHorseRewardTime");
}

std::string GameFunction::GetActiveOnLineRewardHorse() {
    return Tables::Configs.GetDataById("OnlineHorseReward");
}

std::int64_t GameFunction::GetOnHookReceiveMinTime() {
    // The setting may be a part of an hour, so it is multiplied as a float: 0.5 becomes 1800
    // seconds, and the tip then names 30 minutes.
    return ToLong(ConfigFloat("TimeGoldReceiveMinTime") * kSecondsPerHour);
}

Verdict GameFunction::CanReceiveOnHookReward() {
    const std::int64_t shortest = GetOnHookReceiveMinTime();
    if (Player().mOnHookCumulativeTime < shortest)
        return Refusal(fmt::format("至少{}分钟后可领取", shortest / kSecondsPerMinute));
    return {};
}

namespace ApiHelper {

void SignIn(const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanSignIn(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    UserModel& player = Player();
    // Read before `player.SignIn()` raises the index; afterwards it would be the next day's
    // reward.
    const Static_SignIn_t* day = Tables::SignIn.GetSignInData(GameFunction::GetSignInDay(player.mSignInDayIndex));
    player.SignIn();
    Succeed(callback, UpdateGoods(static_cast<GoodsType>(day->GoodsType), day->GoodsID, day->GoodsCount));
}

void RefreshAdsBoxStatus() {
    Player().RefreshAdsBoxStatus();
}

void SetAdsBoxOpen() {
    Player().SetAdsBoxOpen();
}

void ReceiveAdsBox(const GoodsCallback& callback) {
    // A box that was claimed leaves open, and one that ran out leaves shut.
    if (Player().mAdsBoxStatus == AdsBoxStatus::Hide && Player().mAdsBoxIsOpen)
        return Refuse(callback, kRewardTakenTip);
    // Hides the box and starts the next wait. A box that ran out unclaimed also gets here, and is
    // then marked as claimed like any other.
    Player().ReceiveAdsBox();
    Succeed(callback, GrantGold(GameFunction::GetAdsGoldReward().count));
}

void RececiveOnHookReward(int multiple, const GoodsCallback& callback) {
    if (!GameFunction::IsRewardMultiple(multiple))
        return Refuse(callback);
    if (const Verdict verdict = GameFunction::CanReceiveOnHookReward(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Kept in a copy, because the next call sets the counter to 0 and the gold is worked out from
    // it.
    const std::int64_t idleTime = Player().mOnHookCumulativeTime;
    Player().RececiveOnHookReward();
    Succeed(callback,
            GrantGold(GameFunction::GetRewardAt(GameFunction::GetOnHookGoldReward(idleTime).count, multiple)));
    // A claim that was refused does not get this far and does not count for the task.
    GameFunction::ExecTaskEvent(TaskType::ReceiveOffLineRewardOnce);
}

void ReceiveDayOnLineReward(const std::string& rewardID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveDayOnLineReward(rewardID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Not null, as the verdict has refused an id without a row.
    const Static_DailyOnline_t* reward = Tables::DailyOnline.GetDailyOnline(rewardID);
    Player().ReceiveDayOnLineReward(rewardID);
    Succeed(callback, UpdateGoods(reward->GoodsType, reward->GoodsID, reward->GoodsCount));
}

void ReceiveActiveOnLineReward(const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveActiveOnLineReward(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Recorded before the horse is granted, since this flag is all that limits the reward to one.
    Player().ReceiveActiveOnLineReward();
    Succeed(callback, UpdateGoods(GoodsType::Horse, GameFunction::GetActiveOnLineRewardHorse(), 1));
}

} // namespace ApiHelper

} // namespace paddock
