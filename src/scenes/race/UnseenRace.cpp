/*
 * Plays a race by driving the `RaceManager` singleton in a plain loop instead of through engine
 * frames. The constructor fills the manager and hangs the track and one trigger box per runner
 * under a root node, which the destructor takes away. Each step advances the manager by a fixed
 * time and then lets the boxes report arrivals at track pieces, which is how runners learn that
 * they have reached the next one. As the state is the manager's, two of these races must not
 * overlap.
 */
#include "scenes/race/UnseenRace.h"

#include "battle/objects/Heading.h"
#include "battle/scene/BattleConfigData.h"
#include "combat/skills/SkillDataObject.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/GameSettings.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/Track.h"

namespace paddock {
namespace {

/// That of the field horse, at the race's scale.
constexpr Vec2 kBoxSize{1, 1};
/// Further than this from its next entry point, a runner cannot be touching that piece's trigger.
constexpr float kTriggerReach = 4;
// Checked against the race's own timer in `Step`, so that a runner who never gets home cannot keep
// `Finish` looping.
constexpr float kLongestRace = 300;

RaceManager& Race() {
    return RaceManager::Instance();
}

bool IsNearTrigger(const RaceManager::RunnerPtr& runner) {
    if (runner->mIsFinishRace)
        return false;
    // The finish has no entry in the piece list, so the last piece must be told apart before the
    // next id is looked up.
    const Vec2 next = runner->IsLastTrack()
                          ? Vec2(Race().mRaceComponent->mEndPointObject->Position())
                          : Race().GetTrackComponentById(runner->mCurTrackId + 1).EntryPoint(runner->mRaceRowId);
    return PlanarDistance(runner->mPos, next) < kTriggerReach;
}

/// As the scene's switch does, but inside the call, since no frame passes here.
void PreloadSkills() {
    bool& isSync = GameSettings::Instance().SYNC_LOAD_RES;
    const bool wasSync = std::exchange(isSync, true);
    for (const std::string& path : RaceManager::PreloadedSkillPaths())
        ResourceManager::LoadResourceAsync<SkillDataObject>(path, {});
    // Puts back whatever the setting was, since the rest of the game shares it.
    isSync = wasSync;
}

} // namespace

UnseenRace::UnseenRace(const RaceCard& card, RaceModeType mode) : mRoot(&World::Get().CreateNode("UnseenRace")) {
    // An existing instance is used as it is; one made here hangs on the root and goes with it.
    if (!BattleConfigData::Instance())
        mRoot->Add<BattleConfigData>();

    RaceManager& race = Race();
    PreloadSkills();
    race.mRaceModeType = mode;
    race.Init();
    race.mCurDistanceMultiple = card.distanceMultiple;
    race.SetTrack(*Instantiate(RaceComponent::TemplatePath(card.track), mRoot)->Get<RaceComponent>());

    // The first entry gets row 1 and start point 0. The lane moves on only at its last use, so the
    // runner and its start point agree. A track with fewer start points than entries throws.
    for (int lane = 1; const RaceCard::Entry& entry : card.entries) {
        const RaceManager::RunnerPtr runner = race.CreateHorseRaceData(lane, entry.horse, entry.mustWin);
        runner->mIsPlayer = entry.isPlayer;
        runner->mBeginTargetPos = race.mRaceComponent->mStartPointObjectList.at(lane++ - 1)->Position();
        runner->SetPos(runner->mBeginTargetPos);

        // Boxes are added in the order of the entries, because `ReportTriggers` pairs them with
        // the manager's units by index.
        TriggerBox& box = mBoxes.emplace_back(&mRoot->AddChild("Runner"))->Add<TriggerBox>();
        box.mBoxSize = kBoxSize;
        box.entered.Connect(*runner, [&reporter = *runner](const TriggerBox& other) {
            // Boxes without a `TrackPoint`, such as another runner's, are ignored.
            if (const auto* point = other.GetNode().TryGet<TrackPoint>())
                reporter.OnColliderTrackPoint(point->TrackId());
        });
    }
    race.FinishInitRace();
}

UnseenRace::~UnseenRace() {
    mRoot->Destroy();
    World::Get().DestroyDoomed();
}

void UnseenRace::Step() {
    RaceManager& race = Race();
    race.BattleUpdate(Clock::kFrameSeconds);
    // One runner near its next piece is enough to step the triggers for the whole field; otherwise
    // that work is skipped.
    if (std::ranges::any_of(race.GetAllUnitList(), IsNearTrigger))
        ReportTriggers();

    // Past the wait that ends in a result screen.
    if (race.mCurRaceState == RaceState::WAIT_FINISH)
        race.mCurRaceState = RaceState::FINISH;
    if (race.mRaceTimer > kLongestRace)
        throw std::runtime_error("the race never ends");
}

void UnseenRace::ReportTriggers() {
    // Boxes follow their runners only here, so all are moved before the triggers are stepped and
    // overlaps are judged at one moment.
    for (size_t lane = 0; lane < mBoxes.size(); ++lane)
        mBoxes[lane]->SetLocalPosition(Race().GetAllUnitList()[lane]->mPos);
    Triggers::Get().Step();
}

void UnseenRace::Start() {
    // Does nothing once the countdown is over, so `Finish` may follow an earlier `Start`.
    while (Race().mCurRaceState == RaceState::PRE_MATCH)
        Step();
}

const std::vector<RecordData>& UnseenRace::Finish(const std::function<void()>& beforeFrame,
                                                  const std::function<void()>& afterFrame) {
    Start();
    while (!Race().IsAllFinishRace()) {
        if (beforeFrame)
            beforeFrame();
        Step();
        if (afterFrame)
            afterFrame();
    }
    // The list still belongs to the manager: copy what must outlast the next race. Neither
    // callback runs for the steps of the countdown.
    return Race().mRecordDataList;
}

std::optional<std::int64_t> RunMeetingUnseen() {
    try {
        UnseenRace race(RaceCard::Of(RaceModeType::ASSEMBLY, 0), RaceModeType::ASSEMBLY);
        const std::vector<RecordData>& records = race.Finish();
        if (records.empty())
            return std::nullopt;
        // The UID is copied into the answer before `race` is destroyed. A failure in setting up,
        // or a race that runs too long, ends in the catch below and gives none.
        return records.front().mRaceHorseInfo->UID;
    } catch (const std::exception& error) {
        Log::Error("赛马大会比赛无法补完: {}", error.what());
        return std::nullopt;
    }
}

} // namespace paddock
