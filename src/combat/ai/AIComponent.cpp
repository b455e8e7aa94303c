#include "combat/ai/AIComponent.h"

#include <cmath>
#include <limits>

#include "combat/Range.h"
#include "combat/ai/BehaviorComponent.h"
#include "combat/ai/Behaviors.h"
#include "combat/assets/AIConfig.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/battle/BattleContext.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/skills/SkillExecution.h"
#include "combat/units/AttackComponent.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock::inline Velmo::Combat {
namespace {

bool CanAct(const AIBehaviorConfig& choice, const UnitEntity& owner, const UnitEntity* target);

bool IsGone(const UnitEntity* unit) {
    return !Entity::IsVaild(unit) || unit->mIsDead || unit->mIsDestorying;
}

} // namespace

// Each class of condition asks for one measure of its own.
bool AIConditionBase::HoldsFor(AIComponent& /*ai*/) const {
    return false;
}

bool AICondition_TargetNull::HoldsFor(AIComponent& ai) const {
    return IsTrue(ai.mTargetUnit);
}

bool AICondition_TargetDist::HoldsFor(AIComponent& ai) const {
    return IsTrue(ai.mTargetDistance());
}

bool AICondition_EnnemyDist::HoldsFor(AIComponent& ai) const {
    return IsTrue(ai.mEnemyDistance());
}

UnitEntity* AIComponent::mOwnerUnit() const {
    return mOwner;
}

void AIComponent::Setup(std::any initData) {
    Component::Setup(std::move(initData));
    // Asked for many times a tick; a component never changes its entity.
    mOwner = dynamic_cast<UnitEntity*>(Entity);
    UnitEntity* owner = mOwner;
    const UnitAIDataConfig& settings = owner->mUnitDataObject->AIData;
    if (settings.Enable) {
        mAIData = &settings;
        owner->AddStatusCounts(settings.FrobidType, 1);
    }
    if (const BattleContext* context = BattleContext::Instance())
        mMeasuredStep = context->FixedSteps();
}

void AIComponent::ResetCaches() {
    mCurTargetDistance = kNotMeasured;
    mCurEnemyDistance = kNotMeasured;
}

void AIComponent::ForgetStaleMeasures() {
    const BattleContext* context = BattleContext::Instance();
    if (context && context->FixedSteps() != mMeasuredStep) {
        mMeasuredStep = context->FixedSteps();
        ResetCaches();
    }
}

void AIComponent::FixedUpdate(float) {
    ResetCaches();
}

void AIComponent::Update(float dt) {
    // Whether the unit is busy is read at the end of a chain, through its behaviour component to its current
    // behaviour, which is asked for first and so comes while the target is looked at.
    if (const BehaviorComponent* behaviour = mOwner->mBehaviorComponent)
        __builtin_prefetch(behaviour->mCurBehaviorExection);
    ResetCaches();
    const BattleContext* context = BattleContext::Instance();
    if (context)
        mMeasuredStep = context->FixedSteps();
    if (mTargetUnit && mTargetUnit->mIsDead)
        mTargetUnit = nullptr;
    if (!mAIEnable || !mAIData || !context || !context->mIsRunning() || !context->mIsAIEnable)
        return;
    Decide(dt);
}

float AIComponent::mTargetDistance() {
    ForgetStaleMeasures();
    if (mCurTargetDistance != kNotMeasured)
        return mCurTargetDistance;
    if (!mTargetUnit)
        return std::numeric_limits<float>::max();
    UnitEntity* owner = mOwnerUnit();
    mMeasuredTargetPosition = mTargetUnit->mPosition();
    mMeasuredOwnPosition = owner->mPosition();
    const Vec3 apart = mMeasuredTargetPosition - mMeasuredOwnPosition;
    mCurTargetDistance = std::hypot(apart.x, apart.z) - mTargetUnit->Radius() - owner->Radius();
    return mCurTargetDistance;
}

float AIComponent::mEnemyDistance() {
    ForgetStaleMeasures();
    if (mCurEnemyDistance != kNotMeasured)
        return mCurEnemyDistance;
    UnitEntity* owner = mOwnerUnit();
    const UnitEntity* enemy = BattleContext::Instance()->FindNearUnit(owner, GroupType::EnemyTeam, Range::Max);
    if (!enemy)
        return std::numeric_limits<float>::max();
    mCurEnemyDistance = glm::distance(enemy->mPosition(), owner->mPosition());
    return mCurEnemyDistance;
}

void AIComponent::KeepTarget() {
    UnitEntity* owner = mOwnerUnit();
    if (IsGone(mTargetUnit))
        mTargetUnit = nullptr;
    if (mTargetUnit && mAIData->OutOfRange > 0 && mTargetDistance() > mAIData->OutOfRange) {
        mTargetUnit = nullptr;
        ResetCaches();
    }
    BattleContext& context = *BattleContext::Instance();
    const GroupType enemies = owner->mGroupType == GroupType::SelfTeam ? GroupType::EnemyTeam : GroupType::SelfTeam;
    if (!mTargetUnit && mAIData->IsActiveAttack && mRetargetWait <= 0 && context.HasTargetableUnit(enemies)) {
        const Range watch = mAIData->WarningRange > 0 ? Range{0, mAIData->WarningRange} : Range::Max;
        mTargetUnit = context.FindNearEnemy(owner, watch);
        ResetCaches();
        if (!mTargetUnit)
            mRetargetWait = kRetargetSeconds;
    }
}

const AIBehaviorConfig* AIComponent::Choose() {
    // Most ticks one choice stands alone at the best priority: the list of those tied with it, which a unit would
    // otherwise make every tick, is made only once a second one comes.
    const AIBehaviorConfig* first = nullptr;
    std::vector<const AIBehaviorConfig*> tied;
    int bestPriority = std::numeric_limits<int>::min();
    int weights = 0;
    for (const AIBehaviorConfig& choice : mAIData->AIBehaviorConfigList) {
        // What costs nothing to rule out goes first, before any distance to an enemy is searched for.
        if (choice.Priority < bestPriority || !CanAct(choice, *mOwnerUnit(), mTargetUnit))
            continue;
        const auto holds = [&](const auto& condition) { return condition && condition->HoldsFor(*this); };
        const bool allowed =
            choice.AIConditionList.empty() || (choice.CheckAll ? std::ranges::all_of(choice.AIConditionList, holds)
                                                               : std::ranges::any_of(choice.AIConditionList, holds));
        if (!allowed)
            continue;
        if (!first || choice.Priority > bestPriority) {
            first = &choice;
            tied.clear();
            weights = 0;
            bestPriority = choice.Priority;
        } else {
            if (tied.empty())
                tied.push_back(first);
            tied.push_back(&choice);
        }
        weights += std::max(choice.RandomWeights, 1);
    }
    if (tied.empty())
        return first;
    int draw = RandomHelper::RandomRange(0, weights);
    for (const AIBehaviorConfig* choice : tied) {
        draw -= std::max(choice->RandomWeights, 1);
        if (draw < 0)
            return choice;
    }
    return tied.back();
}

void AIComponent::Decide(float dt) {
    // A unit that has died waits a while before it goes; it chooses nothing meanwhile.
    if (mOwnerUnit()->mIsDead || mOwnerUnit()->mIsDestorying)
        return;
    mRetargetWait -= dt;
    KeepTarget();
    const BehaviorComponent* behaviour = mOwnerUnit()->mBehaviorComponent;
    // A unit with nothing to carry out a choice chooses nothing.
    if (!behaviour || behaviour->mIsCurBehaviorValid() || behaviour->IsBehaviorLocked())
        return;
    if (const AIBehaviorConfig* choice = Choose())
        Act(*choice, dt);
}

namespace {

/// Whether the behaviour could do anything now: a unit may walk only towards a target, and a skill waits for its
/// cooldown.
bool CanAct(const AIBehaviorConfig& choice, const UnitEntity& owner, const UnitEntity* target) {
    switch (choice.AIBehaviorType) {
    case AIBehaviorType::Move:
        return target && owner.mIsEnableMove();
    case AIBehaviorType::NormalAttack:
        return owner.mIsEnableAttack() && owner.mNormalAttackSKill && owner.mAttackComponent->mAttackIntervalTime <= 0;
    case AIBehaviorType::AutoReleaseSkill:
    case AIBehaviorType::ReleaseSkill: {
        const SkillAbilityEntity* skill = choice.SkillData ? owner.GetSkillAbility(choice.SkillData->Id) : nullptr;
        return owner.mIsEnableReleaseSkill() && skill && skill->mCooldownTime <= 0;
    }
    case AIBehaviorType::Custom:
        return choice.BehaviorBase != nullptr;
    case AIBehaviorType::None:
        return false;
    }
    return false;
}

/// Begins a cast at the target and makes it the unit's current behaviour, so that nothing else starts meanwhile.
void Cast(UnitEntity& owner, SkillAbilityEntity* skill, UnitEntity* target) {
    if (!skill || skill->mCooldownTime > 0)
        return;
    SkillExecution* cast = skill->CreateExecution();
    cast->mInputTarget = target;
    cast->mInputPoint = target ? target->mPosition() : owner.mPosition();
    owner.mBehaviorComponent->mCurBehaviorExection = cast;
    cast->BeginExecute();
}

} // namespace

void AIComponent::Act(const AIBehaviorConfig& choice, float dt) {
    UnitEntity& owner = *mOwnerUnit();
    switch (choice.AIBehaviorType) {
    case AIBehaviorType::Move:
        if (mTargetUnit && owner.mIsEnableMove() && mTargetDistance() > 0) {
            // Measured this tick, and nothing has moved since.
            Vec3 towards = mMeasuredTargetPosition - mMeasuredOwnPosition;
            towards.y = 0;
            const float length = glm::length(towards);
            const float step =
                std::min(mTargetDistance(), owner.mAttributeComponent->GetByKey(AttributeType::MoveSpeed) * dt);
            // From where the unit was measured to stand, rather than asking its view again; straight to the unit,
            // as its motion component would, without a read of that component.
            if (length > 1e-5f)
                owner.SetPosition(mMeasuredOwnPosition + towards / length * step);
        }
        return;
    case AIBehaviorType::NormalAttack:
        if (owner.mIsEnableAttack() && owner.mAttackComponent->mAttackIntervalTime <= 0 && owner.mNormalAttackSKill) {
            owner.mAttackComponent->ResetCoolTime();
            Cast(owner, owner.mNormalAttackSKill, mTargetUnit);
        }
        return;
    case AIBehaviorType::AutoReleaseSkill:
    case AIBehaviorType::ReleaseSkill:
        if (owner.mIsEnableReleaseSkill() && choice.SkillData)
            Cast(owner, owner.GetSkillAbility(choice.SkillData->Id), mTargetUnit);
        return;
    case AIBehaviorType::Custom:
        if (choice.BehaviorBase) {
            ExecData context;
            context.mBehaviorExcutorUnit = &owner;
            context.mBehaviorInputUnit = mTargetUnit;
            ExecutionEntity* execution = choice.BehaviorBase->CreateExecution(context);
            owner.mBehaviorComponent->mCurBehaviorExection = execution;
            execution->BeginExecute();
        }
        return;
    case AIBehaviorType::None:
        return;
    }
}

} // namespace paddock::inline Velmo::Combat
