/*
 * Moves one runner along x, frame by frame, while the race is on. Each frame first eases the speed
 * towards a target, then advances the position and the distance run by the same step, then handles
 * bursts, and last drains stamina. Stamina lives in the runner's own copy of the attributes, so
 * what one frame drains lowers the next frame's target once it runs out. `Init` must come first,
 * and nothing moves until `mIsStopRunning` is cleared from outside.
 */
#include "scenes/racing/RacingHorseCtrl.h"

#include <algorithm>
#include <cmath>

#include "StaticData/HorseTables.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/ScenePause.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/RandomHelper.h"
#include "model/horses/Aptitude.h"
#include "scenes/racing/RacingManager.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

/// Set at the end so that the last stretch is one burst.
constexpr float kBurstToTheEnd = 999;
/// The player's badge is gold; the others' keep their own colours.
constexpr Color kMyBadgeTint{1, 0.84f, 0.47f, 1};
constexpr float kBadgePop = 0.3f;
// With the pop before and after it, a badge is in sight for 1.6 seconds.
constexpr float kBadgeHold = 1;
/// Others' hooves fade with their distance from the player's runner, down to this beyond ten units of it.
constexpr float kFarHooves = 0.1f;
constexpr float kHoovesFadeDistance = 10;
constexpr float kStopAfterArrival = 2;

} // namespace

REGISTER_CLASS(RacingHorseCtrl)

void RacingHorseCtrl::Init(const RaceHorsePtr& horseInfo) {
    mHorseInfo = std::make_shared<RaceHorseInfo>(*horseInfo);
    // A runner made for a race of the other kind has no stamina of its own yet: it starts with all of it.
    const AttributeType stamina = PartOf(AttributeType::EnduranceMax, AttributePart::Base);
    // Only a missing value is filled in: stamina that is present stays, even at 0.
    if (!mHorseInfo->attributes.Contains(stamina))
        mHorseInfo->attributes.Set(stamina, Stat(AttributeType::Endurance));
    // The badge stays out of sight until `ShowRank` scales it up.
    mRankBg->GetNode().SetScale(Vec3(0));
    if (const Static_HorseType_t* species = SpeciesOf(mHorseInfo->ID)) {
        mSkeletonAni->SetSkin(species->Mod);
        // Only ordinary species take these parts. One hair index picks both "toufa" and "zongmao",
        // while the tail has its own: hair 3 gives "toufa3" and "zongmao3".
        if (species->Heterogeneous == SpeciesKind::kOrdinary) {
            mSkeletonAni->SetAttachment("toufa", "toufa" + std::to_string(mHorseInfo->hairIndex));
            mSkeletonAni->SetAttachment("zongmao", "zongmao" + std::to_string(mHorseInfo->hairIndex));
            mSkeletonAni->SetAttachment("tail", "tail" + std::to_string(mHorseInfo->tailIndex));
        }
    }
}

float RacingHorseCtrl::Stat(AttributeType stat) const {
    return GameFunction::GetAttributeMaxValue(stat, mHorseInfo->attributes);
}

float RacingHorseCtrl::CurEndurance() const {
    // Answers 0 before `Init`, when there is no runner to ask.
    return mHorseInfo ? std::max(0.0f, Stat(AttributeType::EnduranceMax)) : 0;
}

bool RacingHorseCtrl::IsMine() const {
    const Ref<RacingManager> race = RacingManager::Instance();
    return race && race->MyTrackID() == TrackID;
}

void RacingHorseCtrl::Update() {
    const Ref<RacingManager> race = RacingManager::Instance();
    // The `End` stage still counts as running, so runners behind the winner go on to the finish.
    if (!mHorseInfo || !race || mIsStopRunning ||
        (race->Progress() != RacingProgress::Racing && race->Progress() != RacingProgress::End))
        return;
    // Returning here, ahead of all the timers, also keeps the badge delay, the burst and the
    // stamina as they were.
    if (ScenePause::IsHeld()) {
        // Stops mid-stride and silent, and goes on from that stride.
        mSkeletonAni->SetTimeScale(0);
        mAudioSource->SetVolume(0);
        mIsHeld = true;
        return;
    }
    // `FollowSpeed` leaves the stride alone when the speed is already on target, so the legs would
    // stay frozen after a pause without this.
    if (std::exchange(mIsHeld, false))
        mSkeletonAni->SetTimeScale(StrideScale());
    const float frame = Clock::Get().DeltaTime();
    if (mDelayShowRank > 0)
        mDelayShowRank -= frame;
    if (!mIsStart) {
        mIsStart = true;
        mSkeletonAni->Play("run", true);
        if (AudioManager::Instance() && AudioManager::Instance()->mSoundEnable)
            mAudioSource->Play();
    }
    FollowSpeed();

    const float step = CurSpeed * frame;
    GetNode().SetPosition(GetNode().Position() + Vec3(step, 0, 0));
    Distance += step;
    // A spent runner passes no more burst points and loses any burst under way, the final one
    // included.
    if (Stat(AttributeType::EnduranceMax) <= 0) {
        mAccelerateTime = 0;
        return;
    }
    PassBurstPoints();
    Tire(step);
}

float RacingHorseCtrl::TargetSpeed(float speed, float accelerate, float endurance) const {
    // Outside a burst, each burst point passed adds a little. With the default coefficients, speed
    // 100 and acceleration 100, three points give 30 + 25 + 3 = 58, and a burst gives 30 + 25 + 15
    // = 70. Out of stamina, the 58 drops to 46.4.
    const float burst = mAccelerateTime > 0
                            ? accelerate * AccelerateCoefficient
                            : accelerate * IncreaseSpeedCoefficient * static_cast<float>(AcceleerationJudgeTimes);
    float target = (SpeedPerHourBasics + speed * SpeedCoefficient + burst) * SpeedPerHourCoefficient;
    if (endurance <= 0)
        target *= EndurancePunishmentCoefficient;
    return target;
}

void RacingHorseCtrl::FollowSpeed() {
    // A spent runner slows: its stamina is what the race drains.
    const float target =
        TargetSpeed(Stat(AttributeType::Speed), Stat(AttributeType::Accelerate), Stat(AttributeType::EnduranceMax));
    if (CurSpeed == target)
        return;
    // Closes a share of the gap each frame, so the speed eases in rather than jumps. With the
    // default of 2 and a frame of 1/60 second, going from 40 towards 70 adds 1 in the first frame.
    CurSpeed += (target - CurSpeed) * VariableSpeedCoefficient * Clock::Get().DeltaTime();

    mSkeletonAni->SetTimeScale(StrideScale());
    float volume = 1;
    if (mIsArrived) {
        volume = 0;
    } else if (!IsMine()) {
        const Ref<RacingHorseCtrl> mine = RacingManager::Instance()->MyRunner();
        // Without a player's runner to measure from, the distance is set just out of range, which
        // selects `kFarHooves`.
        const float apart = mine ? std::abs(Distance - mine->Distance) : kHoovesFadeDistance + 1;
        volume = apart <= kHoovesFadeDistance ? apart / kHoovesFadeDistance : kFarHooves;
    }
    mAudioSource->SetVolume(volume);
}

float RacingHorseCtrl::StrideScale() const {
    const float speedBase = mHorseInfo->attributes.Get(PartOf(AttributeType::Speed, AttributePart::Base));
    // At a base speed of 90, running at 60 plays the animation at its own pace. A base of 0 would
    // divide by zero, so it gives 1.
    return speedBase > 0 ? CurSpeed * 1.5f / speedBase : 1;
}

void RacingHorseCtrl::PassBurstPoints() {
    // With the defaults, points lie 150 apart, and the first, at 0, is met at once. Each gives one
    // roll, and passing it counts towards the target speed whether or not the roll succeeds.
    if (Distance >= AccelerationDistance) {
        AccelerationDistance += SpeceAcceleration * RaceDistance;
        ++AcceleerationJudgeTimes;
        if (RandomHelper::RandomRange(0.0f, 1.0f) < AccelerateProbability)
            mAccelerateTime = AccelerateTime;
    }
    mAccelerateTime = std::max(0.0f, mAccelerateTime - Clock::Get().DeltaTime());
    // Set again every frame from here on, 800 of 1000 by default, so the countdown above never
    // ends the burst; only running out of stamina does.
    if (Distance >= EndgameStart * RaceDistance)
        mAccelerateTime = kBurstToTheEnd;
}

void RacingHorseCtrl::Tire(float step) {
    const float endurance = Stat(AttributeType::Endurance);
    // Cost grows with both ground covered and speed, so a burst tires more per unit run. A step of
    // 1 at speed 60 with endurance 100 costs 0.06 by default. Endurance of 0 costs nothing, which
    // avoids the division.
    const float use = endurance > 0 ? step * CurSpeed / endurance * EnduranceConsume : 0;
    const AttributeType stamina = PartOf(AttributeType::EnduranceMax, AttributePart::Base);
    if (Stat(AttributeType::EnduranceMax) > use)
        mHorseInfo->attributes.Set(stamina, mHorseInfo->attributes.Get(stamina) - use);
    else
        mHorseInfo->attributes.Set(stamina, 0);
}

void RacingHorseCtrl::Arrive() {
    // Silences the hooves at the next change of speed, while the runner still gallops until the
    // delay is over.
    mIsArrived = true;
    After(kStopAfterArrival, [this] {
        mIsStopRunning = true;
        mSkeletonAni->Play("idle", true);
        mAudioSource->Stop();
    });
}

void RacingHorseCtrl::ShowRank(int place) {
    // Calls during the opening delay leave `Rank` untouched, so a place gained then is still shown
    // by the first call after it. As `Rank` starts at 0, a runner who leads from the outset gets
    // no badge until its place changes.
    if (mDelayShowRank > 0 || place == Rank)
        return;
    Rank = place;
    // A place beyond the last picture shows the last one, though `Rank` keeps the true place.
    mRank->SetSprite(
        mRankSprites.at(static_cast<std::size_t>(std::clamp(place, 0, static_cast<int>(mRankSprites.size()) - 1))));
    const bool isMine = IsMine();
    mRankBg->SetSprite(mRankBgSprites.at(isMine ? 0 : 1));
    mRankBg->SetColor(isMine ? kMyBadgeTint : Color{});
    // A badge still popping from the last change would otherwise go on scaling the same node
    // against the new sequence.
    mBadgeTween.Kill();
    Node& badge = mRankBg->GetNode();
    mBadgeTween = Sequence(*this)
                      .Append(TweenScale(badge, 1, kBadgePop))
                      .AppendInterval(kBadgeHold)
                      .Append(TweenScale(badge, 0, kBadgePop));
}

} // namespace paddock
