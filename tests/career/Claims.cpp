// Everything that only needs collecting.
#include "career/Farmer.h"
#include "framework/Constant.h"
#include "model/collections/Handbook.h"
#include "model/horses/RewardHorses.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"

namespace paddock::career {
namespace {

/// Less idle gold than this is not worth the taps, unless a task asks for it.
constexpr std::int64_t kWorthwhileIdleSeconds = 3600;
constexpr int kLotterySeconds = 8;

} // namespace

// The level is read before the claim, so that the deed can name the next one whatever the claim
// does to the player.
bool Farmer::LevelUp() {
    const int level = Player().mAccountLevel;
    if (!GameFunction::CanReceiveAccountTaskReward().IsDone())
        return false;
    ApiHelper::ReceiveAccountTaskReward(Must("the level"));
    Did(takes::kScreen + 2 * takes::kClaim, fmt::format("reaches level {}", level + 1));
    return true;
}

// Makes one claim a call and returns; the next round of DoChore comes back for the rest. The main
// task goes first and does not wait for the daily tasks to be unlocked.
bool Farmer::ClaimTasks() {
    UserModel& player = Player();
    if (player.mGuideTaskStatus == TaskStatus::Completed) {
        // The text is made before the claim, which may move mGuideTaskID on to the next task.
        const std::string deed = fmt::format("claims main task {}", player.mGuideTaskID);
        ApiHelper::ReceiveGuideTaskReward(Must("the main task"));
        Did(takes::kClaim, deed);
        return true;
    }
    if (!GameFunction::IsUnLockDailyTaskFunction())
        return false;
    // The return right after a claim also ends the walk over the keys, so the loop does not go on
    // over tasks that the claim may have changed.
    for (const std::string& id : player.mDailyTaskInfos.Keys()) {
        if (GameFunction::CanReciveDailyTaskReward(id).IsDone()) {
            ApiHelper::ReciveDailyTaskReward(id, Must("a daily task"));
            Did(takes::kScreen + takes::kClaim, "claims " + id);
            return true;
        }
    }
    // Reached only when no single daily task is ready, so the chest comes after them.
    if (!GameFunction::CanReceiveDailyTaskReward().IsDone())
        return false;
    ApiHelper::ReceiveDailyTaskReward(Must("the daily chest"));
    Did(takes::kClaim, "opens the daily chest");
    return true;
}

// Takes a finished challenge task before any milestone, one reward a call, and answers false when
// neither is ready.
bool Farmer::ClaimChallenge() {
    UserModel& player = Player();
    if (!GameFunction::IsUnLockDailyTaskFunction())
        return false;
    for (const std::string& id : player.mAllChallengeTaskInfos.Keys()) {
        if (GameFunction::CanReceiveChallengeTaskReward(id).IsDone()) {
            ApiHelper::ReceiveChallengeTaskReward(id, Must("a challenge task"));
            Did(takes::kScreen + takes::kClaim, "claims " + id);
            return true;
        }
    }
    for (const std::string& id : player.mChallengeTaskRoundRewards.Keys()) {
        if (GameFunction::CanReceiveChallengeTaskRoundReward(id).IsDone()) {
            ApiHelper::ReceiveChallengeTaskRoundReward(id, Must("a milestone"));
            Did(takes::kClaim, "claims milestone " + id);
            return true;
        }
    }
    return false;
}

bool Farmer::ClaimCollections() {
    UserModel& player = Player();
    // Boxes are opened in order, so the count of those taken gives the next. With two taken in
    // chapter 4, box 3 is opened; with three taken, box 4 has to wait until the player reaches
    // chapter 5.
    if (const int box = static_cast<int>(player.mChapterRewards.size()) + 1; box < player.mChapterID) {
        ApiHelper::ReceiveChapterBoxReward(box, Must("a chapter's box"));
        Did(takes::kScreen + takes::kClaim, fmt::format("opens the box of chapter {}", box));
        return true;
    }
    // The handbook has its own unlocks, checked only here so that they do not hold back the
    // chapter boxes.
    if (!GameFunction::IsUnLockAllHorsePic() ||
        !GameFunction::IsUnlockFunctionByAccountLevel("Function_HorseManualTask"))
        return false;
    for (const std::string& species : player.mHorseSampleBookInfos.Keys()) {
        if (GameFunction::CanReceiveSampleTaskReward(species).IsDone()) {
            ApiHelper::ReceiveSampleTaskReward(species, Must("a handbook page"));
            Did(2 * takes::kScreen + takes::kClaim, "claims the handbook page " + species);
            return true;
        }
    }
    return false;
}

// Tries the sign-in, the online rewards, the online horse and the advert purse in that order, and
// takes the first that is ready.
bool Farmer::ClaimGifts() {
    UserModel& player = Player();
    // Books the time and answers true, so that each branch can end in a single return.
    const auto took = [this](std::string deed) {
        Did(takes::kScreen + takes::kClaim, std::move(deed));
        return true;
    };
    if (GameFunction::IsUnLockSignInFunction() && GameFunction::CanSignIn().IsDone()) {
        ApiHelper::SignIn(Must("the sign-in"));
        return took("signs in");
    }
    for (const Static_DailyOnline_t& reward : Tables::DailyOnline.GetRows()) {
        if (GameFunction::CanReceiveDayOnLineReward(reward.RewardID).IsDone()) {
            ApiHelper::ReceiveDayOnLineReward(reward.RewardID, Must("an online reward"));
            return took("claims online reward " + reward.RewardID);
        }
    }
    if (GameFunction::CanReceiveActiveOnLineReward().IsDone()) {
        ApiHelper::ReceiveActiveOnLineReward(Must("the online horse"));
        return took("claims the online horse");
    }
    // The status is brought up to date before the next line reads it.
    ApiHelper::RefreshAdsBoxStatus();
    if (!IsKeen() || player.mAdsBoxStatus != AdsBoxStatus::Appear)
        return false;
    // The purse is received inside the advert's callback, so it depends on the advert having
    // played; WatchAdvert throws if it did not.
    WatchAdvert([] { ApiHelper::ReceiveAdsBox(); });
    return took("opens the advert purse");
}

bool Farmer::ClaimIdleGold() {
    // An open task lowers the bar to the shortest time the game accepts. The comparison below is
    // strict: without a task, 3600 seconds are left alone and 3601 are collected.
    const float least = OpenTask(TaskType::ReceiveOffLineRewardOnce)
                            ? static_cast<float>(GameFunction::GetOnHookReceiveMinTime())
                            : kWorthwhileIdleSeconds;
    if (!GameFunction::IsUnLockHuangUp() || static_cast<float>(Player().mOnHookCumulativeTime) <= least)
        return false;
    if (IsKeen())
        WatchAdvert();
    // The keen player has paid with the advert by now, and so asks for 2 where the frugal one asks
    // for 1.
    ApiHelper::RececiveOnHookReward(IsKeen() ? 2 : 1, Must("idle gold"));
    Did(takes::kScreen + takes::kClaim, "collects idle gold");
    return true;
}

// One draw a call: start, end and grant must follow in this order, since the prize is handed over
// by a call of its own.
bool Farmer::DrawLottery() {
    if (!GameFunction::CanStartLottery().IsDone())
        return false;
    ApiHelper::StartLottery(Must("the lottery"));
    ApiHelper::EndLottery(-1);
    ApiHelper::GrantLotteryPrize();
    Did(kLotterySeconds, "draws in the lottery");
    return true;
}

} // namespace paddock::career
