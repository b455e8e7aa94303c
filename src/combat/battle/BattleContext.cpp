#include "combat/battle/BattleContext.h"

#include <limits>

#include "combat/ai/AIComponent.h"
#include "combat/ai/BehaviorComponent.h"
#include "combat/entities/MasterEntity.h"
#include "combat/helpers/GameFunction.h"
#include "combat/skills/DamageRangeConfig.h"
#include "combat/units/UnitEntity.h"
#include "combat/views/UnitViewBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {
namespace {

float BorderDistance(Vec3 point, UnitEntity* unit) {
    return GameFunction::DistancePointToUnitBorder(point, unit);
}

} // namespace

REGISTER_CLASS(BattleContext)

BattleContext::BattleContext()
    : mAIComponentType(UnitComponentType::Of<DefaultAIComponent>()),
      mBehaviorComponentType(UnitComponentType::Of<BehaviorComponent>()) {}

void BattleContext::Wake() {
    mBattleRoot = &GetNode();
    sInstance = this;
    BattleHooks::Install(&mParts);
    MasterEntity::Create();
}

void BattleContext::OnDestroy() {
    MasterEntity::Destroy();
    BattleHooks::Leave(&mParts);
    if (sInstance == this)
        sInstance = nullptr;
}

float BattleContext::mTimeDelta() const {
    return DeltaTime() * mTimeScale;
}

void BattleContext::FrameTick() {
    if (mGameStatus != BattleStatus::Running)
        return;
    ++mFrame;
    CustomBehaviour::FrameTick();
    if (MasterEntity* root = MasterEntity::Instance())
        root->Update(mTimeDelta());
    // The fixed steps that this frame's time completes, in real time, as the engine's own fixed steps would come.
    for (mFixedStepLeft += DeltaTime(); mFixedStepLeft >= kFixedStepSeconds; mFixedStepLeft -= kFixedStepSeconds) {
        if (mGameStatus != BattleStatus::Running)
            continue;
        ++mFixedSteps;
        if (OnFixedUpdate.HasSubscribers())
            OnFixedUpdate.Invoke(mFixedDeltaTime());
    }
}

void BattleContext::ResetBattle() {
    MasterEntity::Destroy();
    mSelfTeamList.clear();
    mEnemyTeamList.clear();
    mPlayerUnit = nullptr;
    mGameStatus = BattleStatus::None;
    MasterEntity::Create();
}

void BattleContext::StartBattle() {
    if (mGameStatus != BattleStatus::None)
        return;
    mGameStatus = BattleStatus::Running;
    for (auto* list : {&mSelfTeamList, &mEnemyTeamList}) {
        for (UnitEntity* unit : std::vector(*list)) {
            if (UnitViewBase* view = UnitViewBase::Of(unit))
                view->OnGameStart();
        }
    }
}

void BattleContext::PasueBattle() {
    mGameStatus = BattleStatus::Pasue;
}

void BattleContext::ResumeBattle() {
    if (mGameStatus == BattleStatus::Pasue)
        mGameStatus = BattleStatus::Running;
}

void BattleContext::RevertBattle() {
    mGameStatus = BattleStatus::None;
}

void BattleContext::EndBattle() {
    mGameStatus = BattleStatus::GameOver;
}

void BattleContext::AddUnitEntity(UnitEntity* unit) {
    if (unit->mGroupType == GroupType::EnemyTeam)
        mEnemyTeamList.push_back(unit);
    else if (unit->mGroupType == GroupType::SelfTeam)
        mSelfTeamList.push_back(unit);
}

void BattleContext::RemoveUnitEntity(UnitEntity* unit) {
    if (unit->mGroupType == GroupType::EnemyTeam)
        std::erase(mEnemyTeamList, unit);
    else if (unit->mGroupType == GroupType::SelfTeam)
        std::erase(mSelfTeamList, unit);
    if (mPlayerUnit == unit)
        mPlayerUnit = nullptr;
    if (mGameStatus != BattleStatus::Running)
        return;
    OnUnitDead.Invoke(unit);
    if (mSelfTeamList.empty()) {
        Log::Debug("失败");
        mGameStatus = BattleStatus::GameOver;
        OnSelfClear.Invoke();
    } else if (mEnemyTeamList.empty()) {
        Log::Debug("敌人死亡");
        OnEnemyClear.Invoke();
    }
}

UnitEntity* BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) const {
    const std::vector<UnitEntity*>& list = selfGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
    return list.empty() ? nullptr : list.front();
}

UnitEntity* BattleContext::FindNearTarget(const std::vector<UnitEntity*>& list, Vec3 centerPosition,
                                          Range range) const {
    UnitEntity* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (UnitEntity* unit : list) {
        if (unit->mIsImmuneDamage())
            continue;
        const float distance = BorderDistance(centerPosition, unit);
        if (range.ContainValue(distance) && (!nearest || distance < nearestDistance)) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

const std::vector<UnitEntity*>& BattleContext::TeamOf(GroupType group, bool own) const {
    const bool self = group == GroupType::SelfTeam;
    return self == own ? mSelfTeamList : mEnemyTeamList;
}

UnitEntity* BattleContext::FindNearEnemy(UnitEntity* unit, Range range) const {
    if (range.End <= 0)
        return nullptr;
    return FindNearTarget(TeamOf(unit->mGroupType, false), unit->mPosition(), range);
}

UnitEntity* BattleContext::FindNearFriend(UnitEntity* unit, Range range) const {
    if (range.End <= 0)
        return unit;
    return FindNearTarget(TeamOf(unit->mGroupType, true), unit->mPosition(), range);
}

UnitEntity* BattleContext::FindNearUnit(UnitEntity* unit, GroupType groupType, Range range) const {
    if (groupType == GroupType::EnemyTeam)
        return FindNearEnemy(unit, range);
    if (groupType == GroupType::SelfTeam)
        return FindNearFriend(unit, range);
    std::vector<UnitEntity*> everyone = mSelfTeamList;
    everyone.insert(everyone.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
    return FindNearTarget(everyone, unit->mPosition(), range);
}

bool BattleContext::HasTargetableUnit(GroupType team) {
    const bool self = team == GroupType::SelfTeam;
    Targetable& known = self ? mSelfTargetable : mEnemyTargetable;
    if (known.frame != mFrame) {
        const std::vector<UnitEntity*>& list = self ? mSelfTeamList : mEnemyTeamList;
        known = {mFrame, std::ranges::any_of(list, [](const UnitEntity* unit) { return !unit->mIsImmuneDamage(); })};
    }
    return known.any;
}

std::vector<UnitEntity*> BattleContext::GetUnitsByCircleRange(Vec3 centerPosition, float minRange, float maxRange,
                                                              GroupType targetGroupType) const {
    std::vector<UnitEntity*> found;
    const auto take = [&](const std::vector<UnitEntity*>& list) {
        for (UnitEntity* unit : list) {
            const float distance = BorderDistance(centerPosition, unit);
            if (!unit->mIsImmuneDamage() && minRange <= distance && distance <= maxRange)
                found.push_back(unit);
        }
    };
    if (HasAny(targetGroupType, GroupType::SelfTeam))
        take(mSelfTeamList);
    if (HasAny(targetGroupType, GroupType::EnemyTeam))
        take(mEnemyTeamList);
    return found;
}

std::vector<UnitEntity*> BattleContext::GetTargetUnits(const DamageRangeConfig& config, UnitEntity* targetUnit,
                                                       Vec3 centerPoint, float rotation, GroupType affectGroupType,
                                                       GroupType attackerGroupType) const {
    const GroupType affect = GameFunction::ConverGroup(attackerGroupType, affectGroupType);
    switch (config.mDamageRangeType) {
    case DamageRangeType::Single:
        if (targetUnit && HasAny(targetUnit->mGroupType, affect))
            return {targetUnit};
        return {};
    case DamageRangeType::Circle:
        return GetUnitsByCircleRange(centerPoint, config.mMinRange, config.mMaxRange, affect);
    case DamageRangeType::Sector: {
        const float a = MathHelper::FixAngle(rotation - config.mAngel / 2);
        const float b = MathHelper::FixAngle(rotation + config.mAngel / 2);
        std::vector<UnitEntity*> inSector;
        for (UnitEntity* unit : GetUnitsByCircleRange(centerPoint, config.mMinRange, config.mMaxRange, affect)) {
            const float r = MathHelper::GetRotationByDirection(unit->mPosition() - centerPoint);
            // Edges that cross 0 degrees, or coincide, take the two arcs on either side of 0.
            const bool within = a < b ? a <= r && r <= b : (a <= r && r <= 360) || (0 <= r && r <= b);
            if (within)
                inSector.push_back(unit);
        }
        return inSector;
    }
    }
    return {};
}

} // namespace paddock::inline Velmo::Combat
