#include <gmock/gmock.h>

#include <limits>

#include "combat/actions/ActionBase.h"
#include "combat/actions/EventData.h"
#include "combat/ai/AIComponent.h"
#include "combat/ai/BehaviorComponent.h"
#include "combat/ai/Behaviors.h"
#include "combat/assets/AIConfig.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/battle/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

std::shared_ptr<ActionBase> Delay(float seconds) {
    auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::Behavior);
    delay->DelayTime = seconds;
    return delay;
}

/// Units with and without an AI, in a battle that has not started.
class BehaviorTest : public EngineTest {
protected:
    UnitEntity& Add(GroupType group, Vec3 at, bool ai = true, StatusType forbid = StatusType::None) {
        auto asset = std::make_shared<UnitDataObject>();
        asset->AIData.Enable = ai;
        asset->AIData.FrobidType = forbid;
        auto& view = mBattle.AddUnit(asset, group, at);
        mEngine.Step();
        return *view.mUnitEntity;
    }

    SandboxBattle mBattle;
};

TEST_F(BehaviorTest, TheAILaysItsForbiddenStatusesForGoodAndADisabledOneNone) {
    UnitEntity& held = Add(GroupType::SelfTeam, {}, true, StatusType::MoveForbid | StatusType::SkillForbid);
    EXPECT_FALSE(held.mIsEnableMove());
    EXPECT_FALSE(held.mIsEnableReleaseSkill());
    EXPECT_TRUE(held.mIsEnableAttack());
    UnitEntity& free = Add(GroupType::SelfTeam, {}, false, StatusType::MoveForbid);
    EXPECT_TRUE(free.mIsEnableMove());
    EXPECT_EQ(free.mAIComponent->mAIData, nullptr);
}

TEST_F(BehaviorTest, DistancesAreMeasuredBetweenBordersToTheTargetAndCentresToTheEnemy) {
    UnitEntity& self = Add(GroupType::SelfTeam, {0, 0, 0});
    AIComponent& ai = *self.mAIComponent;
    EXPECT_EQ(ai.mEnemyDistance(), std::numeric_limits<float>::max());
    UnitEntity& enemy = Add(GroupType::EnemyTeam, {1.5f, 0, 0});
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 1.5f);
    ai.mTargetUnit = &enemy;
    // Both views have radius 1.
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), -0.5f);
}

TEST_F(BehaviorTest, AMeasureHoldsUntilTheNextFixedStepOfTheRunningBattle) {
    UnitEntity& self = Add(GroupType::SelfTeam, {0, 0, 0});
    UnitEntity& enemy = Add(GroupType::EnemyTeam, {1.5f, 0, 0});
    AIComponent& ai = *self.mAIComponent;
    mBattle.Context().StartBattle();
    // Out of the root's walk, so that only the fixed steps can make it measure again.
    ai.SetEnable(false);
    ai.mTargetUnit = &enemy;
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 1.5f);
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), -0.5f);
    enemy.SetPosition({3, 0, 0});
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 1.5f);
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), -0.5f);
    mEngine.Play(2 * BattleContext::kFixedStepSeconds);
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 3);
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), 1);
}

TEST_F(BehaviorTest, TheAIChoosesTheHighestPriorityWhoseConditionsHold) {
    // The knight strikes when near enough, else walks; its rally waits for its cooldown.
    UnitViewBase& view = mBattle.AddUnit("Knight", {0, 0, 0});
    mBattle.AddUnit("Wolf", {5, 0, 0});
    mEngine.Step();
    UnitEntity& knight = *view.mUnitEntity;
    mBattle.Context().StartBattle();
    mEngine.Step();
    AIComponent& ai = *knight.mAIComponent;
    ASSERT_NE(ai.mTargetUnit, nullptr);
    EXPECT_GT(knight.mPosition().x, 0);
    EXPECT_FALSE(knight.mBehaviorComponent->mIsCurBehaviorValid());
    mBattle.Context().mIsAIEnable = false;
    const Vec3 stopped = knight.mPosition();
    mEngine.Play(0.5f);
    EXPECT_EQ(knight.mPosition(), stopped);
}

TEST_F(BehaviorTest, LocksCountAndAreNotHeldAtZero) {
    BehaviorComponent& behaviour = *Add(GroupType::SelfTeam, {}).mBehaviorComponent;
    behaviour.RemoveBehaviorLock();
    EXPECT_EQ(behaviour.mBehaviorLockCount, -1);
    behaviour.AddBehaviorLock(false);
    EXPECT_FALSE(behaviour.IsBehaviorLocked());
    behaviour.AddBehaviorLock(false);
    EXPECT_TRUE(behaviour.IsBehaviorLocked());
}

TEST_F(BehaviorTest, ABehaviourOfSeveralActionsRunsThemAsOneListAndEndsWithIt) {
    UnitEntity& unit = Add(GroupType::SelfTeam, {});
    mBattle.Context().StartBattle();
    BehaviorNormal behaviour;
    behaviour.mEventData.ActionList = {Delay(0.5f), Delay(0.5f)};
    ExecData context;
    context.mBehaviorExcutorUnit = &unit;
    ExecutionEntity* execution = behaviour.CreateExecution(context);
    unit.mBehaviorComponent->mCurBehaviorExection = execution;
    const Flag ended = execution->BeginExecute();
    mEngine.Play(0.5f);
    EXPECT_TRUE(unit.mBehaviorComponent->mIsCurBehaviorValid());
    mEngine.Play(0.6f);
    EXPECT_TRUE(ended.IsCompleted());
    EXPECT_FALSE(unit.mBehaviorComponent->mIsCurBehaviorValid());
}

TEST_F(BehaviorTest, StoppingABehaviourEndsTheListItWaitsFor) {
    UnitEntity& unit = Add(GroupType::SelfTeam, {});
    mBattle.Context().StartBattle();
    BehaviorNormal behaviour;
    behaviour.mEventData.ActionList = {Delay(5), Delay(5)};
    ExecData context;
    context.mBehaviorExcutorUnit = &unit;
    auto* execution = static_cast<BehaviorNormalExecution*>(behaviour.CreateExecution(context));
    unit.mBehaviorComponent->mCurBehaviorExection = execution;
    execution->BeginExecute();
    mEngine.Play(0.1f);
    ExecutionEntity* list = execution->mCurExecutionEntity;
    ASSERT_NE(list, nullptr);
    unit.mBehaviorComponent->StopBehavior();
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_TRUE(list->IsDisposed);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
