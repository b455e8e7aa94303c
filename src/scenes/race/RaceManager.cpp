/*
 * Carries a race from loading to settlement through the states INIT, PRE_MATCH, RACING,
 * WAIT_FINISH and FINISH. Init clears what the last race left, so runners are created after it,
 * and FinishInitRace then starts the wait that BattleUpdate carries on. Runners who come home are
 * entered in one list in order of arrival, which gives the places and times for the result
 * dialogs. The scene may be absent: the ranking and the states go on without it.
 */
#include "scenes/race/RaceManager.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "battle/objects/Heading.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/units/BattleSkillData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/StableSort.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/RunningManager.h"
#include "model/meeting/MeetingRace.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceScene.h"
#include "scenes/race/Track.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

constexpr const char* kPreloadedSkills[] = {"DiLeiShu", "BeeShoot", "HBS", "ShuiLingBao"};
constexpr float kCountDownSeconds = 3;
constexpr float kLeastFinishWait = 2;
constexpr float kLongestFinishWait = 5;
// Stands for both time and place of a horse that has no record.
constexpr int kUnfinished = -1;

// The constant is there for its initializer, which registers at start-up a function that leads to
// this manager.
[[maybe_unused]] const bool kRaceInstalled =
    BattleManager::InstallRace([]() -> BattleManager& { return RaceManager::Instance(); });

void Announce(std::string_view text) {
    if (const auto display = BattleShowInfoManager::Instance())
        display->ShowCommonMsg(text);
}

} // namespace

RaceManager& RaceManager::Instance() {
    return Single<RaceManager>();
}

std::vector<std::string> RaceManager::PreloadedSkillPaths() {
    std::vector<std::string> skills;
    for (const char* id : kPreloadedSkills) {
        // A skill whose file is not among the assets is left out, so the loader is not asked for
        // it.
        if (std::string path = BattleSkillData::SkillAssetPath(id); Assets::Get().Find(path, ".xml"))
            skills.push_back(std::move(path));
    }
    return skills;
}

void RaceManager::OpenRaceScene() {
    EngineHelper::LoadSceneAsync(Constant::RaceScene, false, PreloadedSkillPaths());
}

void RaceManager::OpenChapterRace(int levelID, std::int64_t horseUID) {
    mRaceModeType = RaceModeType::CHAPTER;
    mCurLevelID = levelID;
    mChapterEntry = ChapterEntry{levelID, horseUID};
    OpenRaceScene();
}

Ref<RaceScene> RaceManager::Scene() const {
    return mScene.As<RaceScene>();
}

void RaceManager::Init() {
    BattleManager::Init();
    mManagerType = ManagerType::RACE;
    const bool isMeeting = mRaceModeType == RaceModeType::ASSEMBLY;
    mDice = isMeeting ? &mRaceDice : nullptr;
    // Seeding again on each Init makes the same `mRaceDraw` give the same series of numbers. The
    // race repeats only if the draws are also made in the same order, so an extra draw anywhere
    // shifts those after it.
    if (isMeeting)
        mRaceDice.Seed(MeetingRace::Current().mRaceDraw);
    mRunners.clear();
    mRaceHorseList.clear();
    mCurControllHorse = nullptr;
    mCurTrackId = 0;
    InitRace();
}

void RaceManager::InitRace() {
    mCurDistanceMultiple = 1;
    // AddRecordData takes the place from the length of this list, so it must be empty for the
    // first horse home to get rank 1.
    mRecordDataList.clear();
    mRaceTimer = 0;
    mCurRaceState = RaceState::INIT;
}

void RaceManager::SetTrack(RaceComponent& track) {
    mRaceComponent = &track;
    track.Reset();
    mTotalRaceLength = track.TotalLength();
}

void RaceManager::FinishInitRace() {
    mCurRaceState = RaceState::PRE_MATCH;
    mPreMatchTimer = 0;
    // Matches no number of the countdown, so the first one is announced.
    mCurPaintPreMatchNum = -1;
    mPreMatchState = PreMatchState::WAIT_START;
}

// Does not enter the horse in `mRunners`, unlike CreateHorseRaceData, so it is neither ranked nor
// waited for at the finish.
std::shared_ptr<BattleBaseObjectData> RaceManager::CreateHorseData(std::string_view mod) {
    const auto horse = std::make_shared<BattleRaceHorseObjectData>();
    AddHorseData(horse, mod);
    return horse;
}

RaceManager::RunnerPtr RaceManager::CreateHorseRaceData(int lane, RaceHorsePtr info, bool mustWin) {
    const Static_HorseType_t* species = SpeciesOf(info->ID);
    // Looked up before anything is created, so an unknown horse throws without leaving a half-made
    // runner in the lists.
    if (!species)
        throw std::invalid_argument("there is no horse \"" + info->ID + "\" to race");

    const auto runner = std::make_shared<BattleRaceHorseObjectData>();
    AddHorseData(runner, species->Mod);
    runner->mMustWin = mustWin;
    runner->mRaceRowId = lane;
    runner->InitByRaceHorseInfo(std::move(info));
    return mRunners.emplace_back(runner);
}

void RaceManager::SetPlayerHorse(BattleRaceHorseObjectData& runner) {
    runner.mIsPlayer = true;
}

void RaceManager::BattleUpdate(float time) {
    if (!mIsInitFinish)
        return;

    mRaceTimer += time;
    if (mCurRaceState == RaceState::PRE_MATCH) {
        UpdatePreMatch(time);
    } else if (mCurRaceState == RaceState::WAIT_FINISH) {
        UpdateWaitFinish(time);
    } else if (mCurRaceState == RaceState::RACING) {
        // The scene's UpdateHorseRank calls RankRunners itself and then shows the badges; without
        // a scene only the ranking is done.
        if (const Ref<RaceScene> scene = Scene())
            scene->UpdateHorseRank(time);
        else
            RankRunners();
    }
    // Runs in every state and after the ranking, so during the race the objects are updated with
    // ranks already renewed in this tick.
    UpdateObjects(time);
}

void RaceManager::UpdatePreMatch(float time) {
    // The countdown first loses time on the update after the one that found all runners in place,
    // so it starts from the full 3 seconds. With no runners the check holds at once.
    if (mPreMatchState == PreMatchState::COUNT_DOWN) {
        UpdateCountDown(time);
    } else if (std::ranges::all_of(mRunners, &BattleRaceHorseObjectData::mIsArriveBeginTargetPos)) {
        mPreMatchTimer = kCountDownSeconds;
        mPreMatchState = PreMatchState::COUNT_DOWN;
    }
}

void RaceManager::UpdateCountDown(float time) {
    // In steps of 0.25 the timer goes from 3 to 2.75, which rounds up to 3 and is announced. The
    // numbers 2 and 1 follow when it reads 2.0 and 1.0, and at 0 the race starts.
    mPreMatchTimer = std::max(mPreMatchTimer - time, 0.0f);
    if (mPreMatchTimer > 0) {
        if (const int number = CeilToInt(mPreMatchTimer); std::exchange(mCurPaintPreMatchNum, number) != number)
            Announce(std::to_string(number));
        return;
    }
    Announce("Start");
    // A race run unseen, as one cut off is at the next start, rings no bell.
    if (Scene())
        AudioManager::PlaySound("Sound/QiPao_QiaoLuo.mp3");
    mRaceComponent->StartPointDoorOpen();
    StartRace();
}

void RaceManager::StartRace() {
    mCurRaceState = RaceState::RACING;
    for (const RunnerPtr& runner : mRunners)
        runner->StartRaceRun();
    if (const Ref<RaceScene> scene = Scene())
        scene->PlayStartRaceSound();
}

void RaceManager::RankRunners() {
    // Keeps the progress beside the runner, so it is worked out once for each and not at every
    // comparison.
    struct Standing {
        BattleRaceHorseObjectData* runner;
        float progress;
    };
    std::vector<Standing> field;
    field.reserve(mRunners.size());
    for (const RunnerPtr& runner : mRunners)
        field.push_back({runner.get(), runner->GetCurRaceProgress()});

    // Runners tie at every joint of the track, where they keep their places rather than seem to overtake.
    StableSort(field, [](const Standing& a, const Standing& b) {
        return a.progress != b.progress ? a.progress > b.progress : a.runner->mCurRank < b.runner->mCurRank;
    });
    // Ranks are written only after the sort, because the comparison reads the old ones. Runners
    // level in both progress and rank keep their order in `mRunners`.
    for (int rank = 1; const Standing& standing : field)
        standing.runner->UpdateRank(rank++);
}

void RaceManager::AddRecordData(const BattleRaceHorseObjectData& runner) {
    // The place is the number already home plus one: with two records in the list, the next horse
    // is third.
    mRecordDataList.push_back({.mRank = static_cast<int>(mRecordDataList.size()) + 1,
                               .mIsPlayer = runner.mIsPlayer,
                               .mName = runner.mName,
                               .mUseTime = mRaceTimer,
                               .mRaceHorseInfo = runner.mRaceHorseInfo});
    // The new record is already in the list, so a size of 1 means this horse came first.
    if (mRaceModeType == RaceModeType::ASSEMBLY && mRecordDataList.size() == 1)
        RunningManager::Instance()->NoteWinner(runner.mRaceHorseInfo->UID);
}

void RaceManager::PlayerFinishRace() {
    BeginWaitFinish();
    // The length of the list is the player's place only if the player's record has just been
    // added, so AddRecordData has to come before this call.
    const int place = static_cast<int>(mRecordDataList.size());
    AudioManager::PlaySound(place == 1 ? "Sound/win.mp3" : "Sound/lose.mp3");
    if (const Ref<RaceScene> scene = Scene())
        scene->ShowPlayerFinishRaceEffect(place);
}

void RaceManager::BeginWaitFinish() {
    // A straggler who comes home behind the result screen must not open it a second time.
    if (mCurRaceState == RaceState::FINISH)
        return;
    mCurRaceState = RaceState::WAIT_FINISH;
    // A second call during the wait starts the wait over.
    mWaitFinishTimer = 0;
}

void RaceManager::UpdateWaitFinish(float time) {
    mWaitFinishTimer += time;
    // If all are home after 1.2 seconds, the results still wait until just past 2. If the last
    // comes home at 3.5, they open then. At 5 seconds they open in any case, and WriteResult marks
    // whoever is still running as unfinished.
    if (mWaitFinishTimer > kLeastFinishWait && (IsAllFinishRace() || mWaitFinishTimer >= kLongestFinishWait)) {
        mCurRaceState = RaceState::FINISH;
        ShowResults();
    }
}

void RaceManager::ShowResults() {
    const RunningManager& running = *RunningManager::Instance();
    switch (mRaceModeType) {
    case RaceModeType::CHAPTER:
        // Times and places go into the horses first, as the dialog is handed this same list.
        for (const RaceHorsePtr& runner : running.mRacePlayers)
            WriteResult(*runner);
        DialogManager::CreateDialog(Constant::SettlementDialog, {{"RacePlayers", running.mRacePlayers}});
        break;
    case RaceModeType::PVP: {
        const RecordData* record = GetPlayerRecordData();
        DialogManager::CreateDialog(Constant::PvpOverDialog, {{"rank", record ? record->mRank : 1}});
        break;
    }
    case RaceModeType::ASSEMBLY:
        for (const auto& [lane, runner] : running.mMeetingHoseInfos)
            WriteResult(*runner);
        DialogManager::CreateDialog(Constant::MeetingSettlementDialog);
        break;
    }
}

void RaceManager::WriteResult(RaceHorseInfo& runner) const {
    // Horses are matched to records by UID, so these must differ within a race; of two equal ones
    // the earlier record would serve both horses.
    const auto record = std::ranges::find(mRecordDataList, runner.UID,
                                          [](const RecordData& finish) { return finish.mRaceHorseInfo->UID; });
    const bool hasFinished = record != mRecordDataList.end();
    runner.useTime = hasFinished ? record->mUseTime : kUnfinished;
    runner.rankIndex = hasFinished ? record->mRank : kUnfinished;
}

const RecordData* RaceManager::GetPlayerRecordData() const {
    // Searches from the back, so the latest of several player records is found. The result points
    // into the list and must not be kept once a record is added or the list is cleared.
    const auto found =
        std::find_if(mRecordDataList.rbegin(), mRecordDataList.rend(), std::mem_fn(&RecordData::mIsPlayer));
    return found == mRecordDataList.rend() ? nullptr : &*found;
}

bool RaceManager::IsAllFinishRace() const {
    return std::ranges::all_of(mRunners, &BattleRaceHorseObjectData::mIsFinishRace);
}

RaceManager::RunnerPtr RaceManager::GetHorseByRank(int rank) const {
    // Searches from the back, so if several runners hold the same rank the last created is
    // returned; null if nobody holds it.
    const auto found = std::find_if(mRunners.rbegin(), mRunners.rend(),
                                    [rank](const RunnerPtr& runner) { return runner->mCurRank == rank; });
    return found == mRunners.rend() ? nullptr : *found;
}

std::vector<RaceManager::RunnerPtr> RaceManager::GetOtherUnitListExpectAppoint(const BattleBaseObjectData* unit) const {
    std::vector<RunnerPtr> others = mRunners;
    // With a null `unit` nobody is removed, and the whole field is returned.
    std::erase_if(others, [unit](const RunnerPtr& runner) { return unit && runner->mUniqueKey == unit->mUniqueKey; });
    return others;
}

RaceManager::RunnerPtr RaceManager::GetRandomHorseExpectAppoint(const BattleBaseObjectData* unit) const {
    const std::vector<RunnerPtr> others = GetOtherUnitListExpectAppoint(unit);
    // An empty field gives null here, so `Pick` is not handed an empty list.
    return others.empty() ? nullptr : Dice().Pick(others);
}

std::vector<RaceManager::RunnerPtr> RaceManager::GetHorseInRangeExpectAppoint(const BattleBaseObjectData& unit,
                                                                              float range) const {
    std::vector<RunnerPtr> near;
    for (const RunnerPtr& runner : mRunners) {
        // The unit itself is skipped, and so is a runner at exactly `range`.
        if (runner->mUniqueKey != unit.mUniqueKey && PlanarDistance(runner->mPos, unit.mPos) < range)
            near.push_back(runner);
    }
    return near;
}

RaceManager::RunnerPtr RaceManager::GetFrontHorseByAppoint(const BattleRaceHorseObjectData& unit) const {
    // The leader has nobody in front and gets the runner in second place instead; the third also
    // gets the second. Alone in the field, the leader gets null.
    const int wanted = unit.mCurRank == 1 ? 2 : unit.mCurRank - 1;
    RunnerPtr found;
    for (const RunnerPtr& runner : mRunners) {
        if (runner->mCurRank == wanted)
            found = runner;
    }
    return found;
}

void RaceManager::ExchangeHorsePos(BattleRaceHorseObjectData& a, BattleRaceHorseObjectData& b) {
    // Copied first, since the next step overwrites `a.mPos`.
    const Vec2 position = a.mPos;
    a.SetPos({Vec2(b.mPos), 0});
    b.SetPos({position, 0});
    // Lane, track piece, target and facing go with the position, so each horse carries on from the
    // other's spot along the other's way. If the target stayed behind, a horse would head back for
    // the one it had before.
    std::swap(a.mRaceRowId, b.mRaceRowId);
    std::swap(a.mCurTrackId, b.mCurTrackId);
    std::swap(a.mIsNeedGotoTargetPos, b.mIsNeedGotoTargetPos);
    std::swap(a.mCurTargetPos, b.mCurTargetPos);
    std::swap(a.mCurFaceAngle, b.mCurFaceAngle);
}

float RaceManager::GetHorseAverageBaseSpeed() const {
    float sum = 0;
    for (const RunnerPtr& runner : mRunners)
        sum += runner->GetNoDashBaseSpeed();
    // An empty field averages 0, which avoids a division by zero.
    return mRunners.empty() ? 0 : sum / static_cast<float>(mRunners.size());
}

TrackComponent& RaceManager::GetTrackComponentById(int id) const {
    // An id past the end is held to the last piece: with 8 pieces, id 8 gives index 7. A negative
    // id is not held, and `at` throws for it.
    return *mRaceComponent->mTrackComponent.at(std::min(id, GetTrackComponentNum() - 1));
}

int RaceManager::GetTrackComponentNum() const {
    return static_cast<int>(mRaceComponent->mTrackComponent.size());
}

} // namespace paddock
