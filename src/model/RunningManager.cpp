/*
 * Drives the passing of time for the player's farm and saves what the player does. InitStaticData
 * fills the parts from the tables and the player, then Init starts two schedulers and the save
 * loop. The second tick runs the countdowns or hands a long gap over as time away, while the frame
 * tick runs training. Both wrap their work in TimePassing, so that the save loop, which looks at
 * the player's own changes at the end of each frame, is not set off by time alone.
 */
#include "model/RunningManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/helpers/EngineHelper.h"
#include "model/GameHooks.h"
#include "model/ScreenHooks.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/FarmClock.h"
#include "model/player/Guide.h"
#include "model/tasks/Tasks.h"
#include "services/server/NetAPI.h"

namespace paddock {

using namespace rules;

namespace {

/// A longer gap between two ticks is time away.
constexpr std::int64_t kLongestTickMilliseconds = 5000;
/// As long as the autosave waits between two saves.
constexpr float kSecondsBeforeRetry = 60;

// With no bottom bar IsTrainPageShown answers false, so the page then counts as out of view.
bool IsTrainingPageInView() {
    return !ScreenHooks::Instance().IsScreenOpen() && !Guide::Instance().IsGuiding() &&
           GameHooks::Instance().IsTrainPageShown();
}

} // namespace

REGISTER_CLASS(RunningManager)

// Each part is one side of the one manager.
HubVisit& HubVisit::Current() {
    // A part may be asked for before anything else has used the manager; Instance then creates it,
    // but its data still waits for InitStaticData.
    return *RunningManager::Instance();
}
ChapterRace& ChapterRace::Current() {
    return *RunningManager::Instance();
}
MarketVisit& MarketVisit::Current() {
    return *RunningManager::Instance();
}
HoofCareVisit& HoofCareVisit::Current() {
    return *RunningManager::Instance();
}
TrainingPace& TrainingPace::Current() {
    return *RunningManager::Instance();
}
LadderMatch& LadderMatch::Current() {
    return *RunningManager::Instance();
}
TolvaneMatch& TolvaneMatch::Current() {
    return *RunningManager::Instance();
}
MeetingRace& MeetingRace::Current() {
    return *RunningManager::Instance();
}
AdventureChoice& AdventureChoice::Current() {
    return *RunningManager::Instance();
}

Ref<RunningManager> RunningManager::Instance() {
    static Ref<RunningManager> instance;
    if (!instance) {
        Node& node = World::Get().CreateNode("RunningManager");
        World::Get().KeepAcrossScenes(node);
        instance = &node.Add<RunningManager>();
    }
    return instance;
}

void RunningManager::Wake() {
    EngineHelper::SceneSwitchBegan().Connect(*this, [this](const std::string& scene) { CurScene = scene; });
}

void RunningManager::InitStaticData() {
    ReadPace();
    ChapterID = Player().mChapterID;
    mMaxMaintenanceCount = ConfigLong("MaintenanceCount");
}

void RunningManager::Init() {
    mIsInited = true;
    // The source reads the player anew on each call, so it follows later changes of level and
    // chapter.
    NetAPI::SetStandingSource(
        [] { return std::optional(NetAPI::PlayerStanding{Player().mAccountLevel, Player().mChapterID}); });
    StartTimeScheduler();
    Run(SaveEachAction());
}

// SaveAtOnce also answers false when the model was written but the flush failed. The unsaved flag
// is already cleared then, so the second check skips the long wait; only a write that left the
// flag set leads to it.
Task<> RunningManager::SaveEachAction() {
    for (;;) {
        co_await EndOfFrame();
        // A save that failed has been shown; one that cannot even be written waits for the minute's save.
        if (Player().IsActionUnsaved() && !UserModel::SaveAtOnce() && Player().IsActionUnsaved())
            co_await UnscaledSeconds(kSecondsBeforeRetry);
    }
}

void RunningManager::StartTimeScheduler() {
    StartScheduler([this] { SecondTick(); }, 1);
    // An interval of 0 runs the training tick every frame.
    StartScheduler([this] { TrainingTick(); }, 0);
}

void RunningManager::SecondTick() {
    if (!IsTimeTrusted() || FarmClock::HoldWhileBehind())
        return;
    UserModel& player = Player();
    // Lives until the function returns, so it covers the early return for time away as well.
    // Without it every countdown would count as the player's doing and cause a save each second.
    const UserModel::TimePassing time(player);
    // A gap of exactly 5000 ms is still one ordinary tick. One of 5400 ms is paid as 5 seconds
    // away, with 400 ms left for the next count, and the countdowns below are skipped so that it
    // is not paid twice.
    if (Now() - player.mLastReflashTime > kLongestTickMilliseconds) {
        player.UpdateOffLineSinceLastTick();
        return;
    }
    player.AdsBoxDownTime();
    player.BreedDownTime();
    player.OnShelfHorseDownTime();
    player.TrainTimesRecoveryDownTime();
    player.TrainPointDownTime();
    player.UpdateOnHookCumulativeTime();
    player.HorseTiredRecoveryDownTime();
    player.PvpTicketDownTime();
    player.TolvaneTicketDownTime();
    player.HorseMeetingDownTime();
    player.PartCDDownTime();
    player.DayOnLineTime();
    player.ActiveHorseOnLineTime();
    player.UpdateReflashTime();
}

void RunningManager::TrainingTick() {
    // Training, too, waits for a clock set back: the time that it would run now is paid when the clock passes the farm.
    if (IsTimeTrusted() && FarmClock::IsBehind())
        return;
    UserModel& player = Player();
    const UserModel::TimePassing time(player);
    player.TrainEnergyRecoery();
    player.TrainEnergyConsume();
    player.TrainDownTime();
    // Training goes on while the time is not trusted, but the level-up tutorial waits until it is.
    if (IsTimeTrusted())
        IsTriggerAccountLevelUp();
}

bool RunningManager::IsShowTrainResult() const {
    return CurScene == Constant::TrainScene && IsTrainingPageInView();
}

void RunningManager::IsTriggerAccountLevelUp() {
    const int level = Player().mAccountLevel;
    // This is asked every frame, so the view check also keeps it from firing while a guide is
    // running or a screen is open.
    if (level == 1 && IsTrainingPageInView() && GameFunction::AccountLevelIsUp(level))
        Guide::Instance().TriggerCommand(GuideCommand::AccountLevelUp);
}

} // namespace paddock
