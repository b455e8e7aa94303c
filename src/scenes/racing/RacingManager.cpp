#include "scenes/racing/RacingManager.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/StableSort.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/RandomHelper.h"
#include "model/horses/Aptitude.h"
#include "model/races/ChapterRace.h"
#include "scenes/race/Track.h"
#include "scenes/racing/RacingHorseCtrl.h"
#include "scenes/racing/RacingScenery.h"

namespace paddock {
namespace {

constexpr int kLaneCount = 6;
constexpr float kRunnerScale = 0.5f;
/// The camera stands this much farther left of the player's runner than it was placed.
constexpr float kCameraLead = 2;

} // namespace

REGISTER_CLASS(RacingManager)

void RacingManager::Start() {
    InitTrack();
    InitCamera();
    InitStartPoint();
    After(mReadySeconds, [this] { Run(StartRacing()); });
}

void RacingManager::InitTrack() {
    ChapterRace& race = ChapterRace::Current();
    // Nothing in the game sets this race up: a field that is short is made up to six.
    race.FillField(kLaneCount);
    if (race.mRacePlayers.empty())
        return;
    mMyTrackID = RandomHelper::RandomRange(0, kLaneCount);
    race.RacingMyHorseID = race.mRacePlayers.front()->UID;
    int lane = 0;
    for (std::size_t i = 0; i < race.mRacePlayers.size() && i < kLaneCount; ++i) {
        if (i == 0) {
            CreateHorse(race.mRacePlayers[i], mMyTrackID);
            continue;
        }
        if (lane == mMyTrackID)
            ++lane;
        CreateHorse(race.mRacePlayers[i], lane++);
    }
    if (mEndPointCtrl && !mRacingHoreses.empty())
        mEndPointCtrl->Init(Vec3(0, mEndPointCtrl->GetNode().Position().y, mEndPointCtrl->GetNode().Position().z),
                            mRacingHoreses.front()->RaceDistance);
}

void RacingManager::CreateHorse(const RaceHorsePtr& horse, int lane) {
    const Ref<Node> runnerNode = Instantiate(*mHorseUnit, mHorseTrackRoots.at(static_cast<std::size_t>(lane)));
    runnerNode->SetActive(true);
    runnerNode->SetLocalPosition(Vec3(0));
    runnerNode->SetScale(Vec3(kRunnerScale));
    const Ref<RacingHorseCtrl> runner = runnerNode->Get<RacingHorseCtrl>();
    runner->Init(horse);
    runner->TrackID = lane;
    if (const Ref<TriggerBox> box = runnerNode->GetBelow<TriggerBox>()) {
        box->entered.Connect(*runner, [this, runner](TriggerBox& other) {
            if (other.GetNode().Name() == Constant::RaceingEndPointTag && !runner->mIsArrived)
                OnArrived(*runner);
        });
    }
    mRacingHoreses.push_back(runner);
    SetBurstPoints();
}

void RacingManager::SetBurstPoints() {
    std::vector<Ref<RacingHorseCtrl>> byAccelerate = mRacingHoreses;
    const auto accelerate = [](const Ref<RacingHorseCtrl>& runner) {
        return GameFunction::GetAttributeMaxValue(AttributeType::Accelerate, runner->HorseInfo()->attributes);
    };
    StableSort(byAccelerate, std::greater{}, accelerate);
    const std::vector<float> openings = StaticDataInterface::Configs.GetFloatArrayDataById("AccelerationOpeningNode");
    for (std::size_t i = 0; i < byAccelerate.size() && i < openings.size(); ++i)
        byAccelerate[i]->AccelerationDistance = byAccelerate[i]->RaceDistance * openings[i];
}

void RacingManager::InitCamera() {
    const Ref<RacingHorseCtrl> mine = MyRunner();
    if (!mCamera || !mine)
        return;
    CameraZ = mCamera->Position().z;
    mCameraOffPosition = mCamera->Position() - mine->GetNode().Position();
    mCameraOffPosition.x -= kCameraLead;
    mCameraOffPosition.z = 0;
}

void RacingManager::InitStartPoint() {
    if (mStartPointCtrl)
        mStartPointCtrl->ShowReady();
}

Task<> RacingManager::StartRacing() {
    if (mStartPointCtrl)
        mStartPointCtrl->ShowStarted();
    co_await NextFrame();
    mRacingProgress = RacingProgress::Racing;
    for (const Ref<RacingHorseCtrl>& runner : mRacingHoreses)
        runner->mIsStopRunning = false;
}

void RacingManager::OnArrived(RacingHorseCtrl& runner) {
    if (mRankHorseUIDs.empty() && mEndPointCtrl)
        mEndPointCtrl->BreakLine();
    mRankHorseUIDs.push_back(runner.HorseInfo()->UID);
    runner.Arrive();
}

Ref<RacingHorseCtrl> RacingManager::MyRunner() const {
    const auto mine = std::ranges::find(mRacingHoreses, mMyTrackID, &RacingHorseCtrl::TrackID);
    return mine == mRacingHoreses.end() ? nullptr : *mine;
}

void RacingManager::LateUpdate() {
    if (mRacingProgress != RacingProgress::Racing)
        return;
    FollowMyRunner();
    RankRunners();
}

void RacingManager::FollowMyRunner() {
    const Ref<RacingHorseCtrl> mine = MyRunner();
    if (!mCamera || !mine || mine->mIsArrived)
        return;
    Vec3 position = mine->GetNode().Position() + mCameraOffPosition;
    position.z = CameraZ;
    mCamera->SetPosition(position);
}

void RacingManager::RankRunners() {
    std::vector<Ref<RacingHorseCtrl>> byDistance = mRacingHoreses;
    StableSort(byDistance, std::greater{}, [](const Ref<RacingHorseCtrl>& runner) { return runner->Distance; });
    for (std::size_t place = 0; place < byDistance.size(); ++place)
        byDistance[place]->ShowRank(static_cast<int>(place));
}

void RacingManager::OverRacing() {
    DialogManager::DestroyAllDialog();
    // The farm is the game's home scene.
    EngineHelper::LoadSceneAsync(Constant::TrainScene);
}

} // namespace paddock
