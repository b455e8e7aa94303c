// The nine tricks that a unique skill may play instead of casting a template: blink, rewind, swap, dash theft, roar,
// and four looks.

#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "battle/units/BattleSkillData.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"

namespace paddock {
namespace {

constexpr float kTrickRange = 6;
constexpr float kRewindSeconds = 2;
constexpr float kRewindViewSeconds = 4;
// Keeps the small screen open for two seconds after the swap, so the player sees its outcome.
constexpr float kSwapViewExtra = 2;
// Longer than the two seconds of a rewind, so the points of a trail last until the jump back,
// which retires them.
constexpr float kTrailSeconds = 5;
constexpr float kStolenDash = 0.1f;
constexpr float kStolenDashSeconds = 2;
constexpr float kStolenDashFlight = 25;
constexpr float kRoarDelay = 2;
constexpr float kRoarBlow = 0.4f;
constexpr float kBubbleSeconds = 1.5f;
/// On the last piece a blink goes no further than this share of it, so that the runner still crosses the line.
constexpr float kLastBlinkShare = 0.9f;

RaceManager& Race() {
    return RaceManager::Instance();
}

} // namespace

// Only starts the charge; UpdateBlink makes the jump when the time is up. The effect lasts just as
// long as the timer.
void BattleRaceHorseObjectData::StartBlink() {
    mIsWillBlink = true;
    mBlinkTimer = mBlinkNeedTimer;
    ShowOn("XingChenSkillEffect", 0.5f, mBlinkNeedTimer);
}

void BattleRaceHorseObjectData::UpdateBlink(float time) {
    if (!mIsWillBlink)
        return;
    mBlinkTimer -= time;
    if (mBlinkTimer > 0)
        return;
    ShowOn("XingChenSkillAppear", 1, 1);
    Blink();
    mBlinkTimer = 0;
    mIsWillBlink = false;
}

// Jumps to the entry of the next piece in the runner's own row, or, on the last piece, to nine
// tenths of it. On a last piece of 100, a runner at 30 lands at 90, while one at 95 stays where it
// is.
void BattleRaceHorseObjectData::Blink() {
    TrackComponent& piece = GetCurTrackComponent();
    if (IsLastTrack()) {
        // A runner already past the mark would be sent back.
        if (piece.DistanceRun(mPos, mRaceRowId) >= kLastBlinkShare * piece.GetTrackLength())
            return;
        mIsNeedGotoTargetPos = false;
        SetPosWithOutZ(GetTrackPctPos(piece, kLastBlinkShare, mRaceRowId));
        return;
    }
    const Vec2 target = GetTrackPctPos(GetTrackComponentById(mCurTrackId + 1), 0, mRaceRowId);
    // Otherwise the runner would go on heading for the entry point it had before the blink.
    mIsNeedGotoTargetPos = false;
    // The index must move together with the position, since the heading and the distance run are
    // read from the current piece.
    ++mCurTrackId;
    SetPosWithOutZ(target);
}

void BattleRaceHorseObjectData::RewindRivals() {
    ShowOn("YunLuoSkillEffect", 3, kTrailSeconds);
    // The rivals are chosen by where they are now; each then runs on for two seconds before it is
    // pulled back.
    for (const RaceManager::RunnerPtr& rival : Race().GetHorseInRangeExpectAppoint(*this, kTrickRange))
        rival->BackInTime(kRewindSeconds);
    if (const Ref<RaceScene> scene = Race().Scene(); scene && mIsPlayer) {
        scene->SetSmallScreenPos(mPos.x, mPos.y);
        scene->ShowSmallScreen(nullptr, kRewindViewSeconds + mNeedBackTimer);
    }
}

// Called on the rival, not on the caster. Notes everything that describes its place on the route,
// so that UpdateBackInTime can put it back; speed and stamina are not noted and stay as they are
// at the jump.
void BattleRaceHorseObjectData::BackInTime(float time) {
    ShowAt("YunLuoSkillMark", mPos, time);
    mBackTarPos = mPos;
    mBackCurTrackId = mCurTrackId;
    mBackIsNeedGotoTargetPos = mIsNeedGotoTargetPos;
    mBackCurTargetPos = mCurTargetPos;
    mBackCurFaceAngle = mCurFaceAngle;
    mIsNeedBack = true;
    mNeedBackTimer = time;
    mNeedBackPointTimer = mNeedBackPointInterval;
}

void BattleRaceHorseObjectData::UpdateBackInTime(float time) {
    if (!mIsNeedBack)
        return;
    if (mNeedBackPointTimer != 0)
        mNeedBackPointTimer = std::max(mNeedBackPointTimer - time, 0.0f);
    if (mNeedBackPointTimer == 0)
        RequestTrailPoint();

    mNeedBackTimer -= time;
    if (mNeedBackTimer > 0)
        return;
    // Piece, position, entry target and heading are restored as one set. A position without its
    // piece, for instance, would have the runner follow the heading of the wrong stretch.
    mCurTrackId = mBackCurTrackId;
    SetPos({mBackTarPos, 0});
    mIsNeedGotoTargetPos = mBackIsNeedGotoTargetPos;
    mCurTargetPos = mBackCurTargetPos;
    mCurFaceAngle = mBackCurFaceAngle;
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowCommonStatusBubble(HorseStatusType::ANGRY, kBubbleSeconds);
    // The trail has served its purpose after the jump, so its points go now and not at the end of
    // their own lifetime.
    for (const auto& point : mBackEffectPointList)
        point->Retire();
    mBackEffectPointList.clear();
    mNeedBackTimer = 0;
    mIsNeedBack = false;
}

void BattleRaceHorseObjectData::RequestTrailPoint() {
    const Ref<RaceScene> scene = Race().Scene();
    if (!scene)
        return;
    // Copied now, because the runner will have moved on by the time the effect is ready; the point
    // marks where it was asked for.
    const Vec2 where = mPos;
    const float heading = mCurFaceAngle;
    // The callback can outlive the runner, and this reference, unlike a bare this, can be tested
    // for that.
    const Ref<BattleRaceHorseObjectData> self = this;
    scene->PlayEffect("YunLuoSkillPoint", [=](BattleEffectObjectData& point) {
        point.SetPosWithOutZ(where);
        point.mNeedDisappearTime = kTrailSeconds;
        point.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
        point.mBattleBaseObjectUnit->SetRotation(heading);
        // A point that arrives after the jump back, or after the runner has gone, is not part of any trail.
        if (!self || !self->mIsNeedBack) {
            point.Retire();
            return;
        }
        // Kept in the list so that the jump back can retire it.
        self->mBackEffectPointList.push_back(point.shared_from_this());
        self->mNeedBackPointTimer = self->mNeedBackPointInterval;
    });
}

// Picks the runner in front now and swaps later, so the partner stays the same even if the order
// changes during the countdown.
void BattleRaceHorseObjectData::StartExchange() {
    const RaceManager::RunnerPtr target = Race().GetFrontHorseByAppoint(*this);
    // Stored even when there is nobody in front, so that no earlier partner is left behind.
    mExchangeTarget = target.get();
    if (!target)
        return;
    ShowOn("YunZhongZiBuff", 2, mExchangeNeedTimer);
    target->ShowOn("YunZhongZiDebuff", 0.5f, mExchangeNeedTimer);
    mIsWillExchange = true;
    mExchangeTimer = mExchangeNeedTimer;
    if (const Ref<RaceScene> scene = Race().Scene(); scene && mIsPlayer)
        scene->ShowSmallScreen(target, mExchangeNeedTimer + kSwapViewExtra);
}

// The flag is lowered before the partner is looked at, so a swap that falls through is dropped and
// not tried again.
void BattleRaceHorseObjectData::UpdateExchange(float time) {
    if (!mIsWillExchange)
        return;
    mExchangeTimer -= time;
    if (mExchangeTimer > 0)
        return;
    mExchangeTimer = 0;
    mIsWillExchange = false;
    // One that has finished runs on past the line, and its place there would leave this runner beyond the finish.
    const Ref<BattleRaceHorseObjectData> target = mExchangeTarget;
    if (!target || target->mIsFinishRace)
        return;
    ShowOn("YunZhongZiChange", 3, 1);
    target->ShowOn("YunZhongZiChange", 3, 1);
    RaceManager::ExchangeHorsePos(*this, *target);
}

// Strips every rival in range of its dash and turns the haul into one bonus for the caster. Two
// victims give 2 * 0.1 = 0.2 for two seconds, however large their own bonuses were.
void BattleRaceHorseObjectData::StealDashes() {
    ShowOn("WanNianQingEffect", 1, kStolenDashSeconds);
    int robbed = 0;
    const Ref<RaceScene> scene = Race().Scene();
    for (const RaceManager::RunnerPtr& rival : Race().GetHorseInRangeExpectAppoint(*this, kTrickRange)) {
        const Vec2 where = rival->mPos;
        // A rival without a dash is neither counted nor given a flying point.
        if (!rival->RemoveAllDashEffect())
            continue;
        ++robbed;
        if (scene) {
            const auto caster = shared_from_this();
            scene->PlayEffect("WanNianQingPoint", [=](BattleEffectObjectData& point) {
                point.SetPosWithOutZ(where);
                point.mNeedDisappearTime = kTrailSeconds;
                // The point starts where the rival was and flies to the caster, wherever it has
                // run to by then.
                point.SetFollowUnit(caster, kStolenDashFlight);
            });
        }
    }
    if (robbed == 0)
        return;
    AddBuffDataByValue(AttributeType::DashAdditionValue, static_cast<float>(robbed) * kStolenDash, kStolenDashSeconds);
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowSpeedEffect();
}

void BattleRaceHorseObjectData::StartTigerGrowl() {
    ShowOn("HongFeiHuEffect1", 1, kRoarDelay);
    mIsWillTigerGrowl = true;
    mTigerGrowlTimer = kRoarDelay;
}

// The rivals are looked for when the roar sounds, not when it was started: one that has left the
// range during the two seconds escapes, and one that has come into it is hit. Each loses 0.4 of
// its speed through Onhurt.
void BattleRaceHorseObjectData::UpdateTigerGrowl(float time) {
    if (!mIsWillTigerGrowl)
        return;
    mTigerGrowlTimer -= time;
    if (mTigerGrowlTimer > 0)
        return;
    ShowOn("HongFeiHuEffect2", 3, kRoarDelay);
    for (const RaceManager::RunnerPtr& rival : Race().GetHorseInRangeExpectAppoint(*this, kTrickRange))
        rival->Onhurt({.mDamage = kRoarBlow});
    mTigerGrowlTimer = 0;
    mIsWillTigerGrowl = false;
}

// A runner that already wears a look, or has no display to put it on, is left alone.
void BattleRaceHorseObjectData::Henshin(int effectType) {
    if (mIsHenshin || !mBattleHorseObjectUnit)
        return;
    if (static_cast<SkillEffectType>(effectType) == SkillEffectType::HENSHIN_CHESS)
        Run(PutOnHenshin({"ChessU", "ChessU", "ChessR", "ChessRU", "ChessRD"}));
    else
        Run(PutOnHenshin({"MasaikeU", "MasaikeD", "MasaikeR", "MasaikeRU", "MasaikeRD"}));
}

// Loads the pieces one after another and puts them on together, so a half-finished look is never
// shown. The position of a name in the list decides its slot.
Task<> BattleRaceHorseObjectData::PutOnHenshin(std::vector<std::string> pieces) {
    BattleHorseObjectUnit::PerBody<Node> made{};
    for (size_t i = 0; i < pieces.size(); ++i)
        made.at(i) = co_await CreateObject(pieces[i]);
    // Tested again after the loading, during which the display may have gone or another look may
    // have been put on.
    if (!mBattleHorseObjectUnit || mIsHenshin)
        co_return;
    // The list must be filled before StartHenshin, which is to work with the new pieces.
    mBattleHorseObjectUnit->mHenshinObjectList = made;
    ShowOn("XingChenSkillAppear", 1, 1);
    StartHenshin();
}

} // namespace paddock
