#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "engine/core/Math.h"
#include "model/adventures/PartGameTaskInfo.h"

namespace paddock {

class BattleExecution;
class BattleSmallGameHorseObjectData;
class BattleSmallGameHorseObjectUnit;
class SmallGameScene;
class Value;

enum class SmallGameType { GAME1 = 1, GAME2, GAME3, GAME4, GAME5 };
enum class SmallGameState { INIT, PRE_MATCH, PLAY, WAIT_FINISH, FINISH };

/// The tuning of the five dodge games, which a scene may override.
struct SmallGameConfigData {
    int mSmallGame1InitialNumner = 8;
    float mSmallGame1InitialWarningTimer = 2;
    float mSmallGame1InitialBulletInterval = 3;
    float mSmallGame1ChangeWarningTimer = 0.1f;
    float mSmallGame1ChangeBulletInterval = 0.1f;
    int mSmallGame2InitialNumner = 2;
    float mSmallGame2InitialWarningTimer = 2;
    float mSmallGame2InitialBulletInterval = 3;
    float mSmallGame2InitialSpeed = 8;
    float mSmallGame2ChangeBulletInterval = 0.4f;
    float mSmallGame2ChangeSpeed = 2;
    float mSmallGame3InitialWarningTimer = 2;
    float mSmallGame3InitialBulletInterval = 3;
    float mSmallGame3ChangeBulletInterval = 0.1f;
    float mSmallGame3ChangeWarningTimer = 0.1f;
    float mSmallGame4InitialWarningTimer = 2;
    float mSmallGame4InitialWarningInterval = 0.5f;
    float mSmallGame5InitialWarningTimer = 2;
    float mSmallGame5InitialBulletInterval = 3;
    float mSmallGame5ChangeBulletInterval = 0.1f;
    float mSmallGame5ChangeWarningTimer = 0.1f;
};

/// What a volley asks the scene for: one projectile of a skill, where and when.
struct SmallGameShot {
    std::string skillId;
    Vec2 position{};
    float warningTimer = 0;
    /// Negative where the volley sets none.
    float moveSpeed = -1;
    float startMoveDir = -1;
    float bulletWaitTimer = -1;
    float appearDelayTimer = -1;
};

/// Runs a dodge game: the wait for the rules, the countdown, the play with its volleys growing harder every ten
/// seconds, the short wait after the player's horse falls, and the grade by the time survived. It outlives the
/// scene, which calls `Init` on every visit.
class SmallGameManager final : public BattleManager {
public:
    static constexpr float kPlaySeconds = 90;
    static constexpr float kPreMatchSeconds = 3;
    static constexpr float kWaitFinishSeconds = 2;
    static constexpr float kDifficultySeconds = 10;

    static SmallGameManager& Instance();

    void Init() override;
    void BattleUpdate(float time) override;

    static ScoreType GradeOf(float seconds);
    ScoreType GetCurGameSorce() const { return GradeOf(mSmallGameTotalTimer); }

    /// The player's horse, or null until it has been made.
    BattleSmallGameHorseObjectData* Player() const;
    /// Makes and registers one of the four horses, 1 to 4; the first is the player's.
    std::shared_ptr<BattleSmallGameHorseObjectData> CreateHorseRaceData(int row);

    void AddBattlefieldExecution(std::shared_ptr<BattleExecution> execution);
    /// Starts one projectile of the shot's skill.
    void Fire(const SmallGameShot& shot);

    void StartPreMatch();
    void StartRace();
    void InitSmallGame();

    /// The spawn points, in the scene's order; games 2, 3 and 5 read the first 25 as a 5 x 5 grid.
    std::vector<Vec2> mPoints;
    SmallGameConfigData mConfig;
    /// The play area, which the horses stay inside and wander within.
    float mLeftBound = -6, mRightBound = 6, mDownBound = -6, mUpBound = 6;
    SmallGameScene* mGameScene = nullptr;

    std::vector<std::shared_ptr<BattleSmallGameHorseObjectData>> mSmallGameHorseList;
    std::vector<std::shared_ptr<BattleExecution>> mBattlefieldExecutionList;

    float mPreMatchTimer = 0;
    int mCurPaintPreMatchNum = -1;
    float mWaitFinishTimer = 0;
    SmallGameState mCurSmallGameState = SmallGameState::INIT;
    std::string mCurSmallGameId;
    SmallGameType mCurSmallGameType = SmallGameType::GAME5;
    float mSmallGameTotalTimer = 0;
    int mCurSmallGameDifficulty = 1;
    int mSmallGameBulletNum = 1;
    int mSmallGameHardBulletNum = 0;
    float mSmallGameBulletTimer = 0;
    float mSmallGameBulletInterval = 0;
    float mSmallGameBulletSpeed = 0;
    float mSmallGameWarningTimer = 0;
    float mSmallGameWarningInterval = 0;
    float mSmallGameWarningWaveNum = 0;
    std::array<int, 10> mSmallGameWarningNum{};
    float mSmallGameDifficultyTimer = 0;
    float mSmallGameDifficultyInterval = 0;
    /// The rules are still open: nothing advances.
    bool mIsExplain = false;

private:
    void PreMatchUpdate(float time);
    void PlayUpdate(float time);
    void Volley();
    void DifficultyStep();
    void UpdateBattlefieldExecutionList(float time);
};

} // namespace paddock
