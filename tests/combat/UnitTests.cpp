/*
 * Builds units from data assets and follows them through damage, statuses, movement, expiry and
 * death. Views and battle hooks from the fixture record what the unit asks of them, and the tests
 * compare those records with what the unit itself holds. Leaving takes two stages: a unit first
 * stops and is removed from its team, then stays for four more seconds before it is disposed. Time
 * moves in hand-counted ticks, so the number of updates is part of what many of these tests check.
 */
#include "combat/attributes/AttributeComponent.h"
#include "combat/executions/ExecutionEntity.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/skills/SkillConfig_ActionList.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/units/AttackComponent.h"
#include "combat/units/MotionComponent.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "support/CombatTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;

using UnitTest = CombatTest;

TEST_F(UnitTest, AUnitIsBuiltFromItsAssetWithItsAttributesSkillsAndBuffs) {
    auto attack = std::make_shared<SkillDataObject>();
    attack->Id = "jab";
    attack->SkillTemplateConfig = std::make_shared<SkillConfig_ActionList>();
    // A copy of the whole asset, so both skills share one template object while Id and waking time
    // are their own.
    auto slash = std::make_shared<SkillDataObject>(*attack);
    slash->Id = "slash";
    slash->AwakeColdTime = 1.5f;
    auto guard = std::make_shared<BuffDataObject>();
    guard->Id = "guard";
    auto asset = std::make_shared<UnitDataObject>();
    asset->DefaultNormalAttack = attack;
    asset->SkillList = {slash};
    asset->BuffList = {guard};

    UnitEntity* unit = MakeUnit(asset);
    EXPECT_EQ(unit->mAttributeComponent->GetByKey(AttributeType::MaxHP), 100);
    EXPECT_EQ(unit->mAttributeComponent->GetByKey(AttributeType::Hp), 100);
    EXPECT_EQ(unit->mAttributeComponent->GetByKey(AttributeType::CritMultiplier), 50);
    // The normal attack is listed with the other skills, hence two entries for a SkillList of one.
    ASSERT_EQ(unit->mSkillList.size(), 2u);
    EXPECT_EQ(unit->GetSkillAbility("jab"), unit->mNormalAttackSKill);
    EXPECT_EQ(unit->GetSkillAbility("slash")->mCooldownTime, 1.5f);
    EXPECT_EQ(unit->GetSkillAbility("none"), nullptr);
    ASSERT_EQ(unit->mBuffList.size(), 1u);
    EXPECT_EQ(unit->GetBuffAbility("guard"), unit->mBuffList.front());
    EXPECT_TRUE(static_cast<TestBuff*>(unit->mBuffList.front())->active);
    EXPECT_EQ(unit->mBuffStatusCounts.size(), EnumEntries(StatusType{}).size());
    EXPECT_EQ(unit->Components()[1].first, typeid(AttributeComponent));
    EXPECT_THROW(Entity::Create<UnitEntity>(), std::invalid_argument);
    // Attaching a skill without a template succeeds; the missing template is reported when a cast
    // is asked for.
    EXPECT_THROW(unit->AttachSkillAbility(std::make_shared<SkillDataObject>())->CreateExecution(), std::logic_error);
}

TEST_F(UnitTest, TheBattleHearsOfHitPointsAndAnImmuneUnitTakesNoDamage) {
    UnitEntity* unit = MakeUnit("u");
    EXPECT_THAT(mHooks.journal, ElementsAre("hp of  100/100")) << "named only after it wakes";
    unit->mAttributeComponent->AddHP(-30);
    unit->AddStatusCounts(StatusType::ImmuneDamage, 1);
    unit->mAttributeComponent->AddHP(-30);
    // Neither the loss before nor this gain adds a line while the immunity stands, so the journal
    // still ends at 70.
    unit->mAttributeComponent->AddHP(10);
    EXPECT_THAT(mHooks.journal, ElementsAre("hp of  100/100", "hp of u 70/100"));
}

TEST_F(UnitTest, AUnitWhoseTimeRunsOutLeavesItsTeamAndGoesFourSecondsLater) {
    UnitEntity* expiring = MakeUnit("expiring");
    expiring->mLeftTime = 3;
    UnitEntity* forever = MakeUnit("forever");
    UnitEntity* zero = MakeUnit("zero");
    // A remaining time of 0 does not mean expired: this unit outlives the test just like the one
    // with the default.
    zero->mLeftTime = 0;
    // Five updates make 2.5 of the 3 seconds, and the sixth uses up the rest.
    Tick(0.5f, 5);
    EXPECT_FALSE(expiring->mIsDestorying);
    Tick(0.5f);
    EXPECT_TRUE(expiring->mIsDestorying);
    EXPECT_EQ(ViewOf(*expiring).deletions, 1);
    // Running out of time counts as a deletion; the view's death is not played.
    EXPECT_EQ(ViewOf(*expiring).deaths, 0);
    // Hit point lines, such as those from building the units, are dropped so that the order of
    // stopping and removal can be compared exactly.
    std::erase_if(mHooks.journal, [](const std::string& line) { return line.starts_with("hp"); });
    EXPECT_THAT(mHooks.journal, ElementsAre("stop expiring", "remove expiring"));
    // Seven half seconds are 3.5 of the 4; the eighth disposes the unit.
    Tick(0.5f, 7);
    EXPECT_FALSE(expiring->IsDisposed);
    Tick(0.5f);
    EXPECT_TRUE(expiring->IsDisposed);
    EXPECT_FALSE(forever->mIsDestorying || zero->mIsDestorying);
}

TEST_F(UnitTest, ADisposedUnitsPartsCanStillBeRead) {
    UnitEntity* unit = MakeUnit("gone");
    unit->AddStatusCounts(StatusType::MoveForbid, 1);
    const Vec3 at = ViewOf(*unit).GetPosition();
    Entity::Destroy(unit);
    // The walk sweeps the disposed components out of its list; the unit's own pointers to them must stay good.
    Tick(0.5f, 2);
    ASSERT_TRUE(unit->IsDisposed);
    EXPECT_EQ(unit->mAttributeComponent->GetByKey(AttributeType::MaxHP), 100);
    EXPECT_TRUE(unit->mAttributeComponent->IsDisposed);
    EXPECT_FALSE(unit->mIsEnableMove());
    EXPECT_EQ(unit->mPosition(), at);
}

TEST_F(UnitTest, ADeadUnitRunsItsDeathOnceAtItsNextUpdate) {
    UnitEntity* unit = MakeUnit("dead");
    SkillAbilityEntity* skill = unit->AttachSkillAbility(std::make_shared<SkillDataObject>());
    // Setting the flag changes nothing else by itself; the death is carried out by the next
    // update.
    unit->mIsDead = true;
    EXPECT_FALSE(unit->mIsDestorying);
    // The first update runs the death and the other three count 3 of the 4 seconds. One death
    // after four updates shows that the flag, still set, does not trigger it again.
    Tick(1, 4);
    EXPECT_EQ(ViewOf(*unit).deaths, 1);
    std::erase_if(mHooks.journal, [](const std::string& line) { return line.starts_with("hp"); });
    EXPECT_THAT(mHooks.journal, ElementsAre("stop dead", "remove dead"));
    EXPECT_FALSE(unit->IsDisposed);
    Tick(1);
    EXPECT_TRUE(unit->IsDisposed);
    EXPECT_TRUE(skill->IsDisposed);
}

TEST_F(UnitTest, TheAttackCooldownRunsFasterWithAttackSpeed) {
    UnitEntity* unit = MakeUnit();
    unit->mAttributeComponent->Set(AttributeType::AttackSpeedBase, 50);
    unit->mAttackComponent->ResetCoolTime();
    Tick(0.5f);
    // An attack speed of 50 makes time count 1.5 times: 2 - 0.5 * 1.5 = 1.25. The full interval of
    // 2 therefore passes in 2 / 1.5 seconds, and the next tick covers what is left of that.
    EXPECT_FLOAT_EQ(unit->mAttackComponent->mAttackIntervalTime, 1.25f);
    Tick(2.0f / 1.5f - 0.5f);
    EXPECT_NEAR(unit->mAttackComponent->mAttackIntervalTime, 0, 1e-5);
}

TEST_F(UnitTest, StatusesHoldWhileAnyEffectImposesThem) {
    UnitEntity* unit = MakeUnit();
    unit->AddStatusCounts(StatusType::MoveForbid, 1);
    // A combined value raises the counter of both statuses, so MoveForbid now stands at 2 and
    // ImmuneDamage at 1. Taking one off both frees the damage but still forbids the movement.
    unit->AddStatusCounts(StatusType::MoveForbid | StatusType::ImmuneDamage, 1);
    EXPECT_FALSE(unit->mIsEnableMove());
    EXPECT_TRUE(unit->mIsImmuneDamage());
    EXPECT_TRUE(unit->mIsEnableAttack());
    unit->AddStatusCounts(StatusType::MoveForbid | StatusType::ImmuneDamage, -1);
    EXPECT_FALSE(unit->mIsEnableMove());
    EXPECT_FALSE(unit->mIsImmuneDamage());
    unit->AddStatusCounts(StatusType::MoveForbid, -1);
    EXPECT_TRUE(unit->mIsEnableMove());
    EXPECT_EQ(unit->StatusCount(StatusType::None), 0);
}

TEST_F(UnitTest, AnimationsSkipADeadOrLockedUnitButForItsDeath) {
    UnitEntity* unit = MakeUnit();
    unit->mUnitViewComponent->PlayAnimation(AnimationType::Idle, 1);
    unit->mIsDead = true;
    unit->mUnitViewComponent->PlayAnimation(AnimationType::Attack, 1);
    unit->mUnitViewComponent->PlayAnimation(AnimationType::Dead, 1);
    // A locked unit does not play even Dead, the one animation that a dead unit may still show.
    unit->AddStatusCounts(StatusType::LockAnimation, 1);
    unit->mUnitViewComponent->PlayAnimation(AnimationType::Dead, 1);
    EXPECT_THAT(ViewOf(*unit).played, ElementsAre(AnimationType::Idle, AnimationType::Dead));
}

TEST_F(UnitTest, MovesGoThroughTheViewAndANewMoveEndsTheOldOne) {
    struct Move : ExecutionEntity {};
    UnitEntity* unit = MakeUnit();
    // With no agent in the view, stopping does nothing and navigation counts as finished.
    unit->mMotionComponent->SetNavStop(true);
    EXPECT_TRUE(unit->mMotionComponent->IsNavFinished());
    unit->mMotionComponent->MovePosition({1, 0, 1});
    unit->mMotionComponent->Move({2, 0, -1});
    // Move adds to the current position: 1 + 2 in x and 1 - 1 in z.
    EXPECT_EQ(ViewOf(*unit).position, Vec3(3, 0, 0));

    auto* first = Entity::Create<Move>();
    // Both moves have to be begun, since ending an execution that was not begun is ignored and it
    // would not be disposed.
    first->BeginExecute();
    auto* second = Entity::Create<Move>();
    second->BeginExecute();
    unit->mMotionComponent->ApplyMove(first);
    unit->mMotionComponent->ApplyMove(second);
    EXPECT_TRUE(first->IsDisposed);
    unit->mMotionComponent->StopMove();
    EXPECT_TRUE(second->IsDisposed);
    EXPECT_EQ(unit->mMotionComponent->mCurMoveExecution, nullptr);
}

TEST_F(UnitTest, TheMotionComponentStopsOnlyAnAgentItHasAlreadyFetched) {
    UnitEntity* unit = MakeUnit();
    Node& body = Spawn(R"(<NavMeshAgent speed="2"/>)");
    auto& agent = *body.Get<NavMeshAgent>();
    ViewOf(*unit).agent = &agent;
    unit->mMotionComponent->SetNavStop(true);
    // Nothing has made the component look up the agent yet, and SetNavStop does not do so itself.
    // The IsNavFinished call below fetches it, after which the same stop takes effect.
    EXPECT_FALSE(agent.isStopped);

    agent.SetDestination({1, 0, 0});
    EXPECT_FALSE(unit->mMotionComponent->IsNavFinished());
    unit->mMotionComponent->SetNavStop(true);
    EXPECT_TRUE(agent.isStopped);
    // The stop has to be lifted before the steps, or the agent would not reach its destination.
    unit->mMotionComponent->SetNavStop(false);
    for (int frame = 0; frame < 60; ++frame)
        mEngine.Step();
    EXPECT_TRUE(unit->mMotionComponent->IsNavFinished());
    unit->mMotionComponent->SetObstacleAvoidanceEnable(false);
    EXPECT_EQ(agent.obstacleAvoidance, 0);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
