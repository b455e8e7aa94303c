// The manager's staging of a training run, from the gate to the result.

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/TrainingGround.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/RandomHelper.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"

namespace paddock {
namespace {

constexpr Vec2 kBannerPlace{1.2f, 0};
constexpr float kBeginBannerTime = 2;
constexpr float kFinishBannerTime = 1.8f;
constexpr float kResumeWait = 2;
// Batch sizes that the Small and Big effect methods below pass on, the same pair for gold and for
// experience.
constexpr int kSmallBatch = 1;
constexpr int kBigBatch = 3;

} // namespace

// Valid only while `mScene` holds a `TrainingGround`, because the result of the cast is
// dereferenced at once.
TrainingGround& BattleManager::Ground() const {
    return *mScene.As<TrainingGround>();
}

// A building with no record is treated like one at level 0: the horse can't go there.
bool BattleManager::IsCanGoBuilding(BuildingType building) {
    const auto record = UserModel::Instance().mTrainBuildInfos.Get(building);
    return record && record->buildLevel > 0;
}

bool BattleManager::IsAutoClickHorse() {
    return UserModel::Instance().mIsSuperSpeedTrain;
}

bool BattleManager::CheckContinueTrain() {
    return UserModel::Instance().mTrainDownTime > 0;
}

// Horses still listed with no time left mean a run whose result is pending. With a time of 0 and
// three horses this is true; with an empty list it is false, as there was nothing to finish.
bool BattleManager::CheckAlreadyFinishTrain() {
    return !CheckContinueTrain() && !UserModel::Instance().mTrainHorseInfos.empty();
}

void BattleManager::StartTrain() {
    std::erase_if(mBattleHorseObjectUnitList, [](const auto& view) { return view->mNeedDestroy; });
    // Has to precede `BeginTraining`, so that only the horses left on the ground get the order to
    // leave. Afterwards it could also catch the horses of the new run.
    SendHorsesOut();
    Ground().mIsNeedShowTrainResult = false;
    BeginTraining(false);
    if (mIsGuideTrain)
        TrainAccelerate();

    mScene->PlayEffect("BeginTrain", kBannerPlace, kBeginBannerTime);
    AudioManager::PlaySound("Sound/XunLian_KaiShi.wav");
}

// Picks up a run that is already under way, so there is no banner or sound, and a speed other than
// 1 is put back into effect first.
void BattleManager::ContinueTrain() {
    if (UserModel::Instance().mTrainSpeed != 1)
        TrainAccelerate();
    BeginTraining(true);
}

void BattleManager::BeginTraining(bool isContinue) {
    mTrainTimer = UserModel::Instance().mTrainDownTime;
    // Set before the task starts, since `InitTrainHorse` reads the state for each horse and would
    // send the horse straight out if it were not TRAINING.
    mTrainState = TrainState::TRAINING;
    mScene->Run(InitTrainHorse(isContinue));
}

// Adds the horses one at a time, waiting for each before asking for the next, so the state of the
// run can change between two of them.
Task<> BattleManager::InitTrainHorse(bool isContinue) {
    // The player's list may change while the models load.
    const auto horses = UserModel::Instance().mTrainHorseInfos;
    // Raised before each attempt, so numbers start at 1 and a horse that fails to appear still
    // uses one up: if the second of three fails, the others are 1 and 3.
    int num = 0;
    for (const auto& [uid, info] : horses) {
        const auto view = co_await Ground().AddHorseUnit(uid, info, ++num);
        if (!view)
            continue;

        const std::shared_ptr<BattleHorseObjectData>& horse = view->mBattleHorseObjectData;
        // The time may have run out during the wait. `SendHorsesOut` has then already gone over
        // the list, so a latecomer must get its order to leave here.
        horse->mIsNeedExit = mTrainState != TrainState::TRAINING;
        // In a resumed run the horses appear at random starting points, where each gets a short
        // wait. The position is set in the data first and the view is brought into line after it.
        if (isContinue) {
            horse->SetPosWithOutZ(RandomHelper::RandomItem(Ground().mRandomBeginPosObject)->Position());
            horse->mWaitTimer = kResumeWait;
            view->UpdatePos();
        }
        if (mIsGuideTrain) {
            horse->mGuideHorseId = num;
            if (num == 1)
                mGuideHorseData = horse;
        }
    }
}

// Only raises the flag. `WaitFinishUpdate` later checks whether the horses have really gone.
void BattleManager::SendHorsesOut() {
    for (const auto& view : mBattleHorseObjectUnitList)
        view->mBattleHorseObjectData->mIsNeedExit = true;
}

void BattleManager::TrainingUpdate() {
    // The model's countdown is the source of the time, and this is a copy held at 0 or above: a
    // model value of -0.3 gives 0 and ends the run.
    mTrainTimer = std::max(UserModel::Instance().mTrainDownTime, 0.0f);
    if (mTrainTimer > 0)
        return;

    SendHorsesOut();
    // Leaving TRAINING also tells an `InitTrainHorse` that is still loading to send its remaining
    // horses out.
    mTrainState = TrainState::WAIT_FINISH;
    mScene->PlayEffect("FinishTrain", kBannerPlace, kFinishBannerTime);
    AudioManager::PlaySound("Sound/XunLian_JieShu.wav");
    // Reads and clears the flag in one step, so the guide's command is finished once for each time
    // the flag is raised.
    if (std::exchange(mIsGuideNeedClickBubble, false))
        Guide::Instance().FinishedCommand(GuideCommand::WaitClickBubble);
}

// Speeds up the exit on every call until the last horse is out, then moves to SHOW_RESULT. If the
// result can't be shown now, the ground keeps a flag for it and the speed-up ends.
void BattleManager::WaitFinishUpdate() {
    TrainAccelerate();
    if (!CheckAllHorseExit())
        return;

    mTrainState = TrainState::SHOW_RESULT;
    if (RunningManager::Instance()->IsShowTrainResult()) {
        ShowTrainResult();
    } else {
        Ground().mIsNeedShowTrainResult = true;
        StopTrainAccelerate();
    }
}

// Units waiting to be destroyed count as gone, or they could hold up the result. An empty list
// also counts as all out.
bool BattleManager::CheckAllHorseExit() const {
    return std::ranges::all_of(mBattleHorseObjectUnitList, [](const auto& view) {
        return view->mNeedDestroy || view->mBattleHorseObjectData->mIsAlreadyExit;
    });
}

// The dialog gets the ids from the model's list rather than from the units on the ground, which
// are retired right after.
void BattleManager::ShowTrainResult() {
    DialogManager::CreateDialog(Constant::TrainingFinishHorseDialog,
                                {{"horseUids", UserModel::Instance().mTrainHorseInfos.Keys()}});
    for (const auto& view : mBattleHorseObjectUnitList)
        view->mBaseObjectData->Retire();
}

void BattleManager::StartSmallAllHorseGoldEffect() {
    for (const auto& view : mBattleHorseObjectUnitList)
        view->StartGoldEffect(kSmallBatch);
}

void BattleManager::StartBigAllHorseGoldEffect() {
    for (const auto& view : mBattleHorseObjectUnitList)
        view->StartGoldEffect(kBigBatch);
}

void BattleManager::StartSmallAllHorseExpEffect() {
    for (const auto& view : mBattleHorseObjectUnitList)
        view->StartExpEffect(kSmallBatch);
}

void BattleManager::StartBigAllHorseExpEffect() {
    for (const auto& view : mBattleHorseObjectUnitList)
        view->StartExpEffect(kBigBatch);
}

} // namespace paddock
