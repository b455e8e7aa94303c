#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/units/RaceRunner.h"
#include "model/horses/HorseInfo.h"
#include "scenes/race/Track.h"

namespace paddock {

enum class RaceHorseUnitState { IDLE = 1, RUN, FINISH };

/// The logic half of one runner. It walks to the gate, runs its own lane from piece to piece at the speed that its
/// stats and stamina allow, offers its talents their moments, and spurts when it is cheered. It needs neither a view
/// nor a scene, as long as it starts at the gate and something reports the triggers that it touches.
class BattleRaceHorseObjectData final : public BattleHorseObjectData, public RaceRunner {
public:
    /// Every track starts down and to the right.
    static constexpr float kStartHeading = 315;

    void Init() override;
    /// Call once the lane and `mMustWin` are set, and the manager has its track.
    void InitByRaceHorseInfo(RaceHorsePtr rInfo);
    void UpdateAI(float time) override;
    float GetWalkSpeed() override { return 1; }
    float GetRunSpeed() override { return speed; }

    // Speed, in units a second before the race's distance multiple

    void RefreshMaxLineSpeed();
    void RefreshMaxCurveSpeed();
    void RefreshCurAcceleration();
    float GetNoDashBaseSpeed();
    float GetCurTargetSpeed();
    float GetCurAcceleration();
    /// Negative.
    float GetCurDeceleration();
    float GetCurMoveSpeed() const { return Ability(AttributeType::CurSpeed); }
    void SetCurMoveSpeed(float value) { SetAbility(AttributeType::CurSpeed, value); }
    void ChangeCurMoveSpeed(float change) { ChangeAbility(AttributeType::CurSpeed, change); }
    void UpdateMoveSpeed(float time);
    float GetCurWorldMoveSpeed() const;
    /// Half at the top speed of a straight.
    float GetCurSpeedPercentage() override;
    std::string GetCurSpeedPaintString() const;

    // Stamina

    void RefreshCurConsumePowerValue();
    float GetCurPower() const { return Ability(AttributeType::CurPower); }
    float GetMaxPower() const { return Ability(AttributeType::MaxPower); }
    float GetCurConsumePowerValue() const { return Ability(AttributeType::CurConsumePowerValue); }
    float GetCurPowerPercentage() const { return Share(GetCurPower(), GetMaxPower()); }
    void ChangeCurPower(float change);
    void RecoverCurPowerByPercent(float share) override { ChangeCurPower(GetMaxPower() * share); }
    void ConsumePowerByDis(float distance);
    void UpdatePower(float distance);

    // The dash bonus, which cheers and talents add to

    void ChangeCurSpeedByDash(float change) override;
    bool IsHaveDashEffect() const;
    /// Ends every buff and the running cheer. False, with nothing done, when there is no dash to take.
    bool RemoveAllDashEffect();

    // Along the track

    void ArriveBeginPos();
    void StartRaceRun();
    void StartOfRace();
    void OnColliderTrackPoint(int trackId) override;
    void GotoNextTrack();
    void FinishRace();
    bool IsLastTrack() const;
    TrackComponent& GetCurTrackComponent() const { return GetTrackComponentById(mCurTrackId); }
    static TrackComponent& GetTrackComponentById(int id);
    /// From 0 to 1. It never falls.
    float GetCurRaceProgress();
    float CurRaceProgress() const override { return mCurRaceProgress; }
    static Vec2 GetTrackPctPos(TrackComponent& piece, float share, int row) { return piece.PointAt(share, row); }
    /// The distance is counted in pieces, from the start of the present one.
    Vec2 GetTrackPosByDis(float distance, int row) const override;
    int RaceRowId() const override { return mRaceRowId; }
    /// How much faster than usual its legs move.
    float GetAnimSpeedByMovePseed() const;
    /// How loud its hooves are where the player's horse runs.
    float HoofVolume() const;

    // Talents and places

    /// Fires the talents that act before the start, with no label or sound.
    void DealRaceStartSkill();
    void UpdateAlwaysSkill();
    void UpdateRank(int rank);
    int CurRank() const override { return mCurRank; }

    // The unique skill of its kind, and its tricks

    /// Takes the skill of the horse's kind, if it has one.
    void InitUniqueSkill();
    bool IsHaveUniqueSkill() const { return mUniqueSkillData != nullptr; }
    /// Fires it, when it is ready.
    void UseUniqueSkill();
    /// A computer's runner fires its skill once it is ready and would do something.
    void UpdateThinkUseUniqueSkill();
    /// Ready, and not a swap from the lead nor a theft with nothing near to steal.
    bool IsWorthUsingUniqueSkill() const;
    void UpdateBackInTime(float time);
    void UpdateExchange(float time);
    void UpdateBlink(float time);
    void UpdateTigerGrowl(float time);
    /// In so many seconds this runner jumps back to where it is now.
    void BackInTime(float time);
    /// Loses the hit's damage as a share of its present speed, and accelerates back.
    void Onhurt(const BattleHurtData& hit) override;
    /// A fresh copy of a battle template beside the view's bodies, or null without a view.
    Task<Ref<Node>> CreateObject(std::string name);

    // Cheers

    /// Does nothing during a cheer, or when none is left.
    void StartCheer();
    void EndCheer();
    void UpdateCheer(float time);
    void UpdateTriggerCheer();
    bool IsCheering() const { return Ability(AttributeType::CurCheerTimer) != 0; }
    bool IsHaveCheerNum() const { return Ability(AttributeType::CurCheerNum) > 0; }
    /// Such as "2/3".
    std::string GetCheerNumString() const;
    int GetCurCheerIntegerTimer() const { return CeilToInt(Ability(AttributeType::CurCheerTimer)); }
    float GetCurCheerTimerPercentage() const;

    float Ability(AttributeType key) const { return mAttributeComponent.GetAbilityByType(key); }

    RaceHorsePtr mRaceHorseInfo;
    std::string mName = "name";
    RaceHorseUnitState mRaceHorseUnitState = RaceHorseUnitState::IDLE;
    /// The lane, from 1.
    int mRaceRowId = 3;
    /// The meeting's favourite, whose stats are raised.
    bool mMustWin = false;
    float speed = 3;
    /// False for good once stamina has run out.
    bool mIsUsePower = true;

    Vec3 mBeginTargetPos{};
    bool mIsArriveBeginTargetPos = false;

    int mCurTrackId = 0;
    /// It has touched the piece's trigger and is making for its lane's entry point.
    bool mIsNeedGotoTargetPos = false;
    Vec2 mCurTargetPos{};
    float mCurRaceProgress = -1;
    bool mIsFinishRace = false;

    /// -1 until the first racing frame.
    int mCurRank = -1;
    /// The tenths of the race at which a computer's runner cheers itself on.
    std::vector<int> mZhuWeiPoint;
    /// Outside the list of talents, so that no trigger fires it.
    std::shared_ptr<BattleSkillData> mUniqueSkillData;

    bool mIsWillBlink = false;
    float mBlinkTimer = 0;
    float mBlinkNeedTimer = 1;

    /// Where a rewind takes it back to.
    Vec2 mBackTarPos{};
    int mBackCurTrackId = 0;
    bool mBackIsNeedGotoTargetPos = false;
    Vec2 mBackCurTargetPos{};
    float mBackCurFaceAngle = 0;
    bool mIsNeedBack = false;
    float mNeedBackTimer = 0;
    float mNeedBackPointTimer = 0;
    float mNeedBackPointInterval = 0.3f;
    /// The trail that it leaves until it jumps back.
    std::vector<std::shared_ptr<BattleBaseObjectData>> mBackEffectPointList;

    Ref<BattleRaceHorseObjectData> mExchangeTarget;
    float mExchangeTimer = 0;
    float mExchangeNeedTimer = 1;
    bool mIsWillExchange = false;

    bool mIsWillTigerGrowl = false;
    float mTigerGrowlTimer = 0;

private:
    static constexpr int kTenths = 10;

    enum class BeginState { NotBegun = 1, Walking, Arrived };

    /// The configuration's part in the speed model, read once a race.
    struct Coefficients {
        float overall, speed, dexterous, accelerate, consume, punishment, reduction;
    };

    void SetAbility(AttributeType key, float value) { mAttributeComponent.SetAbilityByType(key, value); }
    void ChangeAbility(AttributeType key, float change) { mAttributeComponent.ChangeAbilityByType(key, change); }
    void InitSpeedModel();
    void InitTalents();
    void DrawCheerPoints();
    void ChangeDash(float change);

    void BeginWalkIn();
    void UpdateRaceRun(float time);
    void UpdateRaceFinish(float time) { Advance(GetCurWorldMoveSpeed() * time); }
    void RunToEntry(float step);
    void Advance(float distance);
    void RaisePieceEvents(const TrackComponent& piece);
    void UpdateFoot(float& timer, float side, float time, float pace);
    void UpdateHorseRunSound(float time);

    void RunTrick(int effectType);
    void StartBlink();
    void Blink();
    void RewindRivals();
    void StartExchange();
    void StealDashes();
    void StartTigerGrowl();
    void Henshin(int effectType);
    Task<> PutOnHenshin(std::vector<std::string> pieces);
    void RequestTrailPoint();
    /// Effects of the tricks, on the runner as it moves or where something stands. None without a scene.
    void ShowOn(const std::string& name, float scale, float lifetime) const;
    void ShowAt(const std::string& name, Vec2 position, float lifetime, float heading = 0) const;

    Coefficients mCoefficients{};
    BeginState mBeginState = BeginState::NotBegun;
    TrackType mCurPlaceTrackType = TrackType::None;
    TrackTrunType mCurTrackTrunType = TrackTrunType::None;
    std::array<bool, kTenths> mZhuWeiTrigger{};
    /// Seconds to the next print on the right, and on the left.
    float mFootTimer = 1;
    float mFootTimer2 = 1.1f;
    float mHorseRunSoundTimer = 0;
    bool mIsNeedPlayRunSound = false;
};

} // namespace paddock
