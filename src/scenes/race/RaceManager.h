#pragma once

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "model/races/RaceModeType.h"
#include "scenes/race/RecordData.h"

namespace paddock {

class BattleRaceHorseObjectData;
class BattleRaceHorseObjectUnit;
class BattleUnitObjectData;
class RaceComponent;
class RaceScene;
class TrackComponent;

enum class RaceState { INIT, PRE_MATCH, RACING, WAIT_FINISH, FINISH };
enum class PreMatchState { WAIT_START = 1, COUNT_DOWN };

/// Runs one race of any mode: the walk to the gate, the countdown, the race, a short wait for the stragglers, and the
/// hand-over to the mode's result screen. It outlives the scene; and without one it still runs a race, unseen.
class RaceManager final : public BattleManager {
public:
    using RunnerPtr = std::shared_ptr<BattleRaceHorseObjectData>;

    static RaceManager& Instance();

    /// Set `mRaceModeType` first. The scene opens the cover itself, once its runners are placed.
    void OpenRaceScene();
    /// Opens the scene of a chapter race, which takes its fee and draws its runners only once the scene has built its
    /// field, so that a race that cannot be loaded costs nothing.
    void OpenChapterRace(int levelID, std::int64_t horseUID);
    /// The skills' assets that a race loads before it starts; others are loaded by their label.
    static std::vector<std::string> PreloadedSkillPaths();
    /// Empty while the race's scene is not loaded.
    Ref<RaceScene> Scene() const;

    /// Set `mRaceModeType` first: a meeting's race draws from the dice that its bet fixed, so that the same bet is
    /// run the same however often and wherever it is run; the races that the player steers draw as the game does.
    void Init() override;
    void InitRace();
    /// The track must be set before any runner is made.
    void SetTrack(RaceComponent& track);
    void FinishInitRace();
    void BattleUpdate(float time) override;

    std::shared_ptr<BattleBaseObjectData> CreateHorseData(std::string_view mod) override;
    /// Enters a runner in a lane, from 1. It is registered, but still at the origin and without a view.
    RunnerPtr CreateHorseRaceData(int lane, RaceHorsePtr info, bool mustWin);
    void SetPlayerHorse(BattleRaceHorseObjectData& runner);

    void StartRace();
    /// Tells every runner its place by how far it has come.
    void RankRunners();

    // The finish

    void AddRecordData(const BattleRaceHorseObjectData& runner);
    void PlayerFinishRace();
    /// Begins the wait for the rest of the field, or begins it anew.
    void BeginWaitFinish();
    /// Null until the player's runner has finished.
    const RecordData* GetPlayerRecordData() const;
    bool IsAllFinishRace() const;

    // What talents, skills and bullets ask

    /// Null when no runner has that place.
    RunnerPtr GetHorseByRank(int rank) const;
    const std::vector<RunnerPtr>& GetAllUnitList() const { return mRunners; }
    /// All of them for null.
    std::vector<RunnerPtr> GetOtherUnitListExpectAppoint(const BattleBaseObjectData* unit) const;
    /// Null when there is no other runner.
    RunnerPtr GetRandomHorseExpectAppoint(const BattleBaseObjectData* unit) const;
    float GetHorseAverageBaseSpeed() const;

    // What unique skills ask

    /// In runner order, every other runner nearer to `unit` than `range`.
    std::vector<RunnerPtr> GetHorseInRangeExpectAppoint(const BattleBaseObjectData& unit, float range) const;
    /// The runner one place ahead, or second for the leader; null when no runner has that place.
    RunnerPtr GetFrontHorseByAppoint(const BattleRaceHorseObjectData& unit) const;
    /// Swaps where they are on the track, their lanes and headings; not how far each has come.
    static void ExchangeHorsePos(BattleRaceHorseObjectData& a, BattleRaceHorseObjectData& b);

    /// An index past the end gives the last piece.
    TrackComponent& GetTrackComponentById(int id) const;
    int GetTrackComponentNum() const;

    RaceModeType mRaceModeType = RaceModeType::CHAPTER;
    /// The level of a chapter race.
    int mCurLevelID = 0;
    /// The chapter race that the scene being loaded is to start, until it has asked for it.
    struct ChapterEntry {
        int levelID = 0;
        std::int64_t horseUID = 0;
    };
    std::optional<ChapterEntry> mChapterEntry;
    RaceState mCurRaceState = RaceState::INIT;

    /// The runners' views, lane 1 first.
    std::vector<std::shared_ptr<BattleRaceHorseObjectUnit>> mRaceHorseList;
    /// The player's runner, and in a meeting, where there is none, the first.
    Ref<BattleRaceHorseObjectUnit> mCurControllHorse;
    /// Whom the camera follows in a meeting, and its lane from 0, which is kept from race to race.
    Ref<BattleUnitObjectData> mCurLookHorseData;
    int mCurLookHorse = 0;

    Ref<RaceComponent> mRaceComponent;
    int mCurTrackId = 0;
    float mTotalRaceLength = 0;
    /// Every speed is divided by it, so that a race lasts as long for strong horses as for weak ones.
    float mCurDistanceMultiple = 1;

    /// In finishing order.
    std::vector<RecordData> mRecordDataList;
    float mRaceTimer = 0;
    /// The tutorial is waiting for the player's first cheer.
    bool mIsNeedClickCheer = false;

private:
    void UpdatePreMatch(float time);
    void UpdateCountDown(float time);
    void UpdateWaitFinish(float time);
    void ShowResults();
    void WriteResult(RaceHorseInfo& runner) const;

    /// Everything random in a meeting's race, and nothing else.
    RandomSource mRaceDice{0};
    /// Lane 1 first.
    std::vector<RunnerPtr> mRunners;
    PreMatchState mPreMatchState = PreMatchState::WAIT_START;
    float mPreMatchTimer = 0;
    int mCurPaintPreMatchNum = -1;
    float mWaitFinishTimer = 0;
};

} // namespace paddock
