/*
 * Shows and steers a dodge game whose rules and timers live in a manager that outlasts the scene.
 * On start it binds the manager, hands it the field, sets the horses loading and opens the rules.
 * After that each frame turns keys into actions of the player's horse, advances the units and
 * repaints the HUD from the manager's state. The manager must be bound before the field is read,
 * because the scene reaches it through that binding. Both ways of ending set one shared flag, so
 * whichever comes second does nothing.
 */
#include "scenes/adventures/SmallGameScene.h"

#include "battle/horses/BattleUnitConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/TimeHelper.h"
#include "framework/overlays/TransitionScene.h"
#include "model/Geometry.h"
#include "model/adventures/Adventures.h"
#include "model/screens/HubVisit.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameManager.h"
#include "widgets/Joystick.h"
#include "widgets/Pictures.h"

namespace paddock {

REGISTER_CLASS(SmallGameScene)

namespace {

constexpr float kHorseScale = 0.35f;
// The manager takes rows 1 to 4, so this cannot be raised on its own.
constexpr int kHorses = 4;

} // namespace

// The cast is unchecked: it holds because Start binds a SmallGameManager before anything here
// calls this.
SmallGameManager& SmallGameScene::Game() const {
    return static_cast<SmallGameManager&>(Manager());
}

void SmallGameScene::Start() {
    SmallGameManager& game = SmallGameManager::Instance();
    BindManager(game);
    PauseWhileHeld();
    game.mGameScene = this;
    ReadField();
    InitUnits({0, 0});
    // Loading can suspend, so the rest of Start and the first frames may run before there is a
    // player's horse. That is why the controls and the HUD each test for null.
    Run(InitRaceHorse());
    if (const auto cover = TransitionScene::Instance())
        cover->DoMaskOut();

    mJoystick->Dragged.Connect(*this, [this](Vec2 offset) { ControllPointDrag(offset); });
    mJoystick->Released.Connect(*this, [this] { ControllPointUp(); });

    AudioManager::StopBgMusic();
    // Until this is set, FrameTick stops after the base class's part, so no unit moves and the HUD
    // is not painted.
    mIsInitFinish = true;
    AudioManager::PlayBgMusic("Sound/paty_bgm.mp3", true, 0.5f);
    HubVisit::Current().MarkGuideActive();
    // The picture's path ends in the number of the game: GAME5 adds "5".
    EngineHelper::UpdateSprite(mGameNamePath + std::to_string(static_cast<int>(game.mCurSmallGameType)),
                               mImageGameName);
    DialogManager::CreateDialog(Constant::AdventureMsgDialog,
                                {{"partyId", game.mCurSmallGameId},
                                 {"inGame", true},
                                 {"startGame", std::function<void()>(WhileAlive([this] { CloseExplain(); }))}});
}

// The spawn points and the fence are the scene's, in the frame of the horses; the manager keeps plain copies so
// that the rules need no nodes.
void SmallGameScene::ReadField() {
    SmallGameManager& game = Game();
    // The list survives from the last visit. Without the clear, the old points would keep the
    // first indices, and the grid games would aim at them.
    game.mPoints.clear();
    // The order of the children is the index that the volleys count by, so reordering the nodes in
    // the scene reshapes the grid.
    for (const auto& point : mSmallGame1PosGroup->Children())
        game.mPoints.emplace_back(point->LocalPosition());
    game.mLeftBound = mBgLeftBoundaryObject->LocalPosition().x;
    game.mRightBound = mBgRightBoundaryObject->LocalPosition().x;
    game.mDownBound = mBgDownBoundaryObject->LocalPosition().y;
    game.mUpBound = mBgUpBoundaryObject->LocalPosition().y;
}

Task<> SmallGameScene::InitRaceHorse() {
    // The horses are built one after another, so the views stand in row order and the front one is
    // the player's.
    for (int row = 1; row <= kHorses; ++row) {
        const auto data = Game().CreateHorseRaceData(row);
        const auto view = std::make_shared<BattleSmallGameHorseObjectUnit>();
        co_await BuildHorseUnit(view, data, kHorseScale);
        mHorseViews.push_back(view);
    }
    if (mHorseViews.empty())
        co_return;
    if (const auto& marker = mHorseViews.front()->mBattleUnitConfig->mHorseControllObject)
        marker->SetActive(true);
}

void SmallGameScene::CloseExplain() {
    Game().mIsExplain = false;
}

BattleSmallGameHorseObjectData* SmallGameScene::Player() const {
    BattleSmallGameHorseObjectData* player = Game().Player();
    // The manager may already hold the data while its view is still being built, so having the
    // pointer is not enough: the horse must also be active and have a view.
    return player && player->mIsActive && player->mBattleBaseObjectUnit ? player : nullptr;
}

void SmallGameScene::FrameTick() {
    CustomBehaviour::FrameTick();
    if (!mIsInitFinish)
        return;
    UpdateAbilityKeys();
    // The camera follows only on frames where the units report an update. The HUD below is
    // repainted either way, after the units, so it shows this frame's values.
    if (UpdateUnits(BattleDeltaTime()))
        UpdateCameraScaleSize();
    UpdatePlayerData(0);
}

void SmallGameScene::UpdateAbilityKeys() {
    // Keys are read directly, not through the dialogs, so without this test Space or F would still
    // act during a pause.
    if (ScenePause::IsHeld())
        return;
    if (Input::WasKeyPressed(Key::Space))
        OnClick("Accelerate");
    if (Input::WasKeyPressed(Key::F))
        OnClick("Invincible");
}

// The joystick reports the knob's offset; the horse wants the angle from there to the middle.
void SmallGameScene::ControllPointDrag(Vec2 offset) {
    if (BattleSmallGameHorseObjectData* player = Player())
        player->StartMove(GameFunction::GetAngleByPoint({}, Vec3(offset, 0)));
}

void SmallGameScene::ControllPointUp() {
    if (BattleSmallGameHorseObjectData* player = Player())
        player->EndMove();
}

// Buttons and keys share this entry by name. With no usable player the two abilities do nothing,
// while the pause needs no horse and depends just on the game not being over.
void SmallGameScene::OnClick(std::string_view name) {
    Log::Debug("OnClick OnClick OnClick {}", name);
    BattleSmallGameHorseObjectData* player = Player();
    if (name == "Accelerate" && player) {
        player->Accelerate();
    } else if (name == "Invincible" && player) {
        player->Invincible();
    } else if (name == "Pause" && !mIsOver) {
        Log::Debug("SmallGameScene Pause");
        // The hold is kept in a member so that ContinueGame can release it. StopGame leaves it in
        // place.
        mPauseHold = ScenePause::Take();
        Parameters parameters = ResultParameters();
        parameters.Set("continueCallBack", std::function<void()>(WhileAlive([this] { ContinueGame(); })));
        parameters.Set("exitCallBack", std::function<void()>(WhileAlive([this] { StopGame(); })));
        DialogManager::CreateDialog(Constant::AdventurePauseDialog, std::move(parameters));
    }
}

Parameters SmallGameScene::ResultParameters() const {
    const SmallGameManager& game = Game();
    // The time is cut to whole seconds, so 59.9 is passed as 59, but the grade comes from the
    // uncut time.
    return {{"partyId", game.mCurSmallGameId},
            {"timer", static_cast<std::int64_t>(game.mSmallGameTotalTimer)},
            {"scoreType", game.GetCurGameSorce()}};
}

void SmallGameScene::GameOver() {
    // The exchange sets the flag and returns its old value, so a repeated call, or one after
    // StopGame, leaves here. The flag also blocks the pause button.
    if (std::exchange(mIsOver, true))
        return;
    mPauseHold = ScenePause::Take();
    DialogManager::CreateDialog(Constant::AdventureOverDialog, ResultParameters());
}

void SmallGameScene::StopGame() {
    if (std::exchange(mIsOver, true))
        return;
    // Leaving records the grade at once, and then shows it on the end's panel before the farm.
    Parameters result = ResultParameters();
    // Tells the panel that this grade has already been sent; GameOver passes no such mark.
    result.Set("isRecorded", true);
    // The reply may come late, so the callback holds its own copy of the parameters and does not
    // touch the scene.
    ApiHelper::EndPartGame(Game().mCurSmallGameId, Game().GetCurGameSorce(), [result](int code) {
        if (code == ResultCode::kDone)
            DialogManager::CreateDialog(Constant::AdventureOverDialog, result);
    });
}

void SmallGameScene::UpdatePlayerData(float) {
    const SmallGameManager& game = Game();
    // This asks the manager and not Player(), so the hearts and the time go on being painted once
    // the horse is inactive.
    const BattleSmallGameHorseObjectData* player = game.Player();
    if (!player)
        return;
    const auto maxHp = static_cast<size_t>(player->GetMaxHp());
    const auto hp = static_cast<size_t>(player->GetCurHp());
    // Two layers make the hearts: this one shows as many places as the maximum, the next fills as
    // many as are left. With 3 at most and 2 left, three places show and two are filled.
    for (size_t i = 0; i < mHpObjectList.size(); ++i)
        mHpObjectList[i]->SetActive(i < maxHp);
    for (size_t i = 0; i < mHpValueList.size(); ++i)
        mHpValueList[i]->SetActive(i < hp);
    mTextTimer->SetText(TimeHelper::ToTimeFormat(game.mSmallGameTotalTimer));
    mImageAccelerateValue->SetFillAmount(player->GetAccelerateCdPct());
    mImageInvincibleValue->SetFillAmount(player->GetInvincibleCdPct());
    // The picture changes three times a game, so it is looked up only then.
    if (const int grade = static_cast<int>(game.GetCurGameSorce()); grade != mShownGrade) {
        mShownGrade = grade;
        ShowGradeLetter(mImageGameRank, grade);
    }
}

} // namespace paddock
