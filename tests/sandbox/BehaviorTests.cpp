/*
 * Checks how a unit's AI component and behaviour component share the work: the AI lays statuses,
 * measures distances and picks a behaviour, and the behaviour component holds the one that runs,
 * its locks and its end. The fixture makes each unit from an asset of its own, so settings given
 * to one do not reach another. Tests that depend on passing time or on the AI choosing start the
 * battle themselves. Delays serve as actions whose length is known, which makes it plain whether a
 * behaviour should still be running.
 */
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
#include "combat/views/UnitViewBase.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

// Makes an action that does nothing but wait, marked as run on account of a behaviour.
std::shared_ptr<ActionBase> Delay(float seconds) {
    auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::Behavior);
    delay->DelayTime = seconds;
    return delay;
}

/// Units with and without an AI, in a battle that has not started.
class BehaviorTest : public EngineTest {
protected:
    // The AI settings are written into the asset before the unit is added, and the engine is
    // stepped once before the entity is taken from the view. `forbid` is set even when `ai` is
    // false, so a test can show that a disabled AI ignores it.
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
    // Only the two statuses named are laid. Attacking was not among them and stays allowed.
    EXPECT_TRUE(held.mIsEnableAttack());
    UnitEntity& free = Add(GroupType::SelfTeam, {}, false, StatusType::MoveForbid);
    EXPECT_TRUE(free.mIsEnableMove());
    // The component exists even with the AI disabled, and it is its data that is null, so the data
    // is what has to be checked before use.
    EXPECT_EQ(free.mAIComponent->mAIData, nullptr);
}

TEST_F(BehaviorTest, DistancesAreMeasuredBetweenBordersToTheTargetAndCentresToTheEnemy) {
    UnitEntity& self = Add(GroupType::SelfTeam, {0, 0, 0});
    AIComponent& ai = *self.mAIComponent;
    // With no enemy the distance is the largest float, so a test for "near enough" fails without a
    // special case.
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
    // These first readings take the measures that must then hold. The enemy moves only afterwards,
    // so the repeated values below can come only from what was kept.
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 1.5f);
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), -0.5f);
    enemy.SetPosition({3, 0, 0});
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), 1.5f);
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), -0.5f);
    // Time for two fixed steps, so that at least one falls within it. The centres are then 3
    // apart, and the borders 3 - 2 = 1.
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
    // The wolf stands 5 away along x, so a growing x means that the knight is walking towards it.
    EXPECT_GT(knight.mPosition().x, 0);
    // Walking leaves no behaviour current.
    EXPECT_FALSE(knight.mBehaviorComponent->mIsCurBehaviorValid());
    // Turning the AI off for the whole battle must also halt a walk already begun, hence the
    // comparison of positions without any tolerance.
    mBattle.Context().mIsAIEnable = false;
    const Vec3 stopped = knight.mPosition();
    mEngine.Play(0.5f);
    EXPECT_EQ(knight.mPosition(), stopped);
}

TEST_F(BehaviorTest, TheBestPriorityWinsAloneAndItsWeightsDrawAmongEquals) {
    struct Case {
        std::vector<std::pair<int, int>> choices; // priority and weight of each behaviour
        std::vector<int> least;                   // how often each is chosen, at least, in 400 choices
        std::vector<int> most;
    };
    // Weights count only among the best priority: 50 at priority 10 never beats 1 at priority 20.
    // Weights 1 and 3 share 400 choices as 100 and 300, and 1, 1 and 2 as 100, 100 and 200. The
    // bounds lie 50 to either side, at least five standard deviations, so a fair draw hardly ever
    // fails.
    const std::vector<Case> cases{
        {{{10, 50}, {20, 1}}, {0, 400}, {0, 400}},
        {{{20, 1}}, {400}, {400}},
        {{{10, 1}, {10, 3}}, {50, 250}, {150, 350}},
        {{{5, 100}, {10, 1}, {10, 1}, {10, 2}}, {0, 50, 50, 150}, {0, 150, 150, 250}},
    };
    // One unit for each case, side by side in one battle, each choosing afresh every frame.
    struct Chooser {
        UnitViewBase* view;
        // Filled in once the engine has been stepped after all the units were added.
        UnitEntity* unit = nullptr;
        // Kept in the order of the case's choices, so one index serves here, in `chosen` and in
        // the bounds.
        std::vector<std::shared_ptr<const BehaviorBase>> behaviours;
        std::vector<int> chosen;
    };
    std::vector<Chooser> choosers;
    for (const Case& test : cases) {
        auto asset = std::make_shared<UnitDataObject>();
        asset->AIData.Enable = true;
        // This reference is good only until the next `emplace_back`, which may move the elements,
        // so it is not kept beyond its turn of the loop.
        Chooser& chooser = choosers.emplace_back();
        for (const auto& [priority, weight] : test.choices) {
            // Each choice gets an object of its own, because the winner is later recognised by its
            // address.
            auto behaviour = std::make_shared<BehaviorNormal>();
            // Five seconds, so that the chosen behaviour is still current when it is looked at
            // after the step.
            behaviour->mEventData.ActionList = {Delay(5)};
            chooser.behaviours.push_back(behaviour);
            AIBehaviorConfig& choice = asset->AIData.AIBehaviorConfigList.emplace_back();
            choice.Priority = priority;
            choice.RandomWeights = weight;
            choice.AIBehaviorType = AIBehaviorType::Custom;
            choice.BehaviorBase = behaviour;
        }
        chooser.chosen.resize(test.choices.size());
        chooser.view = &mBattle.AddUnit(asset, GroupType::SelfTeam, {});
    }
    mEngine.Step();
    for (Chooser& chooser : choosers)
        chooser.unit = chooser.view->mUnitEntity;
    mBattle.Context().StartBattle();
    for (int i = 0; i < 400; ++i) {
        mEngine.Step();
        for (Chooser& chooser : choosers) {
            // The cast gives null both when nothing is running and when something of another kind
            // is, and either ends the test at the check below.
            const auto* running =
                dynamic_cast<const BehaviorExecutionEntity*>(chooser.unit->mBehaviorComponent->mCurBehaviorExection);
            ASSERT_NE(running, nullptr);
            const auto which = std::ranges::find(chooser.behaviours, running->mBehaviorBase());
            ASSERT_NE(which, chooser.behaviours.end());
            ++chooser.chosen[static_cast<size_t>(which - chooser.behaviours.begin())];
            // Without this the first choice would hold for its five seconds. Stopping it frees the
            // unit to choose again in the next step, which makes one choice a frame and 400 in
            // all.
            chooser.unit->mBehaviorComponent->StopBehavior();
        }
    }
    for (size_t c = 0; c < cases.size(); ++c) {
        for (size_t i = 0; i < cases[c].choices.size(); ++i) {
            EXPECT_GE(choosers[c].chosen[i], cases[c].least[i]) << "behaviour " << i << " of case " << c;
            EXPECT_LE(choosers[c].chosen[i], cases[c].most[i]) << "behaviour " << i << " of case " << c;
        }
    }
}

TEST_F(BehaviorTest, LocksCountAndAreNotHeldAtZero) {
    BehaviorComponent& behaviour = *Add(GroupType::SelfTeam, {}).mBehaviorComponent;
    behaviour.RemoveBehaviorLock();
    // The count may fall below zero, so a removal without a lock uses up a later one: the next
    // lock only brings it from -1 to 0, which is not locked, and the one after that to 1, which
    // is.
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
    // The execution is made and set as the current one by hand, so the AI's choosing plays no
    // part.
    ExecutionEntity* execution = behaviour.CreateExecution(context);
    unit.mBehaviorComponent->mCurBehaviorExection = execution;
    // The flag is kept so that the end can be asked about without touching the execution
    // afterwards.
    const Flag ended = execution->BeginExecute();
    // Run one after the other the delays take a second: at 0.5 the behaviour is still valid, at
    // 1.1 it has ended and the component no longer counts it as current.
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
    // The cast gives access to `mCurExecutionEntity`, the list on which the behaviour is waiting.
    auto* execution = static_cast<BehaviorNormalExecution*>(behaviour.CreateExecution(context));
    unit.mBehaviorComponent->mCurBehaviorExection = execution;
    execution->BeginExecute();
    mEngine.Play(0.1f);
    // Fetched before the stop, while the behaviour still waits: only 0.1 of the 10 seconds have
    // passed. Both pointers are read after the stop, so disposing has to mark the entities without
    // freeing them at once.
    ExecutionEntity* list = execution->mCurExecutionEntity;
    ASSERT_NE(list, nullptr);
    unit.mBehaviorComponent->StopBehavior();
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_TRUE(list->IsDisposed);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
