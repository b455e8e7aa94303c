// A runner's set-up, and how fast it goes: top speeds, stamina and the dash bonus.

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/scene/BattleConfigData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

using enum AttributeType;

constexpr float kMustWinFactor = 1.5f;
/// In a meeting, what each place behind the leader adds to the target speed.
constexpr float kCatchUpPerPlace = 0.1f;
/// Bonuses that have come and gone leave a crumb of rounding.
constexpr float kDashTolerance = 0.0001f;
constexpr float kLeastEndurance = 0.001f;

float Config(std::string_view id) {
    return StaticDataInterface::Configs.GetFloatDataById(id);
}

} // namespace

// The base set-up comes first, because the draw scales the speed it leaves: a speed of 10 ends up
// between 8 and 12.
void BattleRaceHorseObjectData::Init() {
    BattleHorseObjectData::Init();
    speed *= RaceManager::Instance().Dice().Range(0.8f, 1.2f);
    mName = fmt::format("Name{}", mUniqueKey);
    mCurFaceAngle = kStartHeading;
    mCurRaceProgress = 0;
}

// The order matters. The stats are copied, then raised for a runner that must win, and only then
// does InitSpeedModel derive speeds and stamina from them. Raising them later would leave the
// derived values behind until their next refresh. mMustWin therefore has to be set before this
// call.
void BattleRaceHorseObjectData::InitByRaceHorseInfo(RaceHorsePtr rInfo) {
    mRaceHorseInfo = std::move(rInfo);
    mHorseHairType = mRaceHorseInfo->hairIndex;
    mHorseTailType = mRaceHorseInfo->tailIndex;
    for (const auto& [key, value] : mRaceHorseInfo->attributes)
        SetAbility(key, value);

    if (mMustWin) {
        Log::Debug("MustWin === {}", HorseKindName(mRaceHorseInfo->ID));
        for (const AttributeType stat : kHorseStats)
            SetAbility(stat, Ability(stat) * kMustWinFactor);
    }
    InitSpeedModel();
    DrawCheerPoints();
    InitTalents();
    InitUniqueSkill();
}

// Reads the coefficients first, since all the refresh methods below use them, and then
// InitialSpeed, on which the top speeds are based.
void BattleRaceHorseObjectData::InitSpeedModel() {
    mCoefficients = {.overall = Config("SpeedPerHourCoefficient"),
                     .speed = Config("SpeedCoefficient"),
                     .dexterous = Config("DexterousCoefficient"),
                     .accelerate = Config("AccelerateCoefficient"),
                     .consume = Config("EnduranceConsume"),
                     .punishment = Config("EndurancePunishmentCoefficient"),
                     .reduction = Config("SpeedReductionCoefficient")};
    SetAbility(InitialSpeed, Config("SpeedPerHourBasics"));
    RefreshMaxLineSpeed();
    RefreshMaxCurveSpeed();
    RefreshCurAcceleration();
    RefreshCurConsumePowerValue();

    // The stamina pool grows with the length of the race, so a longer race starts with more to
    // spend.
    const float pool = Config("BaseEnduranceMax") + Config("LapLength") * RaceManager::Instance().mTotalRaceLength;
    Log::Debug("maxPower ==== {}", pool);
    SetAbility(MaxPower, pool);
    // The runner starts with a full pool, so MaxPower has to be stored before it is read back
    // here.
    SetAbility(CurPower, GetMaxPower());

    SetAbility(CurSpeed, 0);
    SetAbility(DashAdditionValue, 0);
    SetAbility(CurCheerNum, Ability(MaxCheerNum));
    SetAbility(CurCheerTimer, 0);
    SetAbility(MaxCheerTimer, Config("CheerSpurtTime"));
    SetAbility(CheerDashAdditionValue, Config("CheerSpurtValue"));
}

// With an overall factor of 2, an initial speed of 10, a speed factor of 0.5 and a Speed of 4, the
// top speed is 2 * (10 + 2) = 24.
void BattleRaceHorseObjectData::RefreshMaxLineSpeed() {
    SetAbility(MaxLineSpeed, mCoefficients.overall * (Ability(InitialSpeed) + mCoefficients.speed * Ability(Speed)));
}

// Like the straight's top speed, but built on Dexterous and scaled by the curve's coefficient and
// the row. Depends on the current piece, so the value is out of date once the runner has moved on
// to another.
void BattleRaceHorseObjectData::RefreshMaxCurveSpeed() {
    const TrackComponent& piece = GetCurTrackComponent();
    // The inside row is 1 on an anticlockwise curve and the highest row on a clockwise one. With 8
    // rows, row 6 is 5 rows out in the first case and 2 in the second. A piece with neither turn
    // keeps 0, which makes the row factor 1.
    int rowsFromInside = 0;
    if (piece.mTrackTrunType == TrackTrunType::AntiClockWise)
        rowsFromInside = std::abs(mRaceRowId - 1);
    else if (piece.mTrackTrunType == TrackTrunType::ClockWise)
        rowsFromInside = std::abs(BattleConfigData::Instance()->mMaxRaceTrackNum - mRaceRowId);

    const float top = mCoefficients.overall * (Ability(InitialSpeed) + mCoefficients.dexterous * Ability(Dexterous));
    const float rowFactor = piece.mTrackRowCoefficient * static_cast<float>(rowsFromInside) + 1;
    SetAbility(MaxCurveSpeed, top * (piece.mTrackCurveCoefficient * rowFactor));
}

// A dash also sharpens the acceleration: a bonus of 0.5 makes it one and a half times as strong.
void BattleRaceHorseObjectData::RefreshCurAcceleration() {
    SetAbility(CurAcceleration, mCoefficients.accelerate * Ability(Accelerate) * (Ability(DashAdditionValue) + 1));
}

// Refreshes before reading, so a change to Speed or InitialSpeed during the race counts at once.
float BattleRaceHorseObjectData::GetNoDashBaseSpeed() {
    RefreshMaxLineSpeed();
    return Ability(MaxLineSpeed);
}

// Starts from the top speed of the current piece, then applies the penalty for spent stamina, the
// dash and, in a meeting, the help for those behind. Being called each frame through
// UpdateMoveSpeed, it follows changes of piece, rank and bonus without further notice.
float BattleRaceHorseObjectData::GetCurTargetSpeed() {
    float target = 0;
    if (const TrackType kind = GetCurTrackComponent().mTrackType; kind == TrackType::Line) {
        target = GetNoDashBaseSpeed();
    } else if (kind == TrackType::Curve) {
        RefreshMaxCurveSpeed();
        target = Ability(MaxCurveSpeed);
    }

    if (!mIsUsePower)
        target *= mCoefficients.punishment;
    target *= 1 + Ability(DashAdditionValue);
    if (RaceManager::Instance().mRaceModeType == RaceModeType::ASSEMBLY)
        target += target * static_cast<float>(mCurRank - 1) * kCatchUpPerPlace;
    return target;
}

float BattleRaceHorseObjectData::GetCurAcceleration() {
    RefreshCurAcceleration();
    return Ability(CurAcceleration);
}

// The result is negative, so UpdateMoveSpeed can add it as it adds an acceleration.
float BattleRaceHorseObjectData::GetCurDeceleration() {
    return -(GetCurTargetSpeed() * mCoefficients.reduction);
}

// Draws the speed towards the target without passing it. At 12 with a target of 10 and a change of
// -0.5 it becomes 11.5; once the gap is no larger than the change, the speed is set to the target
// exactly, which keeps it from swinging around it.
void BattleRaceHorseObjectData::UpdateMoveSpeed(float time) {
    const float current = GetCurMoveSpeed();
    const float target = GetCurTargetSpeed();
    if (current == target)
        return;

    const float change = (current > target ? GetCurDeceleration() : GetCurAcceleration()) * time;
    if (std::abs(current - target) > std::abs(change))
        ChangeCurMoveSpeed(change);
    else
        SetCurMoveSpeed(target);
}

// Converts the runner's speed to the scale of the scene, in which UpdateRaceRun measures its
// steps.
float BattleRaceHorseObjectData::GetCurWorldMoveSpeed() const {
    return GetCurMoveSpeed() / RaceManager::Instance().mCurDistanceMultiple;
}

// Measured against twice the dashless top speed on a straight, so running at just that speed gives
// one half.
float BattleRaceHorseObjectData::GetCurSpeedPercentage() {
    return Share(GetCurMoveSpeed(), 2 * GetNoDashBaseSpeed());
}

std::string BattleRaceHorseObjectData::GetCurSpeedPaintString() const {
    std::string text = fmt::format("{:.2f}", GetCurMoveSpeed());
    // A minus sign must not be followed by a comma, so the loop stops at the first digit.
    const auto firstDigit = static_cast<std::ptrdiff_t>(text.starts_with('-'));
    // The first comma goes in front of the last three whole digits. For "1234.50" that is 7 - 6 =
    // 1, which gives "1,234.50"; "-123.00" also starts at 1 but stays as it is.
    for (auto comma = std::ssize(text) - std::ssize(std::string_view("000.00")); comma > firstDigit; comma -= 3)
        text.insert(text.begin() + comma, ',');
    return text;
}

// The cost per unit of distance rises with the gap between top and initial speed and falls with
// Endurance. The lower bound on Endurance avoids a division by zero.
void BattleRaceHorseObjectData::RefreshCurConsumePowerValue() {
    const float effort = GetNoDashBaseSpeed() - Ability(InitialSpeed);
    SetAbility(CurConsumePowerValue, mCoefficients.consume * (effort / std::max(Ability(Endurance), kLeastEndurance)));
}

// Keeps the stamina between 0 and the maximum. An overdrawn pool ends at exactly 0, which
// ConsumePowerByDis relies on when it compares.
void BattleRaceHorseObjectData::ChangeCurPower(float change) {
    ChangeAbility(CurPower, change);
    if (const float power = GetCurPower(); power < 0)
        SetAbility(CurPower, 0);
    else if (power > GetMaxPower())
        SetAbility(CurPower, GetMaxPower());
}

void BattleRaceHorseObjectData::ConsumePowerByDis(float distance) {
    RefreshCurConsumePowerValue();
    // Remembered before the charge so that NoPower is raised only by the step that empties the
    // pool, not by each one after it.
    const bool hadPower = GetCurPower() > 0;
    ChangeCurPower(-GetCurConsumePowerValue() * distance);
    if (hadPower && GetCurPower() == 0)
        mEventComponent.TriggerEvent(EventTriggerBaseType::NoPower);
}

// The test comes before the charge, so the step that empties the pool still counts as run with
// stamina; mIsUsePower falls with the next one.
void BattleRaceHorseObjectData::UpdatePower(float distance) {
    if (GetCurPower() <= 0)
        mIsUsePower = false;
    ConsumePowerByDis(distance);
}

// The bonus has to change first, because ChangeCurSpeedByDash works out the old factor from the
// new one.
void BattleRaceHorseObjectData::ChangeDash(float change) {
    ChangeAbility(DashAdditionValue, change);
    ChangeCurSpeedByDash(change);
}

// Lets the speed jump along with the dash instead of waiting for the acceleration. From 10, a
// bonus going from 0 to 0.5 gives 10 * 1.5 / 1 = 15; taking it away again gives 15 * 1 / 1.5 = 10.
void BattleRaceHorseObjectData::ChangeCurSpeedByDash(float change) {
    const float factor = 1 + Ability(DashAdditionValue);
    // A runner that was slowed to a stand has no speed to scale, and accelerates anew.
    if (const float before = factor - change; before > kDashTolerance)
        SetCurMoveSpeed(GetCurMoveSpeed() * factor / before);
}

// A negative bonus counts as well, since the size is tested and not the sign.
bool BattleRaceHorseObjectData::IsHaveDashEffect() const {
    return std::abs(Ability(DashAdditionValue)) > kDashTolerance;
}

// Tells the caller whether there was anything to take, which StealDashes uses to count its
// victims.
bool BattleRaceHorseObjectData::RemoveAllDashEffect() {
    if (!IsHaveDashEffect())
        return false;

    RomoveAllBuffData();
    if (IsCheering())
        EndCheer();
    // Set to 0 outright after the buffs and the cheer have ended, so that no rounding is left for
    // IsHaveDashEffect to find.
    SetAbility(DashAdditionValue, 0);
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->HideSpeedEffect();
    return true;
}

} // namespace paddock
