// A runner's way from the gate to the finish, and the prints and sounds that it leaves.

#include "StaticData/StaticDataInterface.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

// One of these is drawn at random for each runner's bubble when it walks in to a meeting.
constexpr std::array kMeetingMoods{HorseStatusType::HAPPY, HorseStatusType::SLEEP, HorseStatusType::SORRY};
constexpr float kMoodSeconds = 3;
constexpr float kWalkInSpeed = 2.5f;
constexpr float kWalkInPace = 0.5f;

constexpr float kPrintInterval = 0.6f;
constexpr float kPrintOffset = 0.2f;
constexpr float kPrintSeconds = 5;
constexpr float kDustSeconds = 1;
constexpr Vec2 kDustLift{0, 0.01f};
// Added to the runner's heading, these give the directions in which UpdateFoot sets the two rows
// of prints, each 0.2 from the runner's middle.
constexpr float kRightSide = -90;
constexpr float kLeftSide = 90;

constexpr float kHoofInterval = 1.5f;
constexpr float kEarshot = 10;
constexpr float kFaintestHooves = 0.1f;

RaceManager& Race() {
    return RaceManager::Instance();
}

bool IsMeeting() {
    return Race().mRaceModeType == RaceModeType::ASSEMBLY;
}

// The settings are applied in a callback that may run after this function has returned, so the
// lambda takes its own copies of position, heading and lifetime.
void LeaveMark(const std::string& name, Vec2 position, float heading, float seconds) {
    Race().mScene->PlayEffect(name, [=](BattleEffectObjectData& mark) {
        mark.SetPosWithOutZ(position);
        mark.mNeedDisappearTime = seconds;
        mark.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
        mark.mBattleBaseObjectUnit->SetRotation(heading);
    });
}

} // namespace

// Speed is brought up to date before UpdateRaceRun, so the step taken in this frame already uses
// it. The runner may finish during UpdateRaceRun; the rest of the RUN branch still runs in that
// frame, and UpdateRaceFinish takes over from the next one.
void BattleRaceHorseObjectData::UpdateAI(float time) {
    // The flag is raised only once there is a display to dress. While mBattleHorseObjectUnit is
    // null the second half is not evaluated, so the hair is tried again in the next frame.
    if (mBattleHorseObjectUnit && !std::exchange(mIsAlreadyInitHorseHair, true))
        mBattleHorseObjectUnit->ChangeHorseHair();

    if (mRaceHorseUnitState == RaceHorseUnitState::FINISH) {
        UpdateRaceFinish(time);
    } else if (mRaceHorseUnitState == RaceHorseUnitState::RUN) {
        UpdateMoveSpeed(time);
        UpdateRaceRun(time);
        UpdateCheer(time);
        UpdateTriggerCheer();
        UpdateAlwaysSkill();
        UpdateBackInTime(time);
        UpdateExchange(time);
        UpdateBlink(time);
        UpdateTigerGrowl(time);
        UpdateThinkUseUniqueSkill();
        if (mUniqueSkillData)
            mUniqueSkillData->BattleUpdate(time);
    } else if (mBeginState == BeginState::NotBegun) {
        // Reached in any state other than RUN and FINISH. BeginWalkIn moves mBeginState on from
        // NotBegun, which keeps the walk from being started anew every frame.
        BeginWalkIn();
    }

    if (mHorseUnitState == HorseUnitState::WALK)
        UpdateMoveToTarget(time, mMoveTargetPos);
    UpdateHorseRunSound(time);
}

// Sends the runner to its place at the gate at a fixed speed and leaves ArriveBeginPos to be
// called at the end. In a meeting the mood bubble takes the place of ShowSelf, for the player's
// own runner too.
void BattleRaceHorseObjectData::BeginWalkIn() {
    if (mBattleHorseObjectUnit) {
        if (IsMeeting())
            mBattleHorseObjectUnit->ShowCommonStatusBubble(Random::Get().Pick(kMeetingMoods), kMoodSeconds);
        else if (mIsPlayer)
            mBattleHorseObjectUnit->ShowSelf();
        SetCurAnimSpeed(kWalkInPace);
    }
    mCurAppointMoveSpeed = kWalkInSpeed;
    StartWalkToTarget(mBeginTargetPos);
    mFinishMoveToTargetCallBack = [this] { ArriveBeginPos(); };
    mBeginState = BeginState::Walking;
}

// Undoes what BeginWalkIn set up: the appointed speed goes back to kNotAppointed and the animation
// from half pace to 1. The runner then stands facing kStartHeading, whatever way it came from.
void BattleRaceHorseObjectData::ArriveBeginPos() {
    mBeginState = BeginState::Arrived;
    mHorseUnitState = HorseUnitState::IDLE;
    mIsArriveBeginTargetPos = true;
    mCurAppointMoveSpeed = kNotAppointed;
    mCurFaceAngle = kStartHeading;
    SetMoveStatus(false);
    if (mBattleHorseObjectUnit)
        SetCurAnimSpeed(1);
}

// The state is already RUN when StartOfRace raises its event, so a listener sees a running horse.
// The hoof sound stays silent until the flag at the end is set.
void BattleRaceHorseObjectData::StartRaceRun() {
    mHorseMoveState = HorseMoveState::RUN;
    mRaceHorseUnitState = RaceHorseUnitState::RUN;
    StartOfRace();
    mIsNeedPlayRunSound = true;
}

// The starting speed is set first, so that whatever answers RaceStart by changing the speed
// changes this one and is not overwritten.
void BattleRaceHorseObjectData::StartOfRace() {
    SetCurMoveSpeed(Ability(AttributeType::InitialSpeed));
    mEventComponent.TriggerEvent(EventTriggerBaseType::RaceStart);
}

// Moves the runner in one of two ways: straight to the entry of a new piece while
// mIsNeedGotoTargetPos is set, otherwise along the piece by the heading it gives for the present
// position. Stamina is charged for the distance covered, and the display is touched last, if there
// is one.
void BattleRaceHorseObjectData::UpdateRaceRun(float time) {
    const float step = GetCurWorldMoveSpeed() * time;
    if (mIsNeedGotoTargetPos) {
        RunToEntry(step);
    } else if (const TrackComponent& piece = GetCurTrackComponent(); piece.mTrackType != TrackType::None) {
        mCurFaceAngle = piece.HeadingAt(mPos);
        Advance(step);
        UpdatePower(step);
        // A swap can set a runner down inside the trigger that it is to touch next, where it would never touch it
        // anew and would circle the arc for good.
        if (GetCurTrackComponent().IsRunPast(mPos, mRaceRowId))
            OnColliderTrackPoint(mCurTrackId + 1);
    }

    if (!mBattleHorseObjectUnit)
        return;
    const float pace = GetAnimSpeedByMovePseed();
    UpdateFoot(mFootTimer, kRightSide, time, pace);
    UpdateFoot(mFootTimer2, kLeftSide, time, pace);
    SetCurAnimSpeed(pace);
}

// Stops exactly on the entry point instead of overshooting it. With 0.2 left and a step of 0.3,
// the runner is set on the point, the flag is cleared and stamina is charged for 0.2 only;
// UpdateRaceRun follows the piece from the next frame.
void BattleRaceHorseObjectData::RunToEntry(float step) {
    const float distance = PlanarDistance(mPos, mCurTargetPos);
    // Over the last hair's breadth the direction is only rounding.
    if (distance > step)
        mCurFaceAngle = HeadingTo(mPos, mCurTargetPos);

    mIsNeedGotoTargetPos = distance > step;
    if (mIsNeedGotoTargetPos)
        Advance(step);
    else
        SetPosWithOutZ(mCurTargetPos);
    UpdatePower(std::min(distance, step));
}

void BattleRaceHorseObjectData::Advance(float distance) {
    ChangePosWithOutZ(StepAlong(mCurFaceAngle, distance));
    SetMoveStatus(true);
}

// Relates the speed to the field's average base speed, but never goes below 1. A slow runner thus
// keeps the normal rhythm, and UpdateFoot and UpdateHorseRunSound can divide by the result.
// Without a usable average it is 1 as well.
float BattleRaceHorseObjectData::GetAnimSpeedByMovePseed() const {
    const float usual = Race().GetHorseAverageBaseSpeed();
    return usual > 0 ? std::max(GetCurMoveSpeed() / usual, 1.0f) : 1;
}

// Called once per side, each with its own timer. A faster pace shortens the wait: at pace 1.5 the
// next print follows after 0.6 / 1.5 = 0.4 seconds.
void BattleRaceHorseObjectData::UpdateFoot(float& timer, float side, float time, float pace) {
    timer -= time;
    if (timer > 0)
        return;
    timer = kPrintInterval / pace;

    const int foot = SpeciesOf(mRaceHorseInfo->ID)->Foot;
    // Foot 0 uses the plain effect names; a foot of 2 would give RunFootPrint2 and RunDust2.
    const std::string variant = foot == 0 ? "" : std::to_string(foot);
    const Vec2 position = Vec2(mPos) + StepAlong(mCurFaceAngle + side, kPrintOffset);
    LeaveMark("RunFootPrint" + variant, position, mCurFaceAngle, kPrintSeconds);
    LeaveMark("RunDust" + variant, position + kDustLift, mCurFaceAngle, kDustSeconds);
}

void BattleRaceHorseObjectData::UpdateHorseRunSound(float time) {
    if (!mIsNeedPlayRunSound || !mBattleHorseObjectUnit)
        return;
    mHorseRunSoundTimer += time;
    // The wait shrinks with the pace, like that of the prints: 1.5 seconds at pace 1, 1 second at
    // pace 1.5.
    if (mHorseRunSoundTimer >= kHoofInterval / GetAnimSpeedByMovePseed()) {
        mHorseRunSoundTimer = 0;
        AudioManager::PlaySound("Sound/horseRun.mp3", true, HoofVolume());
    }
}

// Fades in a straight line with the distance from the controlled horse: 4 away gives 0.6, and from
// 9 onwards it stays at 0.1. The player's own hooves, and all hooves when no horse is controlled,
// sound at full volume.
float BattleRaceHorseObjectData::HoofVolume() const {
    const Ref<BattleRaceHorseObjectUnit> listener = Race().mCurControllHorse;
    if (mIsPlayer || !listener)
        return 1;
    return std::max(kFaintestHooves, 1 - PlanarDistance(mPos, listener->mBaseObjectData->mPos) / kEarshot);
}

// Accepts only the trigger that follows the current piece. Touching the same one twice does
// nothing, since GotoNextTrack has raised mCurTrackId by then; triggers further ahead are ignored
// too. On the last piece the next trigger is the finish.
void BattleRaceHorseObjectData::OnColliderTrackPoint(int trackId) {
    if (trackId != mCurTrackId + 1)
        return;
    if (IsLastTrack())
        FinishRace();
    else
        GotoNextTrack();
}

void BattleRaceHorseObjectData::GotoNextTrack() {
    Log::Debug("GotoNextTrack GotoNextTrack GotoNextTrack");
    // The index moves first, because the piece fetched below and the IsLastTrack test for the
    // camera both depend on it.
    ++mCurTrackId;
    const TrackComponent& piece = GetCurTrackComponent();
    mIsNeedGotoTargetPos = true;
    mCurTargetPos = piece.EntryPoint(mRaceRowId);
    RaisePieceEvents(piece);

    if (const Ref<RaceScene> scene = Race().Scene(); scene && IsLastTrack() && (mIsPlayer || IsMeeting()))
        scene->FixCameraToEndPoint();
}

// Tells listeners about a change in the kind of track, not about every new piece. A left curve
// after a left curve raises nothing, a right curve after a left one raises BeginRightCurveTrack,
// and a straight raises its event only when it follows a curve.
void BattleRaceHorseObjectData::RaisePieceEvents(const TrackComponent& piece) {
    const bool wasOnCurve = std::exchange(mCurPlaceTrackType, piece.mTrackType) == TrackType::Curve;
    if (piece.mTrackType == TrackType::Line && wasOnCurve)
        mEventComponent.TriggerEvent(EventTriggerBaseType::BeginLineTrack);
    if (piece.mTrackType != TrackType::Curve || (wasOnCurve && piece.mTrackTrunType == mCurTrackTrunType))
        return;

    mCurTrackTrunType = piece.mTrackTrunType;
    if (mCurTrackTrunType == TrackTrunType::AntiClockWise)
        mEventComponent.TriggerEvent(EventTriggerBaseType::BeginLeftCurveTrack);
    else if (mCurTrackTrunType == TrackTrunType::ClockWise)
        mEventComponent.TriggerEvent(EventTriggerBaseType::BeginRightCurveTrack);
}

void BattleRaceHorseObjectData::FinishRace() {
    // The exchange lets the finish be counted once; a second call would add another record and
    // another ranking entry.
    if (std::exchange(mIsFinishRace, true))
        return;

    RaceManager& race = Race();
    // The record has to be added before the ranking is shown, since the rank is read from the last
    // entry of mRecordDataList.
    race.AddRecordData(*this);
    if (const Ref<RaceScene> scene = race.Scene())
        scene->ShowRaceRanking(*this, race.mRecordDataList.back().mRank);
    race.mRaceComponent->EndPointLineFinish();
    if (mIsPlayer)
        race.PlayerFinishRace();
    if (IsMeeting())
        race.BeginWaitFinish();
    Log::Debug("FinishRace FinishRace FinishRace");
    mRaceHorseUnitState = RaceHorseUnitState::FINISH;
}

// Piece ids start at 0, so with five pieces the last one is 4.
bool BattleRaceHorseObjectData::IsLastTrack() const {
    return Race().GetTrackComponentNum() == mCurTrackId + 1;
}

TrackComponent& BattleRaceHorseObjectData::GetTrackComponentById(int id) {
    return Race().GetTrackComponentById(id);
}

// Adds up the pieces already run and the part of the current one. With pieces of 100 and 50 in a
// race of 200, a runner 20 into the second has run 120, a share of 0.6. The result never falls
// below the stored one, so being set back does not lower it here.
float BattleRaceHorseObjectData::GetCurRaceProgress() {
    if (mIsFinishRace)
        return mCurRaceProgress = 1;
    // A straight is measured from its entry either way, so the walk up to the gate would count as a head start.
    if (mRaceHorseUnitState == RaceHorseUnitState::IDLE)
        return mCurRaceProgress;

    const RaceManager& race = Race();
    const auto& pieces = race.mRaceComponent->mTrackComponent;
    float run = 0;
    for (int id = 0; id < mCurTrackId; ++id)
        run += pieces[id]->GetTrackLength();
    // While the runner is still heading for the entry it is not yet on the piece, so only the
    // finished pieces count.
    if (!mIsNeedGotoTargetPos)
        run += pieces[mCurTrackId]->DistanceRun(mPos, mRaceRowId);
    return mCurRaceProgress = std::max(mCurRaceProgress, Share(run, race.mTotalRaceLength));
}

// Here distance counts pieces, not length, starting from the current piece. A distance of 1.25 is
// a quarter of the way along the next piece, in the given row.
Vec2 BattleRaceHorseObjectData::GetTrackPosByDis(float distance, int row) const {
    const float whole = std::floor(distance);
    return GetTrackPctPos(GetTrackComponentById(mCurTrackId + ToInt(whole)), distance - whole, row);
}

} // namespace paddock
