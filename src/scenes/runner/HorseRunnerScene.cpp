#include "scenes/runner/HorseRunnerScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/TimeHelper.h"
#include "framework/overlays/TransitionScene.h"
#include "model/adventures/Adventures.h"
#include "scenes/runner/HorseRiderCtrl.h"
#include "scenes/runner/RunnerProps.h"
#include "widgets/Pictures.h"

namespace paddock {
namespace {

/// Items are made in batches of this many slots ahead of the player.
constexpr int kSlotsPerBatch = 20;
/// A road sprite is lengthened by this much once its far end comes this near.
constexpr float kRoadGrowth = 1000;
constexpr float kRoadLookAhead = 400;
/// An upward movement of a drag event of at least this many design units is a jump swipe.
constexpr float kJumpSwipe = 50;
/// Half the width of the horse and of the rider seen from behind, boots and elbows included, and the height of the
/// rider's helmet; and the room that the camera leaves them at the screen's sides.
constexpr float kPlayerHalfWidth = 0.95f;
constexpr float kPlayerHeight = 5;
constexpr float kFrameMargin = 24;
/// How far the rider's helmet stands above the rider's own place, and how far a rider who has missed the horse and
/// lies on its back reaches below it.
constexpr float kHelmetOverRider = 2.3f;
constexpr float kFallenReach = 1.4f;
/// Below the hearts and the pause, which the helmet is kept clear of.
constexpr float kHudDepth = 220;
/// The end's panel covers the middle of the screen. It waits this long after the last heart, as the camera comes up
/// to the horse, so that the horse is seen before the panel hides it; and, while the game is held under a question,
/// until that is answered.
constexpr float kCloseUpSeconds = 2.0f;
constexpr float kHeldRetrySeconds = 0.2f;
/// How far back the camera may stand to frame them, beyond where it follows them from.
constexpr float kLongestStepBack = 30;

} // namespace

REGISTER_CLASS(RunnerTouchArea)
REGISTER_CLASS(HorseRunnerScene)

ScoreType HorseRunnerScene::GradeOf(int score) {
    if (score >= kGradeS)
        return ScoreType::S;
    if (score >= kGradeA)
        return ScoreType::A;
    return score < kGradeB ? ScoreType::C : ScoreType::B;
}

void HorseRunnerScene::Start() {
    Offset = mCamTransform->Position() - mPlayerRoot->Position();
    mCameraX = mCamTransform->Position().x;
    InitUI();
    mCurTrapDistance = mStartTrapPoint;
    CreateTrapProps();
    mPauseLink = ScenePause::Attach([this](bool stand) {
        if (!stand)
            ContinueGame();
        else if (mGameStatue == GameStatue::Playing)
            mGameStatue = GameStatue::GamePause;
    });
    mTouchArea->pressed.Connect(*this, [this](const PointerEvent& event) { OnPress(event); });
    mTouchArea->dragged.Connect(*this, [this](const PointerEvent& event) { OnDrag(event); });
    // The adventure screen leaves the transition mask up for the scene to take down once it is set.
    if (const auto cover = TransitionScene::Instance())
        cover->DoMaskOut();
}

void HorseRunnerScene::InitUI() {
    mCurGameHp = mGameHp;
    for (int i = 0; i < static_cast<int>(mHpValueList.size()); ++i) {
        mHpValueList[i]->Parent()->SetActive(i < mGameHp);
        mHpValueList[i]->SetActive(true);
    }
    UpdateGameHp();
    UpdateGameTime();
    UpdateGameScore();
    ShowGrade(mTempScore);
}

void HorseRunnerScene::LateUpdate() {
    ReadKeys();
    // The horse stands under a hold, and a camera that went on catching up with it would close in behind the question.
    if (!ScenePause::IsHeld())
        UpdateCameraPosition();
    UpdateGameTime();
    UpdatePlayerRoot();
    if (mStartPropsPoint > mCurTrapDistance - mPlayerMoveDistance)
        CreateTrapProps();
    UpdateRoad();
}

void HorseRunnerScene::ReadKeys() {
    // Keys reach the scene under its pause menu or a question, which must not start the run behind them.
    if (ScenePause::IsHeld())
        return;
    if (mGameStatue == GameStatue::Ready) {
        if (Input::WasKeyPressed(Key::Left) || Input::WasKeyPressed(Key::Right) || Input::WasKeyPressed(Key::Space) ||
            Input::WasKeyPressed(Key::Up))
            StartRunning();
        return;
    }
    if (mGameStatue != GameStatue::Playing)
        return;
    // A held arrow moves the horse as a drag does on each frame's event.
    const int direction = (Input::IsKeyHeld(Key::Right) ? 1 : 0) - (Input::IsKeyHeld(Key::Left) ? 1 : 0);
    if (direction != 0)
        mHorseRunnerCtrl->MovePlayer(direction);
    if (Input::WasKeyPressed(Key::Space) || Input::WasKeyPressed(Key::Up))
        mRiderCtrl->PlayerJump();
}

void HorseRunnerScene::UpdateCameraPosition() {
    const Vec3 target = mPlayerRoot->Position() + Offset;
    const Vec3 here = mCamTransform->Position();
    const Vec3 smoothed = SmoothDamp(here, target, velocity, SmoothTime, Clock::Get().DeltaTime());
    mCamTransform->SetPosition({mCameraX, here.y, smoothed.z});
    KeepPlayerInFrame();
}

void HorseRunnerScene::KeepPlayerInFrame() {
    const Ref<Camera> lens = mCamTransform->Get<Camera>();
    if (!lens)
        return;
    // The rider in the air need not be over the horse: both are framed, across the road they share.
    const Vec3 horse = mHorseRunnerCtrl->GetNode().Position();
    const float rider = mRiderCtrl->GetNode().Position().x;
    const float left = std::min(horse.x, rider) - kPlayerHalfWidth;
    const float right = std::max(horse.x, rider) + kPlayerHalfWidth;
    // Seen from above, the helmet lies nearer the camera than the hooves and spreads wider on the screen. A step of
    // the camera across moves each height evenly, as it only looks down, never aside.
    float rightwards = 0;
    float leftwards = 0;
    float centring = 0;
    for (const float height : {0.0f, kPlayerHeight}) {
        const float leftOnScreen = lens->WorldToScreen({left, height, horse.z}).x;
        const float rightOnScreen = lens->WorldToScreen({right, height, horse.z}).x;
        if (rightOnScreen <= leftOnScreen)
            return;
        const float pointsPerUnit = (rightOnScreen - leftOnScreen) / (right - left);
        rightwards = std::max(rightwards, (rightOnScreen - (kScreenSize.x - kFrameMargin)) / pointsPerUnit);
        leftwards = std::min(leftwards, (leftOnScreen - kFrameMargin) / pointsPerUnit);
        centring = ((leftOnScreen + rightOnScreen) / 2 - kScreenSize.x / 2) / pointsPerUnit;
    }
    // Too wide for the screen, they are centred as the helmet is.
    const float shift = rightwards > 0 && leftwards < 0 ? centring : rightwards + leftwards;
    if (shift != 0)
        mCamTransform->SetPosition(mCamTransform->Position() + Vec3(shift, 0, 0));
    KeepPlayerWhole(*lens);
}

void HorseRunnerScene::KeepPlayerWhole(const Camera& lens) {
    // As the camera closes in on a run that has stopped, the hooves and a rider lying on the road behind them would
    // leave the screen at its foot, and the helmet would rise under the hearts. The camera stops as far back as it
    // takes to keep them all in sight.
    const Vec3 horse = mHorseRunnerCtrl->GetNode().Position();
    const Vec3 rider = mRiderCtrl->GetNode().Position();
    const Vec3 lowest[] = {horse, rider - Vec3(0, kFallenReach, 0)};
    const Vec3 highest[] = {horse + Vec3(0, kPlayerHeight, 0), rider + Vec3(0, kHelmetOverRider, 0)};
    const auto fits = [&] {
        for (const Vec3& point : lowest) {
            if (lens.WorldToScreen(point).y < kFrameMargin)
                return false;
        }
        for (const Vec3& point : highest) {
            if (lens.WorldToScreen(point).y > kScreenSize.y - kHudDepth)
                return false;
        }
        return true;
    };
    if (fits())
        return;
    const Vec3 here = mCamTransform->Position();
    float near = 0;
    float far = kLongestStepBack;
    for (int step = 0; step < 16; ++step) {
        const float back = (near + far) / 2;
        mCamTransform->SetPosition(here - Vec3(0, 0, back));
        (fits() ? far : near) = back;
    }
    mCamTransform->SetPosition(here - Vec3(0, 0, far));
}

void HorseRunnerScene::UpdateGameTime() {
    if (mGameStatue != GameStatue::Playing)
        return;
    mGameTime += Clock::Get().DeltaTime();
    mGameTimeText->SetText(TimeHelper::ToTimeFormat(mGameTime));
    if (const ScoreType grade = GetCurGameSorce(); grade != mTempScore) {
        mTempScore = grade;
        ShowGrade(grade);
    }
}

void HorseRunnerScene::ShowGrade(ScoreType grade) {
    // Without its lettering the icon stays hidden.
    mGameScoreIcon->GetNode().SetActive(ShowGradeLetter(mGameScoreIcon, static_cast<int>(grade)));
}

void HorseRunnerScene::UpdatePlayerRoot() {
    if (mGameStatue != GameStatue::Playing)
        return;
    const float step = mPlayerMoveSpeed * Clock::Get().DeltaTime();
    mPlayerMoveDistance += step;
    mPlayerRoot->SetPosition(mPlayerRoot->Position() + Vec3(0, 0, step));
}

void HorseRunnerScene::UpdateRoad() {
    const float reach = mPlayerRoot->Position().z + kRoadLookAhead;
    for (const Ref<SpriteRenderer>& road : mRoadSprites) {
        if (const Vec2 size = road->Size(); size.y < reach)
            road->SetTiled({size.x, size.y + kRoadGrowth});
    }
}

void HorseRunnerScene::CreateTrapProps() {
    for (int i = 0; i < kSlotsPerBatch; ++i) {
        if (RandomHelper::RandomRange(0.0f, 1.0f) > 0.5f)
            CreateScoreProp(mCurTrapDistance);
        else if (mCurTrapDistance >= mFirstTrapPoint)
            CreateTrapProp(mCurTrapDistance);
        mCurTrapDistance += mTrapSpace;
    }
}

int HorseRunnerScene::TrapBand(float z) const {
    return z <= mTrapType1 ? 1 : z <= mTrapType2 ? 2 : 3;
}

void HorseRunnerScene::CreateTrapProp(float z) {
    const Ref<Node> group = Instantiate(*mTrapWidget, mTrapRoot);
    group->SetScale(2);
    group->SetPosition({0, 0, z});
    group->SetActive(true);
    group->Get<TrapWidget>()->Init(mPlayerRoot, TrapBand(z));
}

void HorseRunnerScene::CreateScoreProp(float z) {
    const int lane = RandomHelper::RandomItem(std::vector<int>{-1, 0, 1});
    for (int i = 0; i < mScorePropCount; ++i) {
        const Ref<Node> coin = Instantiate(*mScoreWidget, mScoreRoot);
        coin->SetScale(2);
        coin->SetPosition({mScorePositionX * static_cast<float>(lane), 0, z + mScorePropSpace * static_cast<float>(i)});
        coin->SetActive(true);
        coin->Get<ObstacleCtrl>()->mPlayerObj = mPlayerRoot;
    }
}

void HorseRunnerScene::AddScore(int n) {
    if (mGameStatue != GameStatue::Playing)
        return;
    mGameScore += n;
    UpdateGameScore();
}

void HorseRunnerScene::UpdateGameScore() {
    mGameScoreText->SetText(std::to_string(mGameScore));
}

void HorseRunnerScene::AddHp(int n) {
    if (mGameStatue != GameStatue::Playing)
        return;
    if (n < 0) {
        const Ref<Node> hint = Instantiate(*mHurtObj, mHurtRoot);
        hint->SetActive(true);
        hint->Get<RunnerHorseHurtWidget>()->InitWidget();
    }
    mCurGameHp += n;
    UpdateGameHp();
    if (mCurGameHp <= 0) {
        mGameStatue = GameStatue::GameLose;
        StartSchedulerOnce([this] { ShowGameOver(); }, kCloseUpSeconds);
    }
}

void HorseRunnerScene::ShowGameOver() {
    if (ScenePause::IsHeld()) {
        StartSchedulerOnce([this] { ShowGameOver(); }, kHeldRetrySeconds);
        return;
    }
    DialogManager::CreateDialog(Constant::AdventureOverDialog, EndParameters());
}

Parameters HorseRunnerScene::EndParameters() const {
    // What it shows is the run as it ended: nothing has moved on since.
    return {
        {"partyId", SamallGameID}, {"timer", static_cast<std::int64_t>(mGameTime)}, {"scoreType", GetCurGameSorce()}};
}

void HorseRunnerScene::UpdateGameHp() {
    for (int i = 0; i < static_cast<int>(mHpValueList.size()); ++i)
        mHpValueList[i]->SetActive(i < mCurGameHp);
}

void HorseRunnerScene::OnPress(const PointerEvent& event) {
    if (mGameStatue == GameStatue::Ready)
        StartRunning();
    mTouchX = event.position.x;
}

void HorseRunnerScene::StartRunning() {
    mGameStatue = GameStatue::Playing;
    mHorseRunnerCtrl->StartRun();
    mRiderCtrl->StartRun();
    mStartTipObj->SetActive(false);
}

void HorseRunnerScene::OnDrag(const PointerEvent& event) {
    if (mGameStatue != GameStatue::Playing)
        return;
    // A swipe straight up leaves the horse where it is, under the rider who jumps.
    if (event.position.x != mTouchX)
        mHorseRunnerCtrl->MovePlayer(event.position.x > mTouchX ? 1 : -1);
    mTouchX = event.position.x;
    if (event.delta.y >= kJumpSwipe)
        mRiderCtrl->PlayerJump();
}

void HorseRunnerScene::PauseForFall() {
    if (mGameStatue == GameStatue::Playing)
        mGameStatue = GameStatue::GamePause;
}

void HorseRunnerScene::ContinueGame() {
    if (mGameStatue != GameStatue::GamePause || ScenePause::IsHeld() || mRiderCtrl->IsRecovering())
        return;
    mGameStatue = GameStatue::Playing;
    mHorseRunnerCtrl->StartRun();
}

void HorseRunnerScene::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    // A run that is over has only its end's panel to come, and no game to pause.
    if (name != "pause" || mGameStatue == GameStatue::GameLose)
        return;
    mPauseHold = ScenePause::Take();
    const std::function<void()> continueGame = WhileAlive([this] { mPauseHold.Release(); });
    const std::function<void()> stopGame = WhileAlive([this] { StopGame(); });
    Parameters pause = EndParameters();
    pause.Set("continueCallBack", continueGame);
    pause.Set("exitCallBack", stopGame);
    DialogManager::CreateDialog(Constant::AdventurePauseDialog, std::move(pause));
}

void HorseRunnerScene::StopGame() {
    // The pause is left once; the run, still held, has no pause to offer after it.
    if (mGameStatue == GameStatue::GameLose)
        return;
    mGameStatue = GameStatue::GameLose;
    // Leaving records the grade at once, and then shows it on the end's panel before the farm.
    Parameters result = EndParameters();
    result.Set("isRecorded", true);
    ApiHelper::EndPartGame(SamallGameID, GetCurGameSorce(), [result](int code) {
        if (code == ResultCode::kDone)
            DialogManager::CreateDialog(Constant::AdventureOverDialog, result);
    });
}

} // namespace paddock
