/*
 * Drives executions, routines and the finders of ExecData through the CombatTest fixture, where
 * Tick advances the entities by hand. BeginExecute hands out a flag and leaves the work to the
 * next update, and EndExecute disposes the execution and completes that flag, which resumes
 * whoever awaits it. Several tests use that resumption to destroy entities at awkward moments. The
 * later ones fill an ExecData by hand and check which unit, number, point or direction it yields.
 */
#include "combat/actions/ActionBase.h"
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/executions/ExecutionEntity.h"
#include "support/CombatTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

struct Counted : ExecutionEntity {
    // It does not end itself, so a test can see that later updates do not run it again and can
    // choose when to end it.
    void Executing() override { ++runs; }
    int runs = 0;
};

/// Awaits an execution's flag and writes down what it got.
struct Waiter : Entity {
    Async Await(Flag flag) {
        const bool result = co_await flag;
        results.push_back(result);
    }
    std::vector<bool> results;
};

using ExecutionTest = CombatTest;

TEST_F(ExecutionTest, AnExecutionRunsAtItsNextUpdateAndItsFlagIsFalseUnlessCompletedFirst) {
    auto* waiter = Entity::Create<Waiter>();

    auto* early = Entity::Create<Counted>();
    waiter->StartRoutine(waiter->Await(early->BeginExecute()));
    // Ending between the beginning and the first update skips Executing altogether, yet the
    // awaiting routine is still released, with false.
    early->EndExecute();
    Tick(0.1f);
    EXPECT_EQ(early->runs, 0);
    EXPECT_TRUE(early->IsDisposed);

    auto* running = Entity::Create<Counted>();
    waiter->StartRoutine(waiter->Await(running->BeginExecute()));
    // The ended mark is still up after BeginExecute and drops when the first update runs the work,
    // so it does not tell a begun execution from a finished one.
    EXPECT_TRUE(running->mIsEnded);
    Tick(0.1f);
    EXPECT_EQ(running->runs, 1);
    EXPECT_FALSE(running->mIsEnded);
    Tick(0.1f);
    EXPECT_EQ(running->runs, 1);
    running->EndExecute();
    // Both results are false because neither execution called FinishedAction before it ended;
    // ending alone completes the flag without reporting success.
    EXPECT_THAT(waiter->results, testing::ElementsAre(false, false));

    // Never begun: ending it is ignored.
    auto* idle = Entity::Create<Counted>();
    idle->EndExecute();
    EXPECT_FALSE(idle->IsDisposed);
}

TEST_F(ExecutionTest, PlainActionsEndAtTheirFirstUpdateAndAWaitCountsUpdateTime) {
    ActionTag tag;
    auto* plain = tag.CreateExecution({});
    const Flag flag = plain->BeginExecute();
    Tick(0.01f);
    EXPECT_TRUE(plain->IsDisposed);
    EXPECT_TRUE(flag.IsCompleted());
    EXPECT_FALSE(flag.Result());

    auto wait = std::make_shared<Action_WaitTime>();
    wait->mWaitTime = 1;
    auto* waiting = wait->CreateExecution({});
    const Flag waited = waiting->BeginExecute();
    // Of these four updates three count, giving 0.75 of the 1 second; the fifth, below, brings it
    // to 1 and ends the wait.
    Tick(0.25f, 4); // the first update only starts it
    EXPECT_FALSE(waited.IsCompleted());
    Tick(0.25f);
    EXPECT_TRUE(waiting->IsDisposed);
    EXPECT_TRUE(waited.IsCompleted());
}

TEST_F(ExecutionTest, AWaiterThatEndsTheExecutionWhileItIsBeingDestroyedDoesNotDestroyItTwice) {
    auto* parent = Entity::Create<Waiter>();
    auto* execution = parent->CreateChild<Counted>();
    struct EndsIt : Entity {
        Async Await(Flag flag, ExecutionEntity* execution) {
            co_await flag;
            execution->EndExecute();
        }
    };
    // The waiter must not be a child of parent, or its routine would go down with the parent
    // instead of resuming during the destruction.
    auto* other = Entity::Create<EndsIt>();
    other->StartRoutine(other->Await(execution->BeginExecute(), execution));
    Tick(0.1f);
    // Destroying the parent takes the child execution along and completes its flag. That resumes
    // the waiter, which calls EndExecute on an execution already on its way out; the call has to
    // do nothing, and the empty error log shows that it did.
    Entity::Destroy(parent);
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_TRUE(mLog.TakeErrors().empty());
}

TEST_F(ExecutionTest, ARoutineGoesWithItsEntityWhereverItWaits) {
    struct Sleeper : Entity {
        // The counter belongs to the test and not to the entity, so it can still be read after the
        // entity is gone.
        Async Sleep(int* woke) {
            co_await WaitAsync(int64_t{1});
            ++*woke;
        }
    };
    int woke = 0;
    auto* sleeper = Entity::Create<Sleeper>();
    const Flag finished = sleeper->StartRoutine(sleeper->Sleep(&woke));
    auto* goner = Entity::Create<Sleeper>();
    goner->StartRoutine(goner->Sleep(&woke));
    // This routine is still waiting when its entity goes. If it outlived the entity, woke would
    // reach 2.
    Entity::Destroy(goner);
    Tick(0.5f, 3);
    EXPECT_EQ(woke, 1);
    // The flag of StartRoutine turns true once the routine has run to its end.
    EXPECT_TRUE(finished.Result());
}

TEST_F(ExecutionTest, AWaiterThatFreesAnotherWaiterOfTheSameFlagKeepsItFromResuming) {
    struct Both : Entity {
        Async First(Flag flag, Entity* other) {
            co_await flag;
            Destroy(other);
        }
        Async Second(Flag flag, int* resumed) {
            co_await flag;
            ++*resumed;
        }
    };
    FlagSource source;
    int resumed = 0;
    auto* first = Entity::Create<Both>();
    auto* second = Entity::Create<Both>();
    // The order matters: first is resumed ahead of second and destroys it while the same flag is
    // still working through its waiters. Second's routine is then gone and must be skipped, not
    // resumed from a stale handle.
    first->StartRoutine(first->First(source.GetFlag(), second));
    second->StartRoutine(second->Second(source.GetFlag(), &resumed));
    source.TrySetResult(true);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(second->IsDisposed);
}

TEST_F(ExecutionTest, FindersPickUnitsByTheirReason) {
    UnitEntity* a = MakeUnit("a");
    UnitEntity* b = MakeUnit("b");
    // The skill pair is the reverse of the behavior and buff pairs, so a finder that read the
    // fields of the wrong reason would return the wrong unit. SkillRelease with choice 0, for
    // example, gives b where the other two give a.
    ExecData context{.mBehaviorExcutorUnit = a,
                     .mBehaviorInputUnit = b,
                     .mSkillReleaseUnit = b,
                     .mSkillAttackedUnit = a,
                     .mBuffBindUnit = a,
                     .mBuffTriggerUnit = b};
    struct Case {
        ActionExcutionReason reason;
        int choice;
        UnitEntity* expected;
    };
    const Case cases[] = {
        {ActionExcutionReason::Behavior, 0, a},     {ActionExcutionReason::Behavior, 1, b},
        {ActionExcutionReason::SkillRelease, 0, b}, {ActionExcutionReason::SkillRelease, 1, a},
        {ActionExcutionReason::Buff, 0, a},         {ActionExcutionReason::Buff, 1, b},
        {ActionExcutionReason::None, 0, nullptr},
    };
    for (const Case& c : cases) {
        UnitFinder finder(c.reason);
        // The same choice goes into all three selectors, which leaves the reason alone to decide
        // which one counts.
        finder.mBehaviorSelectUnitType = static_cast<BehaviorSelectUnitType>(c.choice);
        finder.mSkillReleaseSelectUnitType = static_cast<SkillReleaseSelectUnitType>(c.choice);
        finder.mBuffSelectUnitType = static_cast<BuffSelectUnitType>(c.choice);
        EXPECT_EQ(context.GetUnit(&finder), c.expected) << EnumName(c.reason) << c.choice;
        // A unit named outright wins over reason and choice, even where the reason None found
        // nothing.
        finder.mSpecifyUnit = b;
        EXPECT_EQ(context.GetUnit(&finder), b);
    }
}

TEST_F(ExecutionTest, TheBuffsMaximumHitPointFormulaGrowsWithItsLevel) {
    auto asset = std::make_shared<BuffDataObject>();
    asset->ParameterList.push_back({.Value = 0.5f, .Grow = 0.25f});
    UnitEntity* attacker = MakeUnit();
    attacker->mAttributeComponent->Set(AttributeType::MaxHPBase, 200);
    AbilityEntity* buff = attacker->AttachBuffAbility(asset);
    // The factor is the value plus the growth for the levels above the first: 0.5 + 0.25 * (3 - 1)
    // = 1, and 1 * 200 hit points gives 200.
    buff->mLevel = 3;
    const ExecData context{.mBuffAbilityEntity = buff};

    NumberValue formula{.NumberValueType = NumberValueType::BuiltInFormula,
                        .BuiltInFormulaType = BuiltInFormulaType::B1XMaxHp};
    EXPECT_FLOAT_EQ(context.GetNumber(formula, attacker, nullptr), 200);
    // The context carries a buff but no skill ability, and this formula then yields 0 instead of
    // failing. The empty ExecData further down does the same for the buff formula.
    formula.BuiltInFormulaType = BuiltInFormulaType::S1XMaxHp;
    EXPECT_EQ(context.GetNumber(formula, attacker, nullptr), 0);
    EXPECT_EQ(context.GetNumber({.ConstantNumber = 7}, attacker, nullptr), 7);
    EXPECT_EQ(ExecData{}.GetNumber({.NumberValueType = NumberValueType::BuiltInFormula,
                                    .BuiltInFormulaType = BuiltInFormulaType::B1XMaxHp},
                                   attacker, nullptr),
              0);
}

TEST_F(ExecutionTest, PointsAndDirectionsComeFromTheContext) {
    UnitEntity* executor = MakeUnit();
    executor->SetPosition({3, 0, 4});
    executor->SetRotation(30);
    // The input point lies exactly on the executor, so there is no heading from one to the other.
    // The expected 45 is the executor's own rotation of 30 plus the offset of 15.
    ExecData context{.mSkillReleaseUnit = executor, .mInputPoint = {3, 0, 4}};

    DirectionFinder input;
    input.mAngelOffset = 15;
    EXPECT_FLOAT_EQ(context.GetDirection(executor, input), 45);

    // An offset of 2 at 90 degrees runs along +x, the forward axis turned by a quarter about the vertical.
    PositionFinder finder(ActionExcutionReason::SkillRelease);
    finder.mPositionFinderType = PositionFinderType::UnitPosition;
    // Assigning the field does not run its callback, so the OnValueChanged methods are called by
    // hand, before the nested finder that follows is used.
    finder.OnValueChanged_PositionFinderType();
    finder.mOffsetPositionFinder->Enable = true;
    finder.mOffsetPositionFinder->OnValueChanged_IsOffset();
    finder.mOffsetPositionFinder->mOffsetDirectionFinder->mDirectionType = DirectionType::UnitDirection;
    finder.mOffsetPositionFinder->mOffsetDirectionFinder->OnValueChanged_DirectionType();
    // The unit's rotation of 30 plus 60 makes the 90 degrees, and a length of 2 then moves x from
    // 3 to 5 and leaves z at 4.
    finder.mOffsetPositionFinder->mOffsetDirectionFinder->mAngelOffset = 60;
    finder.mOffsetPositionFinder->mOffsetLength = 2;
    const Vec3 moved = context.GetPosition(executor, finder);
    EXPECT_NEAR(moved.x, 5, 1e-5);
    EXPECT_NEAR(moved.z, 4, 1e-5);

    // The offset's length and direction stay set; switching Enable off is enough to have them
    // ignored.
    finder.mOffsetPositionFinder->Enable = false;
    EXPECT_EQ(context.GetPosition(executor, finder), Vec3(3, 0, 4));
}

} // namespace
} // namespace paddock::inline Velmo::Combat
