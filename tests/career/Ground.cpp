// Training runs. The ground itself is not played: its bubbles come at the rate measured there.
#include "career/Farmer.h"
#include "engine/core/Clock.h"
#include "framework/Constant.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "model/training/Bubbles.h"
#include "model/training/TrainEvents.h"
#include "model/training/Training.h"

namespace paddock::career {
namespace {

/// On the real ground a horse raises a bubble every 16 to 20 seconds, when each is tapped within two.
constexpr int kSecondsPerBubble = 20;
// One step of watching, in seconds. Four of them make up the time of one bubble.
constexpr int kGlance = 5;
constexpr float kHeldSpeed = 3;

// Each hold must be let go again: the flag and the speed stay as set until the call with false
// puts the speed back to 1.
void HoldSpeedUp(bool isHeld) {
    TestFarm::Running().TrainIsPressSpeedUp = isHeld;
    ApiHelper::TrainAddSpeed(isHeld ? kHeldSpeed : 1);
}

} // namespace

bool Farmer::StartRun() {
    UserModel& player = Player();
    // A run under way rules out another. With no runs left the chore goes on only if an extra one
    // can be paid for.
    if (!player.mTrainHorseInfos.empty() || (player.mTrainTimes <= 0 && !CanPayFor(PaidExtra::TrainRun)))
        return false;
    // The team is picked before anything is paid, so an empty team costs neither an advert nor a
    // ticket.
    const HorseUIDs team = TrainingTeam();
    if (team.empty())
        return false;
    if (player.mTrainTimes <= 0)
        ApiHelper::AddTrainTimes(PayFor(PaidExtra::TrainRun), Must("an extra run"));

    Spend(takes::kScreen);
    ApiHelper::StartTrainHorses(team, false, Must("a run"));
    Did(takes::kTap, fmt::format("starts a run with {} horses", team.size()));
    return true;
}

// An open bubble task holds this back, because a run cut short would leave no bubbles to tap for
// it.
bool Farmer::HurryRun() {
    if (!IsKeen() || Player().mTrainDownTime <= 0 || !GameFunction::IsUnLockTrainSuperSpeedFunction() ||
        OpenTask(TaskType::TrainInteractionOnce))
        return false;
    WatchAdvert(ApiHelper::QuicklyCompleteTrainHorses);
    Did(takes::kTap, "finishes the run by advert");
    return true;
}

bool Farmer::CollectRun() {
    if (Player().mTrainHorseInfos.empty() || Player().mTrainDownTime > 0)
        return false;
    if (IsKeen())
        WatchAdvert();
    ApiHelper::EndTrainHorses(IsKeen() ? 2 : 1, Must("a run's result"));
    Did(takes::kRunResult, "collects the run");
    return true;
}

bool Farmer::AnswerEvent() {
    UserModel& player = Player();
    const auto events = player.mTrainEventInfos.Values();
    const auto event = std::ranges::find_if(events, &TrainEventInfo::isActive);
    if (event == events.end())
        return false;

    // An event that would remove a talent is declined whatever the points. Others are accepted
    // with a point in hand, or without one by the keen player, who watches an advert for it first.
    // Declining also settles the event, so the chore still answers true.
    const bool accepts =
        (*event)->rewardType != TrainReward::kRemoveTalent && (player.mTrainPointCount > 0 || IsKeen());
    if (accepts && player.mTrainPointCount <= 0) {
        WatchAdvert([] { ApiHelper::AddTrainPointByAds(); });
    }
    ApiHelper::ExectTrainEvent((*event)->eventUID, accepts ? kAcceptTrainEvent : kDeclineTrainEvent, Must("an event"));
    Did(takes::kEvent, fmt::format("{} event {}", accepts ? "accepts" : "declines", (*event)->eventID));
    return true;
}

void Farmer::WatchGround() {
    UserModel& player = Player();
    // With no time left on a run the glance only passes time, and does not count towards a bubble.
    if (player.mTrainDownTime <= 0)
        return Spend(kGlance);

    // One hand cannot hold the button and tap bubbles.
    const float holdCost = Running().mTrainEnergyConsume * Clock::kFrameRate * kGlance;
    // The energy must last the whole glance. Seconds spent holding are not added to the watched
    // ones, so they earn no bubble.
    if (player.mTrainTimes > 0 && player.mTrainEnergy >= holdCost && !OpenTask(TaskType::TrainInteractionOnce)) {
        HoldSpeedUp(true);
        Spend(kGlance);
        return HoldSpeedUp(false);
    }
    Spend(kGlance);
    mSecondsWatched += kGlance;
    if (mSecondsWatched >= kSecondsPerBubble) {
        // The cost of a bubble is taken off rather than the count set to zero, so that seconds
        // left over would carry on to the next one.
        mSecondsWatched -= kSecondsPerBubble;
        for (const std::int64_t uid : player.mTrainHorseInfos.Keys())
            TapBubble(uid);
        // No time is added here, since the glance was already spent above.
        Did(0, "taps a bubble on each horse");
    }
}

// Tells the tasks about the tap as well as paying the horse. The tutorial's run uses it too,
// without waiting for a bubble to rise.
void Farmer::TapBubble(std::int64_t horseUID) {
    GameFunction::ExecTaskEvent(TaskType::TrainInteractionOnce);
    GameFunction::PayTrainBubble(horseUID);
}

} // namespace paddock::career
