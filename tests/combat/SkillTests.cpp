/*
 * Follows a skill from its asset to a running cast: Learn attaches and activates it on a unit,
 * CreateExecution makes the cast that matches the asset's template, and the updates from Tick then
 * run it. A test template records the steps of a cast, and a hook object stands where the battle
 * would supply the runner for action lists. The tests rely on updates being one step apart, since
 * what a cast creates in one update starts in the next. They also pin down what a cast or skill
 * takes with it when it is destroyed.
 */
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/skills/SkillConfig_ActionList.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/skills/SkillExecution.h"
#include "support/CombatTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

/// A template whose cast writes down its steps and ends only when told to.
struct NotedConfig : SkillConfigBase {};
struct NotedCast : SkillExecution {
    void PlayAnimation() override { steps.push_back("animation"); }
    void SkillExecuting() override { steps.push_back("work"); }
    std::vector<std::string> steps;
};
// The initializer registers the pair before main starts the tests; the constant exists for that
// side effect and nobody reads it.
[[maybe_unused]] const bool kNoted = SkillAttribute::RegisterCast<NotedConfig, NotedCast>("测试技能", 5);

/// Stands in for the list runner: a plain execution that the hooks make and remember.
struct TestRunner : ExecutionEntity {
    // It ends at its own first update, so a cast waiting for it can finish one tick after creating
    // it.
    void Executing() override { EndExecute(); }
};
struct RunnerHooks : TestHooks {
    ExecutionEntity* CreateEventExecution(Entity& parent, ExecutionIncomingData incoming) override {
        parents.push_back(&parent);
        lists.push_back(incoming);
        return parent.CreateChild<TestRunner>();
    }
    std::vector<Entity*> parents;
    std::vector<ExecutionIncomingData> lists;
};

class SkillTest : public CombatTest {
protected:
    // The hooks are installed once mRunners is built and left in the destructor body, which runs
    // before the members are destroyed, so the battle does not hold a dangling pointer.
    SkillTest() { BattleHooks::Install(&mRunners); }
    ~SkillTest() override { BattleHooks::Leave(&mRunners); }

    static std::shared_ptr<SkillDataObject> Skill(std::shared_ptr<SkillConfigBase> config, float awake = 0,
                                                  float cold = 0) {
        auto skill = std::make_shared<SkillDataObject>();
        skill->Id = "skill";
        skill->AwakeColdTime = awake;
        skill->ColdTime = cold;
        skill->SkillTemplateConfig = std::move(config);
        return skill;
    }
    // Activation follows attachment because attaching alone does not start the skill; the tests
    // need its cooldown and child buffs in place.
    SkillAbilityEntity* Learn(UnitEntity* unit, std::shared_ptr<SkillDataObject> skill) {
        SkillAbilityEntity* ability = unit->AttachSkillAbility(std::move(skill));
        ability->ActivateAbility();
        return ability;
    }

    RunnerHooks mRunners;
};

TEST_F(SkillTest, TheCooldownStartsAtTheWakingTimeAndStopsJustBelowZero) {
    SkillAbilityEntity* skill = Learn(MakeUnit(), Skill(std::make_shared<NotedConfig>(), 2));
    EXPECT_EQ(skill->mCooldownTime, 2);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Tick(0.7f);
        seen.push_back(skill->mCooldownTime);
    }
    // Steps of 0.7 take 2 to 1.3, 0.6 and -0.1. The value is not clamped to 0, and once below it
    // the countdown stops, so the fourth reading repeats the third.
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-5f), {1.3f, 0.6f, -0.1f, -0.1f}));
}

TEST_F(SkillTest, ABareCastRestartsTheCooldownAndRunsTheTemplatesWorkAtItsNextUpdate) {
    UnitEntity* unit = MakeUnit();
    SkillAbilityEntity* skill = Learn(unit, Skill(std::make_shared<NotedConfig>(), 0, 3));
    // The cast is sound because the template is NotedConfig, which was registered above with
    // NotedCast.
    auto* cast = static_cast<NotedCast*>(skill->CreateExecution());
    EXPECT_EQ(cast->Parent(), unit);
    EXPECT_EQ(cast->mExecutor, unit);
    EXPECT_EQ(cast->mSkillAbility(), skill);
    const Flag flag = cast->BeginExecute();
    EXPECT_TRUE(cast->steps.empty());
    Tick(0.1f);
    EXPECT_THAT(cast->steps, testing::ElementsAre("animation", "work"));
    // The cast, made later, runs ahead of its skill in the walk, which then counts this tick off.
    EXPECT_NEAR(skill->mCooldownTime, 2.9f, 1e-5f);

    // This is what makes the flag true; the ending after it merely completes the flag. The second
    // ending call finds the cast already over and must change nothing.
    cast->FinishedAction();
    cast->EndExecuteWithSkillAfter();
    cast->EndExecuteWithSkillAfter();
    EXPECT_TRUE(cast->IsDisposed);
    EXPECT_TRUE(flag.Result());

    auto* unbegun = static_cast<NotedCast*>(skill->CreateExecution());
    unbegun->EndExecuteWithSkillAfter();
    EXPECT_FALSE(unbegun->IsDisposed);
    // An ending that is ignored must not leave the cast marked as being in its after phase either.
    EXPECT_FALSE(unbegun->mIsInSkillAfter);
}

TEST_F(SkillTest, AnActionListSkillRunsASingleActionItselfAndLongerListsThroughTheRunner) {
    UnitEntity* unit = MakeUnit();
    UnitEntity* target = MakeUnit("target");
    auto config = std::make_shared<SkillConfig_ActionList>();
    EXPECT_EQ(config->mEventData.mReason, ActionExcutionReason::SkillRelease);
    auto wait = std::make_shared<Action_WaitTime>();
    wait->mWaitTime = 1;
    config->mEventData.ActionList.push_back(wait);
    SkillAbilityEntity* skill = Learn(unit, Skill(config));

    SkillExecution* cast = skill->CreateExecution();
    cast->mInputTarget = target;
    cast->mInputPoint = {1, 2, 3};
    const Flag flag = cast->BeginExecute();
    Tick(0.5f);
    // A single action's execution is held directly by the cast, with no runner in between, so its
    // type can be checked here.
    auto* running = static_cast<SkillExecution_ActionList*>(cast)->mCurExecutionEntity;
    ASSERT_NE(dynamic_cast<ActionExecution_WaitTime*>(running), nullptr);
    const ExecData& context = static_cast<ActionExecutionEntity*>(running)->mExecData();
    EXPECT_EQ(context.mSkillReleaseUnit, unit);
    EXPECT_EQ(context.mSkillAttackedUnit, target);
    EXPECT_EQ(context.mInputPoint, Vec3(1, 2, 3));
    EXPECT_EQ(context.mSkillAbilityEntity, skill);
    // The cast made the wait in the first update. The wait starts in the second, counts 0.5 in the
    // third and reaches 1 in the fourth, which ends the cast too.
    Tick(0.5f, 2);
    EXPECT_FALSE(cast->IsDisposed);
    Tick(0.5f);
    EXPECT_TRUE(cast->IsDisposed);
    EXPECT_TRUE(flag.IsCompleted());

    // The asset is shared, so a cast made after this edit sees three actions and takes the route
    // through the runner.
    config->mEventData.ActionList.push_back(std::make_shared<ActionTag>());
    config->mEventData.ActionList.push_back(std::make_shared<ActionTag>());
    cast = skill->CreateExecution();
    cast->BeginExecute();
    Tick(0.1f);
    // A count of one also proves that the single-action cast before did not ask for a runner.
    ASSERT_EQ(mRunners.lists.size(), 1u);
    EXPECT_EQ(mRunners.parents.front(), unit);
    // The runner receives the address of the asset's own event data, not of a copy.
    EXPECT_EQ(mRunners.lists.front().mIncomingData.get(), &config->mEventData);
    Tick(0.1f);
    EXPECT_TRUE(cast->IsDisposed);

    // An empty list has nothing to wait for.
    config->mEventData.ActionList.clear();
    cast = skill->CreateExecution();
    cast->BeginExecute();
    Tick(0.1f);
    EXPECT_TRUE(cast->IsDisposed);
}

TEST_F(SkillTest, DestroyingACastEndsTheListItRuns) {
    auto config = std::make_shared<SkillConfig_ActionList>();
    auto wait = std::make_shared<Action_WaitTime>();
    // The wait is far longer than the one tick that follows, so nothing but the destruction can
    // have ended it.
    wait->mWaitTime = 10;
    config->mEventData.ActionList.push_back(wait);
    SkillAbilityEntity* skill = Learn(MakeUnit(), Skill(config));
    SkillExecution* cast = skill->CreateExecution();
    cast->BeginExecute();
    Tick(0.1f);
    ExecutionEntity* running = static_cast<SkillExecution_ActionList*>(cast)->mCurExecutionEntity;
    ASSERT_TRUE(running);
    Entity::Destroy(cast);
    EXPECT_TRUE(running->IsDisposed);
    EXPECT_TRUE(cast->IsDisposed);
}

TEST_F(SkillTest, EndingASkillRemovesOnlyTheBuffsItAttached) {
    UnitEntity* unit = MakeUnit();
    auto asset = Skill(std::make_shared<NotedConfig>());
    // The null entry is skipped, which is why three entries yield two buffs.
    asset->ChildBuffs = {std::make_shared<BuffDataObject>(), nullptr, std::make_shared<BuffDataObject>()};
    SkillAbilityEntity* skill = Learn(unit, asset);
    AbilityEntity* other = unit->AttachBuffAbility(std::make_shared<BuffDataObject>());
    ASSERT_EQ(skill->mChildBuffList.size(), 2u);
    for (AbilityEntity* buff : skill->mChildBuffList) {
        EXPECT_TRUE(static_cast<TestBuff*>(buff)->active);
        EXPECT_EQ(static_cast<TestBuff*>(buff)->caster, unit);
    }
    // Copied before the skill is destroyed, so that the check does not depend on what becomes of
    // its list.
    const std::vector<AbilityEntity*> attached = skill->mChildBuffList;
    Entity::Destroy(skill);
    for (AbilityEntity* buff : attached)
        EXPECT_TRUE(buff->IsDisposed);
    EXPECT_FALSE(other->IsDisposed);
    // The disposed skill stays in the unit's list, and looking it up by id still returns it;
    // callers have to check IsDisposed.
    EXPECT_EQ(unit->GetSkillAbility("skill"), skill);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
