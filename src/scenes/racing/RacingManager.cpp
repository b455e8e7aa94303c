#include "scenes/racing/RacingManager.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/StableSort.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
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
/// How far a runner reaches behind its hooves (its tail and the place badge beside it) and ahead of them (its nose),
/// and the room left round the field at the screen's sides.
constexpr float kRunnerTail = 38;
constexpr float kRunnerNose = 18;
constexpr float kFieldMargin = 6;
/// The camera looks past the finish only so far, while the runners who have crossed it run out.
constexpr float kPastTheFinish = 40;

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
    mCameraOffPosition.z = 0;
    if (const Ref<Camera> lens = mCamera->Get<Camera>())
        mBaseSize = lens->OrthographicSize();
    FrameTheField();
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
    FrameTheField();
    RankRunners();
}

void RacingManager::FrameTheField() {
    const Ref<Camera> lens = mCamera ? mCamera->Get<Camera>() : nullptr;
    const Ref<RacingHorseCtrl> mine = MyRunner();
    if (!lens || !mine)
        return;
    // From the hindmost runner's tail to the leader's nose, the track ahead of the finish and a little beyond it: a
    // runner who has crossed the line may run out of sight, the rest never do.
    const float finish = mEndPointCtrl ? mEndPointCtrl->GetNode().Position().x : mine->RaceDistance;
    float rear = finish - kPastTheFinish;
    float front = mine->GetNode().Position().x;
    for (const Ref<RacingHorseCtrl>& runner : mRacingHoreses) {
        rear = std::min(rear, runner->GetNode().Position().x - kRunnerTail);
        front = std::max(front, runner->GetNode().Position().x + kRunnerNose);
    }
    front = std::min(front, finish + kPastTheFinish);
    rear = std::min(rear, front);
    // The screen is narrower than it is tall: the view grows with the field's spread, never below its own size.
    const float halfWidth = (front - rear) / 2 + kFieldMargin;
    lens->SetOrthographicSize(std::max(mBaseSize, halfWidth * kScreenSize.y / kScreenSize.x));
    Vec3 position = mine->GetNode().Position() + mCameraOffPosition;
    position.x = (rear + front) / 2;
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
