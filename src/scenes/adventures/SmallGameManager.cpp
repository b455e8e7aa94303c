/*
 * Drives a dodge game through its states: a countdown, then play, then the finish, with a short
 * wait in between when the player loses. Horses join through CreateHorseRaceData, and the first
 * one created is the player's, whose hearts decide a loss. During play, timers launch volleys and
 * raise the difficulty, and Fire turns a shot into a skill execution that joins the list updated
 * each frame. Nothing advances until loading has finished and the rules have been closed.
 */
#include "scenes/adventures/SmallGameManager.h"

#include <cmath>

#include "battle/scene/BattleShowInfoManager.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/units/BattleSkillData.h"
#include "framework/audio/AudioManager.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameScene.h"

namespace paddock {

namespace {

// The models and the starts below share an index, row - 1: row 3 is "danhuang" at (-1, 1).
constexpr const char* kHorseModels[] = {"baiqingheiban", "zonghua", "danhuang", "heihong"};
constexpr Vec2 kHorseStarts[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

void ShowMessage(std::string_view text) {
    if (const auto info = BattleShowInfoManager::Instance())
        info->ShowCommonMsg(text);
}

} // namespace

SmallGameManager& SmallGameManager::Instance() {
    static SmallGameManager manager;
    return manager;
}

// Instance keeps one manager for the whole program, so the horses, executions and time of the last
// game have to be cleared here. Setting mIsExplain holds BattleUpdate back until the rules are
// closed.
void SmallGameManager::Init() {
    BattleManager::Init();
    mManagerType = ManagerType::SMALLGAME;
    mBattlefieldExecutionList.clear();
    mSmallGameHorseList.clear();
    mSmallGameTotalTimer = 0;
    mIsExplain = true;
    mCurSmallGameState = SmallGameState::INIT;
}

// Tests from the highest grade down, and each limit belongs to the better grade: 60 seconds give
// A, 59.9 give B.
ScoreType SmallGameManager::GradeOf(float seconds) {
    if (seconds >= 90)
        return ScoreType::S;
    if (seconds >= 60)
        return ScoreType::A;
    if (seconds >= 30)
        return ScoreType::B;
    return ScoreType::C;
}

// Null until the first horse exists, so callers have to check. The list keeps ownership.
BattleSmallGameHorseObjectData* SmallGameManager::Player() const {
    return mSmallGameHorseList.empty() ? nullptr : mSmallGameHorseList.front().get();
}

// The row counts from 1 and must not exceed 4, the length of both tables.
std::shared_ptr<BattleSmallGameHorseObjectData> SmallGameManager::CreateHorseRaceData(int row) {
    const auto horse = std::make_shared<BattleSmallGameHorseObjectData>();
    horse->mUnitId = BattleUnitObjectData::kDefaultUnitId;
    AddHorseData(horse, kHorseModels[row - 1]);
    horse->InitDodge(*this);
    // Read before the horse joins the list, so the first one created becomes the player's,
    // whatever its row.
    horse->mIsPlayer = mSmallGameHorseList.empty();
    horse->SetPosWithOutZ(kHorseStarts[row - 1]);
    mSmallGameHorseList.push_back(horse);
    return horse;
}

void SmallGameManager::AddBattlefieldExecution(std::shared_ptr<BattleExecution> execution) {
    execution->StartExecution();
    mBattlefieldExecutionList.push_back(std::move(execution));
}

void SmallGameManager::Fire(const SmallGameShot& shot) {
    Parameters parameters;
    parameters.Set("MoveDir", 0.0f);
    parameters.Set("ChangePos", shot.position);
    parameters.Set("WarningTimer", shot.warningTimer);
    // A negative value in the shot means "not given", and the parameter is left out; 0 is a real
    // value and is passed on. The same holds for the three below.
    if (shot.moveSpeed >= 0)
        parameters.Set("MoveSpeed", shot.moveSpeed);
    if (shot.startMoveDir >= 0)
        parameters.Set("StartMoveDir", shot.startMoveDir);
    if (shot.bulletWaitTimer >= 0)
        parameters.Set("BulletWaitTimer", shot.bulletWaitTimer);
    if (shot.appearDelayTimer >= 0)
        parameters.Set("AppearDelayTimer", shot.appearDelayTimer);

    const auto skill = std::make_shared<BattleSkillData>();
    skill->InitConfig(shot.skillId);
    skill->mLevel = 1;
    const auto execution = skill->CreateExecution();
    // The parameters and the manager have to be in place before AddBattlefieldExecution, which
    // starts the execution at once.
    execution->SetParameter(std::move(parameters));
    execution->mBattleManager = this;
    AddBattlefieldExecution(execution);
}

void SmallGameManager::BattleUpdate(float time) {
    if (!mIsInitFinish || mIsExplain)
        return;
    switch (mCurSmallGameState) {
    case SmallGameState::INIT:
        StartPreMatch();
        break;
    case SmallGameState::PRE_MATCH:
        PreMatchUpdate(time);
        break;
    case SmallGameState::PLAY:
        PlayUpdate(time);
        break;
    case SmallGameState::WAIT_FINISH:
        if (mWaitFinishTimer != 0) {
            mWaitFinishTimer -= time;
            if (mWaitFinishTimer <= 0) {
                mWaitFinishTimer = 0;
                mCurSmallGameState = SmallGameState::FINISH;
                if (mGameScene)
                    mGameScene->GameOver();
            }
        }
        break;
    case SmallGameState::FINISH:
        break;
    }
    // Runs in each state, so shots and horses go on moving during the wait and after the finish. A
    // shot fired by PlayUpdate gets its first update in the same frame.
    UpdateBattlefieldExecutionList(time);
    UpdateObjects(time);
}

void SmallGameManager::StartPreMatch() {
    mCurSmallGameState = SmallGameState::PRE_MATCH;
    mPreMatchTimer = kPreMatchSeconds;
    // No countdown number equals -1 at the start, so the first one is sure to be shown.
    mCurPaintPreMatchNum = -1;
}

void SmallGameManager::PreMatchUpdate(float time) {
    mPreMatchTimer -= time;
    // Rounding up changes the number once a second: 2.98 shows 3, and 2 appears once the timer has
    // dropped to 2.0.
    const int number = static_cast<int>(std::ceil(mPreMatchTimer));
    if (number != mCurPaintPreMatchNum) {
        mCurPaintPreMatchNum = number;
        ShowMessage(std::to_string(std::max(number, 0)));
    }
    if (mPreMatchTimer <= 0) {
        mPreMatchTimer = 0;
        ShowMessage("Start");
        AudioManager::PlaySound("Sound/QiPao_QiaoLuo.mp3");
        StartRace();
    }
}

void SmallGameManager::StartRace() {
    InitSmallGame();
    mCurSmallGameState = SmallGameState::PLAY;
    AudioManager::PlaySound("Sound/BiSai_QiPao.wav");
}

// The play step runs before the horses have loaded only if the rules close at once; then nobody can lose yet.
void SmallGameManager::PlayUpdate(float time) {
    mSmallGameTotalTimer += time;
    // Tested before the time limit, which requires PLAY: a player who falls in the last frame
    // loses. A loss waits for kWaitFinishSeconds before GameOver, a win calls it at once.
    if (const auto* player = Player(); player && player->GetCurHp() <= 0) {
        mCurSmallGameState = SmallGameState::WAIT_FINISH;
        mWaitFinishTimer = kWaitFinishSeconds;
    }
    if (mSmallGameTotalTimer > kPlaySeconds && mCurSmallGameState == SmallGameState::PLAY) {
        mCurSmallGameState = SmallGameState::FINISH;
        if (mGameScene)
            mGameScene->GameOver();
        AudioManager::PlaySound("Sound/paty_shengli.mp3");
    }
    mSmallGameBulletTimer -= time;
    if (mSmallGameBulletTimer <= 0) {
        // Starts a full interval again and drops the overrun, so a long frame launches one volley
        // and not several. A changed interval counts from the next restart.
        mSmallGameBulletTimer = mSmallGameBulletInterval;
        Volley();
    }
    mSmallGameDifficultyTimer -= time;
    if (mSmallGameDifficultyTimer <= 0) {
        mSmallGameDifficultyTimer = mSmallGameDifficultyInterval;
        DifficultyStep();
    }
}

void SmallGameManager::UpdateBattlefieldExecutionList(float time) {
    // Goes by index and reads the size anew, so an execution may add another during its update;
    // the new one is then updated in the same pass.
    for (size_t i = 0; i < mBattlefieldExecutionList.size(); ++i)
        mBattlefieldExecutionList[i]->BattleUpdate(time);
}

} // namespace paddock
