// The adventures: short games of skill, one every few minutes, for the day's adventure tasks and each game's first S.
#include "model/adventures/Adventures.h"
#include "career/Farmer.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "scenes/adventures/SmallGameManager.h"
#include "scenes/runner/HorseRunnerScene.h"

namespace paddock::career {
namespace {

constexpr char kSprint[] = "zhangaichongci";
/// How long the player lasts in a dodge game, in seconds: an estimate of a person's hand, graded by the rules.
constexpr int kShortestDodge = 20;
constexpr int kLongestDodge = 110;
/// In the sprint a line of coins is worth 50 and comes every other second, and the player takes a share of them.
constexpr float kSprintPointsASecond = 25;
constexpr float kLeastShareTaken = 0.3f;

bool IsPending(const PartGameTaskInfo& task) {
    return task.taskStatus == TaskStatus::Pending;
}

/// Whether this player takes another task's reward today: a free claim, or one after an advert for the keen.
bool MayClaimMore(bool isKeen) {
    const ExtraPayment payment = GameFunction::GetExtraPayment(PaidExtra::TaskClaim);
    return payment == ExtraPayment::Free || (isKeen && payment == ExtraPayment::Advert);
}

/// The game that a pending task names, else one whose first S is still to come, else any open one if a task will take
/// it; empty when none is worth the time.
std::string GameWorthPlaying(bool mayClaimMore) {
    const UserModel& player = TestFarm::Player();
    std::string any;
    std::string unwon;
    for (const Static_PartyData_t& game : Tables::PartyData.GetRows()) {
        if (!GameFunction::IsUnlockAdventureGame(game.Id))
            continue;
        any = any.empty() ? game.Id : any;
        if (unwon.empty() && !player.mPartGamePassRewards.Contains(game.Id))
            unwon = game.Id;
        for (const auto& [id, task] : player.mPartTaskInfos)
            if (mayClaimMore && IsPending(*task) && Tables::PartyTask.GetPartyTaskByTaskID(id)->PartyID == game.Id)
                return game.Id;
    }
    const bool isAnyTaskPending = std::ranges::any_of(player.mPartTaskInfos.Values(), [](const auto& task) {
        return IsPending(*task) && Tables::PartyTask.GetPartyTaskByTaskID(task->taskID)->PartyID == "-1";
    });
    return !unwon.empty() ? unwon : mayClaimMore && isAnyTaskPending ? any : std::string();
}

} // namespace

bool Farmer::PlayAdventure() {
    const UserModel& player = Player();
    if (!GameFunction::IsUnLockSmallGame(player.mAccountLevel, false) || player.mPartGameCD >= 1 ||
        MustWatchTheGround())
        return false;
    const std::string game = GameWorthPlaying(MayClaimMore(IsKeen()));
    if (game.empty())
        return false;

    ApiHelper::StartPartGame(game, Must("an adventure"));
    int seconds = mHand.Range(kShortestDodge, kLongestDodge);
    ScoreType grade = SmallGameManager::GradeOf(static_cast<float>(seconds));
    if (game == kSprint) {
        const float share = mHand.Range(kLeastShareTaken, 1.0f);
        grade = HorseRunnerScene::GradeOf(static_cast<int>(kSprintPointsASecond * share * static_cast<float>(seconds)));
    }
    ApiHelper::EndPartGame(game, grade, Must("an adventure's grade"));
    Did(takes::kAroundAdventure + seconds, fmt::format("plays {} for grade {}", game, EnumName(grade)));
    return true;
}

bool Farmer::ClaimAdventureRewards() {
    UserModel& player = Player();
    for (const auto& [id, isTaken] : player.mPartGamePassRewards) {
        if (!isTaken) {
            ApiHelper::ReceivePartLevelReward(id, Must("an adventure's box"));
            Did(takes::kClaim, "opens the box of " + id);
            return true;
        }
    }
    if (!MayClaimMore(IsKeen()))
        return false;
    for (const auto& [id, task] : player.mPartTaskInfos) {
        if (task->taskStatus != TaskStatus::Completed)
            continue;
        if (GameFunction::GetExtraPayment(PaidExtra::TaskClaim) == ExtraPayment::Advert)
            WatchAdvert();
        ApiHelper::ReceivePartTaskReward(id, Must("an adventure task"));
        Did(takes::kScreen + takes::kClaim, "claims adventure task " + id);
        return true;
    }
    return false;
}

} // namespace paddock::career
