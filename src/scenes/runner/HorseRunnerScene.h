#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "framework/CustomBehaviour.h"
#include "framework/ScenePause.h"
#include "framework/Value.h"
#include "model/adventures/Adventures.h"
#include "model/adventures/PartGameTaskInfo.h"

namespace paddock {

class Camera;
class HorseRiderCtrl;
class HorseRunnerCtrl;
class Image;
class SpriteRenderer;
class Text;

/// The screen-covering area that takes the runner's presses and drags. The engine already hands a frame's movement
/// over as one drag event, in design units.
class RunnerTouchArea final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { pressed.Emit(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }

    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> dragged;

    DESCRIBE(RunnerTouchArea, Component)
};

/// The obstacle sprint: a rider on a horse runs away from the camera along a straight road, steered across it by
/// drags and made to jump by upward swipes, collecting coins and losing hearts to traps until five are gone.
class HorseRunnerScene final : public CustomBehaviour {
public:
    enum class GameStatue { Ready, Playing, GamePause, GameLose };

    static constexpr int kGradeS = 750;
    static constexpr int kGradeA = 600;
    static constexpr int kGradeB = 400;
    static ScoreType GradeOf(int score);

    GameStatue Statue() const { return mGameStatue; }
    int Score() const { return mGameScore; }
    int Hearts() const { return mCurGameHp; }
    float GameTime() const { return mGameTime; }
    float MovedDistance() const { return mPlayerMoveDistance; }
    ScoreType GetCurGameSorce() const { return GradeOf(mGameScore); }

    void AddScore(int n);
    void AddHp(int n);
    /// The rider's fall recovery pauses the run while it plays, and asks to go on at its end.
    void PauseForFall();
    void ContinueGame();
    void ButtonClick(std::string_view name);

    Ref<Node> mPlayerRoot;
    Ref<Node> mCamTransform;
    std::vector<Ref<Node>> mHpValueList;
    Ref<Text> mGameTimeText;
    Ref<Text> mGameScoreText;
    Ref<Image> mGameScoreIcon;
    Ref<HorseRiderCtrl> mRiderCtrl;
    Ref<HorseRunnerCtrl> mHorseRunnerCtrl;
    Ref<Node> mHurtObj;
    Ref<Node> mHurtRoot;
    std::vector<Ref<Node>> mBoundPoints;
    Ref<Node> mStartTipObj;
    Ref<RunnerTouchArea> mTouchArea;

    float mHorseMoveSpeed = 8;
    float mPlayerMoveSpeed = 50;
    float mJumpUpSpeed = 8;
    float mJumpUpTime = 0.5f;
    float mJumpUpDelayTime = 0.2f;
    float mJumpDownSpeed = 12;
    float mJumpFailedDis = -2;
    float mJumpSuccessDis = 0.2f;
    float mStartTrapPoint = 100;
    /// Slots nearer the start than this hold no trap: one that draws a trap stays empty, so that the first seconds of
    /// a run only teach the steering.
    float mFirstTrapPoint = 350;
    float mTrapSpace = 50;
    float mTrapType1 = 800;
    float mTrapType2 = 1600;

    Ref<Node> mTrapRoot;
    Ref<Node> mTrapWidget;
    std::vector<Ref<SpriteRenderer>> mRoadSprites;
    Ref<Node> mScoreRoot;
    Ref<Node> mScoreWidget;

private:
    void Start() override;
    void LateUpdate() override;

    void InitUI();
    void UpdateGameHp();
    void UpdateGameTime();
    void UpdateGameScore();
    void ShowGrade(ScoreType grade);
    void UpdateCameraPosition();
    /// Moves the camera aside as far as it takes to show the horse and the rider whole, as it nears them when the
    /// run stops and they stand at the side of the road.
    void KeepPlayerInFrame();
    /// Keeps them whole between the foot of the screen and the hearts as it comes up behind them.
    void KeepPlayerWhole(const Camera& lens);
    void UpdatePlayerRoot();
    void UpdateRoad();
    /// The arrow keys and space do what drags and swipes do.
    void ReadKeys();

    void CreateTrapProps();
    void CreateTrapProp(float z);
    void CreateScoreProp(float z);
    int TrapBand(float z) const;

    void OnPress(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void StartRunning();
    /// The end's panel, once the horse has been seen close up.
    void ShowGameOver();
    /// What the pause and the end's panel show of the run.
    Parameters EndParameters() const;
    /// Records the grade reached, and shows it on the end's panel, which leads back to the farm.
    void StopGame();

    GameStatue mGameStatue = GameStatue::Ready;
    std::string SamallGameID = "zhangaichongci";
    Vec3 Offset{};
    /// Where the camera stands across the road, as the scene sets it.
    float mCameraX = 0;
    float SmoothTime = 0.3f;
    Vec3 velocity{};
    float mGameTime = 0;
    int mGameHp = kSprintHearts;
    int mCurGameHp = 0;
    int mGameScore = 0;
    ScoreType mTempScore = ScoreType::C;
    float mTouchX = 0;
    float mPlayerMoveDistance = 0;
    float mStartPropsPoint = 500;
    float mCurTrapDistance = 0;
    int mScorePropCount = 5;
    float mScorePositionX = 2;
    float mScorePropSpace = 3;
    /// The pause menu's. The run goes on only when no hold is taken and no fall recovery plays.
    ScenePause::Hold mPauseHold;
    ScenePause::Link mPauseLink;

    DESCRIBE(HorseRunnerScene, CustomBehaviour, mPlayerRoot, mCamTransform, mHpValueList, mGameTimeText, mGameScoreText,
             mGameScoreIcon, mRiderCtrl, mHorseRunnerCtrl, mHurtObj, mHurtRoot, mBoundPoints, mStartTipObj, mTouchArea,
             mHorseMoveSpeed, mPlayerMoveSpeed, mJumpUpSpeed, mJumpUpTime, mJumpUpDelayTime, mJumpDownSpeed,
             mJumpFailedDis, mJumpSuccessDis, mStartTrapPoint, mFirstTrapPoint, mTrapSpace, mTrapType1, mTrapType2,
             mTrapRoot, mTrapWidget, mRoadSprites, mScoreRoot, mScoreWidget, ButtonClick)
};

} // namespace paddock
