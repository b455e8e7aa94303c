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

int DayOfChallenge(const std::string& taskID) {
    return std::stoi(taskID.substr(taskID.rfind('_') + 1)) / 100;
}

} // namespace

bool Farmer::LevelUp() {
    const int level = Player().mAccountLevel;
    if (level == Tables::MainLevel.GetMaxLevel() || !GameFunction::AccountLevelIsUp(level))
        return false;
    ApiHelper::ReceiveAccountTaskReward(Must("the level"));
    Did(takes::kScreen + 2 * takes::kClaim, fmt::format("reaches level {}", level + 1));
    return true;
}

bool Farmer::ClaimTasks() {
    UserModel& player = Player();
    if (player.mGuideTaskStatus == TaskStatus::Completed) {
        const std::string deed = fmt::format("claims main task {}", player.mGuideTaskID);
        ApiHelper::ReceiveGuideTaskReward(Must("the main task"));
        Did(takes::kClaim, deed);
        return true;
    }
    if (!GameFunction::IsUnLockDailyTaskFunction())
        return false;
    for (const auto& [id, task] : player.mDailyTaskInfos) {
        if (task->taskStatus != TaskStatus::Received && task->times >= Tables::Task.GetTask(id)->CompleteNumber) {
            ApiHelper::ReciveDailyTaskReward(id, Must("a daily task"));
            Did(takes::kScreen + takes::kClaim, "claims " + id);
            return true;
        }
    }
    if (GameFunction::IsDailyChestOpened() ||
        GameFunction::CountClaimedDailyTasks() < Tables::Configs.GetIntDataById("DailyTaskTargetNum"))
        return false;
    ApiHelper::ReceiveDailyTaskReward(Must("the daily chest"));
    Did(takes::kClaim, "opens the daily chest");
    return true;
}

bool Farmer::ClaimChallenge() {
    UserModel& player = Player();
    if (!GameFunction::IsUnLockDailyTaskFunction())
        return false;
    for (const auto& [id, task] : player.mAllChallengeTaskInfos) {
        if (task->taskStatus == TaskStatus::Completed && DayOfChallenge(id) <= player.mChallengeTaskDayIndex) {
            ApiHelper::ReceiveChallengeTaskReward(id, Must("a challenge task"));
            Did(takes::kScreen + takes::kClaim, "claims " + id);
            return true;
        }
    }
    const std::int64_t points = player.GetPropCount(Constant::ChallengeTaskRewardPoint);
    for (const auto& [id, isTaken] : player.mChallengeTaskRoundRewards) {
        if (!isTaken && points >= Tables::SevenDayTaskReward.GetSevenTaskReward(id)->RequirePoint) {
            ApiHelper::ReceiveChallengeTaskRoundReward(id, Must("a milestone"));
            Did(takes::kClaim, "claims milestone " + id);
            return true;
        }
    }
    return false;
}

bool Farmer::ClaimCollections() {
    UserModel& player = Player();
    if (const int box = static_cast<int>(player.mChapterRewards.size()) + 1; box < player.mChapterID) {
        ApiHelper::ReceiveChapterBoxReward(box, Must("a chapter's box"));
        Did(takes::kScreen + takes::kClaim, fmt::format("opens the box of chapter {}", box));
        return true;
    }
    if (!GameFunction::IsUnLockAllHorsePic() ||
        !GameFunction::IsUnlockFunctionByAccountLevel("Function_HorseManualTask"))
        return false;
    for (const auto& [species, page] : player.mHorseSampleBookInfos) {
        if (!page->isReceived && GameFunction::HorseSampleBookTaskIsComplete(species)) {
            ApiHelper::ReceiveSampleTaskReward(species, Must("a handbook page"));
            Did(2 * takes::kScreen + takes::kClaim, "claims the handbook page " + species);
            return true;
        }
    }
    return false;
}

bool Farmer::ClaimGifts() {
    UserModel& player = Player();
    const auto took = [this](std::string deed) {
        Did(takes::kScreen + takes::kClaim, std::move(deed));
        return true;
    };
    if (GameFunction::IsUnLockSignInFunction() && !player.mIsSignIn) {
        ApiHelper::SignIn(Must("the sign-in"));
        return took("signs in");
    }
    for (const Static_DailyOnline_t& reward : Tables::DailyOnline.GetRows()) {
        if (player.mDayOnLineTime >= reward.Time &&
            std::ranges::count(player.mDayOnLineRewardIds, reward.RewardID) == 0) {
            ApiHelper::ReceiveDayOnLineReward(reward.RewardID, Must("an online reward"));
            return took("claims online reward " + reward.RewardID);
        }
    }
    if (!player.mActiveOnLineRewardIsReceived &&
        player.mActiveOnLineTime >= Tables::Configs.GetIntDataById("OnlineHorseRewardTime")) {
        ApiHelper::ReceiveActiveOnLineReward(Must("the online horse"));
        return took("claims the online horse");
    }
    ApiHelper::RefreshAdsBoxStatus();
    if (!IsKeen() || player.mAdsBoxStatus != AdsBoxStatus::Appear)
        return false;
    WatchAdvert([] { ApiHelper::ReceiveAdsBox(); });
    return took("opens the advert purse");
}

bool Farmer::ClaimIdleGold() {
    const float least = OpenTask(TaskType::ReceiveOffLineRewardOnce)
                            ? Tables::Configs.GetFloatDataById("TimeGoldReceiveMinTime") * 3600
                            : kWorthwhileIdleSeconds;
    if (!GameFunction::IsUnLockHuangUp() || static_cast<float>(Player().mOnHookCumulativeTime) <= least)
        return false;
    if (IsKeen())
        WatchAdvert();
    ApiHelper::RececiveOnHookReward(IsKeen() ? 2 : 1, Must("idle gold"));
    Did(takes::kScreen + takes::kClaim, "collects idle gold");
    return true;
}

bool Farmer::DrawLottery() {
    UserModel& player = Player();
    if (!GameFunction::IsLotteryDuring() || player.mIsLotteryed)
        return false;
    const std::vector<int> costs = Tables::Configs.GetIntArrayDataById("LotteryCostNumber");
    if (player.mLotteryIndex >= std::ssize(costs) || player.mLottryCount < costs[player.mLotteryIndex])
        return false;

    ApiHelper::StartLottery(Must("the lottery"));
    ApiHelper::EndLottery(-1);
    if (player.mLotteryIndex == std::ssize(costs)) {
        player.AddHorse(GameFunction::GetLettoryRewardHorse());
    } else {
        const Static_LuckDraw_t& prize = *Tables::LuckDraw.GetRandomData();
        ApiHelper::UpdateGoods(prize.PropTypes, prize.PropIds, prize.PropCount);
    }
    Did(kLotterySeconds, "draws in the lottery");
    return true;
}

} // namespace paddock::career
