/*
 * Moves the horse across the road and takes the rider through a jump, a landing or a fall. The
 * rider's status decides what each frame does: seated it copies the horse's x, in the air it
 * changes only its height, and in the other states timers and a tween drive it. Both pass what
 * they touch to the scene as score and hearts. The scene's own state gates all this, so a missed
 * landing pauses the scene and the end of the recovery asks it to go on.
 */
#include "scenes/runner/HorseRiderCtrl.h"

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Node.h"
#include "scenes/runner/HorseRunnerScene.h"
#include "scenes/runner/RunnerProps.h"

namespace paddock {

REGISTER_CLASS(HorseRunnerCtrl)
REGISTER_CLASS(HorseRiderCtrl)

void MeetRoadItem(HorseRunnerScene& scene, TriggerVolume& other) {
    const Ref<ObstacleCtrl> item = other.GetNode().Get<ObstacleCtrl>();
    if (!item)
        return;
    // Score goes first: AddHp can end the game on the last heart, and AddScore ignores calls once
    // the scene is no longer Playing.
    scene.AddScore(item->AddScore);
    item->Remove();
    scene.AddHp(item->AddHP);
}

void HorseRunnerCtrl::Start() {
    mHorseAnim->onComplete.Connect(*this, [this](std::string_view) {
        // The run repeats only by being played again here, so it lapses when a clip ends outside
        // Playing; ContinueGame restarts it through StartRun.
        if (mHorseRunnerCtrl->Statue() == HorseRunnerScene::GameStatue::Playing)
            mHorseAnim->Play("run");
    });
    for (const Ref<TriggerVolume>& volume : GetNode().GetAllBelow<TriggerVolume>())
        volume->entered.Connect(*this, [this](TriggerVolume& other) { MeetRoadItem(*mHorseRunnerCtrl, other); });
}

void HorseRunnerCtrl::StartRun() {
    mHorseAnim->Play("run");
}

void HorseRunnerCtrl::MovePlayer(int direction) {
    const HorseRunnerScene& scene = *mHorseRunnerCtrl;
    float x = GetNode().Position().x + scene.mHorseMoveSpeed * static_cast<float>(direction) * Clock::Get().DeltaTime();
    if (const float left = scene.mBoundPoints.at(0)->Position().x; left >= x)
        x = left;
    if (const float right = scene.mBoundPoints.at(1)->Position().x; x >= right)
        x = right;
    const Vec3 here = GetNode().Position();
    GetNode().SetPosition({x, here.y, here.z});
}

void HorseRiderCtrl::Start() {
    mPY = GetNode().LocalPosition().y;
    mPZ = GetNode().LocalPosition().z;
    for (const Ref<TriggerVolume>& volume : GetNode().GetAllBelow<TriggerVolume>())
        volume->entered.Connect(*this, [this](TriggerVolume& other) { MeetRoadItem(*mHorseRunnerCtrl, other); });
}

void HorseRiderCtrl::Play(const char* clip, bool loop) {
    mRiderAnim->Play(clip, loop);
}

Vec3 HorseRiderCtrl::Seat() const {
    return {mHorseCtrl->GetNode().LocalPosition().x, mPY, mPZ};
}

bool HorseRiderCtrl::IsRecovering() const {
    return mRiderStatus == RiderStatue::FallToDi || mRiderStatus == RiderStatue::FallFailed ||
           mRiderStatus == RiderStatue::ReRun;
}

void HorseRiderCtrl::StartRun() {
    mRiderStatus = RiderStatue::None;
    Play("run", true);
}

void HorseRiderCtrl::PlayerJump() {
    // Only a seated rider can jump, so a second swipe in the air or during a landing or recovery
    // starts no second chain of timers.
    if (mRiderStatus != RiderStatue::None)
        return;
    mRiderStatus = RiderStatue::JumpUp;
    Play("jump1");
    const HorseRunnerScene& scene = *mHorseRunnerCtrl;
    StartSchedulerOnce(
        [this, hang = scene.mJumpUpDelayTime] {
            mRiderStatus = RiderStatue::JumpTop;
            Play("jump2");
            StartSchedulerOnce(
                [this] {
                    mRiderStatus = RiderStatue::JumpDowning;
                    Play("jump3");
                },
                hang);
        },
        scene.mJumpUpTime);
}

void HorseRiderCtrl::LateUpdate() {
    if (mHorseRunnerCtrl->Statue() != HorseRunnerScene::GameStatue::Playing)
        return;
    const float frameTime = Clock::Get().DeltaTime();
    Node& node = GetNode();
    switch (mRiderStatus) {
    case RiderStatue::None:
        node.SetLocalPosition(Seat());
        break;
    case RiderStatue::JumpUp: {
        const float step = frameTime * mHorseRunnerCtrl->mJumpUpSpeed;
        // Sums the height climbed above the seat, which the descent then counts back down to find
        // when the rider is level with the horse again.
        mJumpDistance += step;
        node.SetLocalPosition(node.LocalPosition() + Vec3(0, step, 0));
        break;
    }
    case RiderStatue::JumpDowning:
        JumpDowning(frameTime);
        break;
    default:
        break;
    }
}

void HorseRiderCtrl::JumpDowning(float frameTime) {
    Node& node = GetNode();
    const float step = frameTime * mHorseRunnerCtrl->mJumpDownSpeed;
    // Lands when this step would reach or pass the seat and the horse is within kLandingReach
    // across: with 0.1 left and a step of 0.15, an x gap of 0.8 lands and 1.2 falls on. Below the
    // seat the distance is negative and still passes the first test, so the horse can catch the
    // rider until the height falls to mJumpFailedDis.
    if (mJumpDistance < step &&
        std::abs(mHorseCtrl->GetNode().LocalPosition().x - node.LocalPosition().x) <= kLandingReach) {
        LandOnHorse();
        return;
    }
    mJumpDistance -= step;
    node.SetLocalPosition(node.LocalPosition() - Vec3(0, step, 0));
    if (mJumpDistance < 0 && node.LocalPosition().y <= mHorseRunnerCtrl->mJumpFailedDis)
        MissTheHorse();
}

void HorseRiderCtrl::LandOnHorse() {
    mJumpDistance = 0;
    mRiderStatus = RiderStatue::FallToMa;
    Play("jump_ma");
    // FallToMa has no case in LateUpdate, so nothing there overrides this move.
    TweenLocalMove(GetNode(), Seat(), mHorseRunnerCtrl->mJumpSuccessDis);
    StartSchedulerOnce(
        [this] {
            mRiderStatus = RiderStatue::None;
            Play("run", true);
            // The tween's target was worked out at touchdown; the horse may have been steered
            // since, so the rider is set on its present seat.
            GetNode().SetLocalPosition(Seat());
        },
        kLandSeconds);
}

void HorseRiderCtrl::MissTheHorse() {
    mJumpDistance = 0;
    // The heart is taken before the pause because AddHp does nothing outside Playing. If it was
    // the last, the scene is already GameLose and PauseForFall leaves that alone.
    mHorseRunnerCtrl->AddHp(-1);
    mRiderStatus = RiderStatue::FallToDi;
    mHorseRunnerCtrl->PauseForFall();
    Play("jump_di");
    StartSchedulerOnce(
        [this] {
            mRiderStatus = RiderStatue::FallFailed;
            Play("di_hurt");
            StartSchedulerOnce(
                [this] {
                    mRiderStatus = RiderStatue::ReRun;
                    Play("run_hurt");
                    GetNode().SetLocalPosition(Seat());
                    StartSchedulerOnce(
                        [this] {
                            mRiderStatus = RiderStatue::None;
                            Play("run", true);
                            GetNode().SetLocalPosition(Seat());
                            // The status must be None by now, as ContinueGame refuses while
                            // IsRecovering. If the pause menu still holds the scene it refuses
                            // too, and the release of that hold calls it again.
                            mHorseRunnerCtrl->ContinueGame();
                        },
                        kRerunSeconds);
                },
                kHurtSeconds);
        },
        kFallSeconds);
}

} // namespace paddock
