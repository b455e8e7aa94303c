#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Skeleton;
class SoundPlayer;
class SpriteRenderer;

/// One runner of the side race: it gallops along its lane at a speed drawn from its speed and acceleration, bursts at
/// points along the way while its stamina lasts, and shows its place on a badge when places change.
class RacingHorseCtrl final : public Component {
public:
    /// Takes a copy of the runner, so that the race's drain of its stamina stays with the race.
    void Init(const RaceHorsePtr& horseInfo);
    void ShowRank(int place);
    /// Crossed the finish: it runs on for a moment and then stops.
    void Arrive();

    const RaceHorsePtr& HorseInfo() const { return mHorseInfo; }
    /// What is left of its stamina, never below 0.
    float CurEndurance() const;

    bool mIsStopRunning = true;
    /// The place that its badge last showed, from 0.
    int Rank = 0;
    bool mIsArrived = false;
    float Distance = 0;
    float CurSpeed = 0;
    int TrackID = 0;

    float RaceDistance = 1000;
    /// The next point at which it may burst, and how many such points it has passed.
    float AccelerationDistance = 0;
    int AcceleerationJudgeTimes = 0;

    // How it runs, set in the scene.
    float SpeceAcceleration = 0.15f;
    float SpeedPerHourBasics = 30;
    float SpeedCoefficient = 0.25f;
    float AccelerateCoefficient = 0.15f;
    float IncreaseSpeedCoefficient = 0.01f;
    float EndurancePunishmentCoefficient = 0.8f;
    float SpeedPerHourCoefficient = 1;
    float AccelerateProbability = 0.5f;
    float AccelerateTime = 1.5f;
    float VariableSpeedCoefficient = 2;
    float EnduranceConsume = 0.1f;
    float EndgameStart = 0.8f;

private:
    void Update() override;
    void OnDestroy() override { mBadgeTween.Kill(); }

    float TargetSpeed(float speed, float accelerate, float endurance) const;
    void FollowSpeed();
    /// How fast the legs move at the speed it runs.
    float StrideScale() const;
    void PassBurstPoints();
    void Tire(float step);
    float Stat(AttributeType stat) const;
    bool IsMine() const;

    float mDelayShowRank = 2;
    float mAccelerateTime = 0;
    bool mIsStart = false;
    /// Stood still under a pause this frame or an earlier one, and not yet let run again.
    bool mIsHeld = false;
    RaceHorsePtr mHorseInfo;
    Tween mBadgeTween;

    Ref<SpriteRenderer> mRank;
    /// By place, from 0.
    std::vector<SpritePtr> mRankSprites;
    /// The player's, and the others'.
    std::vector<SpritePtr> mRankBgSprites;
    Ref<SpriteRenderer> mRankBg;
    Ref<Node> mHorseRoot;
    Ref<Skeleton> mSkeletonAni;
    Ref<SoundPlayer> mAudioSource;

    DESCRIBE(RacingHorseCtrl, Component, RaceDistance, SpeceAcceleration, SpeedPerHourBasics, SpeedCoefficient,
             AccelerateCoefficient, IncreaseSpeedCoefficient, EndurancePunishmentCoefficient, SpeedPerHourCoefficient,
             AccelerateProbability, AccelerateTime, VariableSpeedCoefficient, EnduranceConsume, EndgameStart, mRank,
             mRankSprites, mRankBgSprites, mRankBg, mHorseRoot, mSkeletonAni, mAudioSource)
};

} // namespace paddock
