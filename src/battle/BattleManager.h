#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/scene/ScenePool.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace paddock {

class BattleBaseObjectData;
class BattleHorseObjectData;
class BattleHorseObjectUnit;
class BattleScene;
class BattleUnitObjectData;
class TrainingGround;
enum class BuildingType : int;

enum class ManagerType { None, TRAIN, RACE, SMALLGAME };
enum class TrainState { NONE, TRAINING, WAIT_FINISH, SHOW_RESULT };

/// Advances and sorts the logic halves of one scene, and keeps its time scale. It outlives the scene, which calls
/// `Init` on every visit. `Instance()` is the training ground's, and also stages the training run; races and dodge
/// games derive their own.
class BattleManager {
public:
    /// The time scale of a training run that is hurried.
    static constexpr float kFastTimeScale = 3;

    static BattleManager& Instance();

    /// The race's manager, which bullets and skills that name no other belong to. The race installs it.
    static BattleManager& Race();
    static bool InstallRace(BattleManager& (*race)());

    virtual ~BattleManager() = default;

    virtual void Init();
    /// A registered horse at the origin, still without a view.
    virtual std::shared_ptr<BattleBaseObjectData> CreateHorseData(std::string_view mod);
    virtual void BattleUpdate(float time);

    /// Also gives it a key, unique in this visit.
    void AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data);
    void DestroyUnitByKey(int key);

    /// Every active unit, in the order of registration, but `except`: the horses that a bullet may strike. The
    /// list is emptied first, so that a caller can keep one and fill it every frame.
    virtual void GetUnitsExcept(const BattleBaseObjectData* except, std::vector<BattleUnitObjectData*>& units) const;
    /// Null when there is no other unit.
    BattleUnitObjectData* GetRandomUnitExcept(const BattleBaseObjectData* except) const;
    void BattleHierarchyUpdate();

    /// What the battle's own rules draw from: the game's generator, unless the battle has dice of its own.
    RandomSource& Dice() const { return mDice ? *mDice : Random::Get(); }

    float TimeScale() const { return mTimeScale * mBattleTimeRate; }
    void Pause();
    void Resume();

    void ClearLineMsg() { mLineMsg.clear(); }
    void AddLineMsg(Vec3 point) { mLineMsg.push_back(point); }

    // The training ground

    /// Throws unless this manager's scene is the training ground, and is loaded.
    TrainingGround& Ground() const;

    bool IsBuildingUnuse(BuildingType building) const { return !mBuildingIsUse.at(static_cast<size_t>(building)); }
    void EnterBuilding(BuildingType building) { mBuildingIsUse.at(static_cast<size_t>(building)) = true; }
    void ExitBuilding(BuildingType building) { mBuildingIsUse.at(static_cast<size_t>(building)) = false; }
    /// Whether the player has built it.
    static bool IsCanGoBuilding(BuildingType building);
    void ChangeBuildingPowerType() { mBuildingPowerType = mBuildingPowerType == 1 ? 2 : 1; }

    // The training run

    /// Brings on the horses of the run that the player has just started.
    void StartTrain();
    /// Puts back those of a run that went on while the ground was not shown.
    void ContinueTrain();
    static bool CheckContinueTrain();
    /// Whether a run has ended and is yet to be collected.
    static bool CheckAlreadyFinishTrain();
    bool CheckAllHorseExit() const;
    /// Opens the run's result, which takes the horses off the ground.
    void ShowTrainResult();

    void TrainAccelerate() { mTimeScale = kFastTimeScale; }
    void StopTrainAccelerate() { mTimeScale = 1; }
    static bool IsAutoClickHorse();

    /// Pop-ups over every horse, which only show what an event has paid.
    void StartSmallAllHorseGoldEffect();
    void StartBigAllHorseGoldEffect();
    void StartSmallAllHorseExpEffect();
    void StartBigAllHorseExpEffect();

    /// Empty while the manager's scene is not loaded.
    Ref<BattleScene> mScene;
    ScenePool mPool;
    ManagerType mManagerType = ManagerType::TRAIN;
    float mTimeScale = 1;
    float mBattleTimeRate = 1;
    bool mIsInitFinish = false;
    int uniqueObjectKey = 1;
    int uniqueSkillKey = 1;
    int uniqueTestKey = 1;
    std::vector<std::shared_ptr<BattleBaseObjectData>> mBattleObjectList;
    float mPauseTimeScale = 0;
    bool mIsPause = false;

    /// The horse that follows the pointer, if a developer has chosen one, and the line last drawn for it.
    Ref<BattleHorseObjectUnit> mCurControllHorse;
    std::vector<Vec3> mLineMsg;

    TrainState mTrainState = TrainState::NONE;
    /// The horses of the present run, or the retired ones of the last.
    std::vector<std::shared_ptr<BattleHorseObjectUnit>> mBattleHorseObjectUnitList;
    float mTrainTimer = 0;
    /// The lane, 1 or 2, in which the next horse pulls the wheel.
    int mBuildingPowerType = 1;

    bool mIsGuideTrain = false;
    bool mIsGuideNeedGoToTrainBuilding = false;
    bool mIsGuideNeedClickBubble = false;
    std::shared_ptr<BattleHorseObjectData> mGuideHorseData;

protected:
    /// Set by a battle whose draws must come out the same whatever else the game draws meanwhile.
    RandomSource* mDice = nullptr;

    /// Sets up a new horse of any class as an enemy unit at the origin, and registers it.
    void AddHorseData(const std::shared_ptr<BattleHorseObjectData>& horse, std::string_view mod);

    /// Updates every object, drops those that have retired, and sorts the rest by depth.
    void UpdateObjects(float time);

private:
    void TrainingUpdate();
    void WaitFinishUpdate();
    void BeginTraining(bool isContinue);
    Task<> InitTrainHorse(bool isContinue);
    void SendHorsesOut();

    std::array<bool, 99> mBuildingIsUse{};
};

} // namespace paddock
