#pragma once

#include "engine/scene/Component.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

class HorseRunnerScene;
class Skeleton;
class TriggerVolume;

/// Takes what the horse or rider runs into on the road: its score, then its hearts.
void MeetRoadItem(HorseRunnerScene& scene, TriggerVolume& other);

/// The horse of the obstacle sprint, which the player steers across the road and whose run repeats while the game
/// plays.
class HorseRunnerCtrl final : public Component {
public:
    void StartRun();
    /// One step across the road, within the scene's bounds; `direction` is +1 to the right or -1 to the left.
    void MovePlayer(int direction);

    Ref<HorseRunnerScene> mHorseRunnerCtrl;
    Ref<Skeleton> mHorseAnim;

private:
    void Start() override;

    DESCRIBE(HorseRunnerCtrl, Component, mHorseRunnerCtrl, mHorseAnim)
};

/// The rider, who sits on the horse, jumps off its back at a swipe and must come down on it again: in the air it keeps
/// its x, so the player has to steer the horse back under it.
class HorseRiderCtrl final : public CustomBehaviour {
public:
    enum class RiderStatue {
        None,
        JumpUp,
        JumpTop,
        JumpDowning,
        JumpDownEnd,
        FallToDi,
        FallToMa,
        FallSuccess,
        FallFailed,
        ReRun
    };

    static constexpr float kLandingReach = 1;
    static constexpr float kLandSeconds = 0.367f;
    static constexpr float kFallSeconds = 0.4f;
    static constexpr float kHurtSeconds = 0.867f;
    static constexpr float kRerunSeconds = 0.6f;

    void StartRun();
    void PlayerJump();
    RiderStatue Status() const { return mRiderStatus; }
    /// From a missed landing until the rider runs again on the horse.
    bool IsRecovering() const;

    Ref<HorseRunnerScene> mHorseRunnerCtrl;
    Ref<HorseRunnerCtrl> mHorseCtrl;
    Ref<Skeleton> mRiderAnim;

private:
    void Start() override;
    void LateUpdate() override;
    void JumpDowning(float frameTime);
    void LandOnHorse();
    void MissTheHorse();
    Vec3 Seat() const;
    void Play(const char* clip, bool loop = false);

    float mJumpDistance = 0;
    RiderStatue mRiderStatus = RiderStatue::None;
    float mPY = 0;
    float mPZ = 0;

    DESCRIBE(HorseRiderCtrl, CustomBehaviour, mHorseRunnerCtrl, mHorseCtrl, mRiderAnim)
};

} // namespace paddock
