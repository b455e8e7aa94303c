/*
 * Fights whole battles on the engine's frames with units built from the sandbox's assets. The
 * fixture places both teams, lets one frame pass, keeps the unit entities, and records deaths and
 * cleared teams in mDead and mCleared. Nothing moves until a test calls StartBattle, and the
 * fixture ends the battle itself once the enemies are cleared. Some tests play time and compare
 * the units' state; others add a bullet, a ring or a listener and check what it reports.
 */
#include <gmock/gmock.h>

#include "combat/actions/TriggerData.h"
#include "combat/ai/AIComponent.h"
#include "combat/ai/BehaviorComponent.h"
#include "combat/assets/EffectConfig.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/buffs/BuffAbilityEntity.h"
#include "combat/bullets/BulletConfig.h"
#include "combat/bullets/BulletEntity.h"
#include "combat/bullets/ColliderBase.h"
#include "combat/effects/EffectEntity.h"
#include "combat/entities/MasterEntity.h"
#include "combat/events/EventComponent.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/units/UnitEntity.h"
#include "combat/views/UnitViewBase.h"
#include "engine/assets/Template.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Three knights against three wolves, built from the sandbox's unit assets and fought on the engine's frames.
class SandboxBattleTest : public EngineTest {
protected:
    SandboxBattleTest() {
        std::vector<UnitViewBase*> knights, wolves;
        // Index 0 is the front of each team: Knight(0) stands at -4 and Wolf(0) at 4, with the
        // last ones at -6 and 6. Several tests rely on this order.
        for (int i = 0; i < 3; ++i) {
            knights.push_back(&mBattle.AddUnit("Knight", {-4.0f - i, 0, 0}));
            wolves.push_back(&mBattle.AddUnit("Wolf", {4.0f + i, 0, 0}));
        }
        mEngine.Step();
        // Views go with their units; the units stay readable until the battle's root goes.
        for (int i = 0; i < 3; ++i) {
            mKnights.push_back(knights[i]->mUnitEntity);
            mWolves.push_back(wolves[i]->mUnitEntity);
        }
        BattleContext& context = mBattle.Context();
        context.OnUnitDead.Add([this](UnitEntity* unit) { mDead.push_back(unit); });
        // Only this side's handler ends the battle; the other just notes the result. Either one
        // stops the loop of the test that fights to the end.
        context.OnEnemyClear.Add([this] {
            mCleared = "enemies";
            mBattle.Context().EndBattle();
        });
        context.OnSelfClear.Add([this] { mCleared = "self"; });
    }

    UnitEntity& Knight(int i) const { return *mKnights[i]; }
    UnitEntity& Wolf(int i) const { return *mWolves[i]; }
    static int Attribute(const UnitEntity& unit, AttributeType type) {
        return unit.mAttributeComponent->GetByKey(type);
    }

    SandboxBattle mBattle;
    std::vector<UnitEntity*> mKnights;
    std::vector<UnitEntity*> mWolves;
    std::vector<UnitEntity*> mDead;
    std::string mCleared;
};

TEST_F(SandboxBattleTest, UnitsAreBuiltFromTheirAssetsWithSkillsAndBuffs) {
    const BattleContext& context = mBattle.Context();
    EXPECT_EQ(context.mSelfTeamList.size(), 3u);
    EXPECT_EQ(context.mEnemyTeamList.size(), 3u);
    const UnitEntity& knight = Knight(0);
    EXPECT_EQ(knight.mUnitDataObject->Id, "Knight");
    EXPECT_NE(knight.GetSkillAbility("Slash"), nullptr);
    EXPECT_NE(knight.GetSkillAbility("Rally"), nullptr);
    // The guard is the second of the two, so other tests reach it as mBuffList[1].
    EXPECT_EQ(knight.mBuffList.size(), 2u);
    // The guard holds its status and raises the maximum, carrying the current hit points along.
    EXPECT_TRUE(knight.mIsImmuneDamage());
    EXPECT_TRUE(knight.mIsForceBody());
    // The guard adds 30 to a base of 120; the base shows again once it has ended.
    EXPECT_EQ(Attribute(knight, AttributeType::MaxHP), 150);
    EXPECT_EQ(Attribute(knight, AttributeType::Hp), 150);
    EXPECT_EQ(Wolf(0).mAIComponent->mTargetUnit, nullptr);
}

TEST_F(SandboxBattleTest, NothingMovesUntilTheBattleStartsOrWhilePaused) {
    BattleContext& context = mBattle.Context();
    // The knights walk at the wolves, which wait while every knight is guarded and cannot be struck.
    const Vec3 before = Knight(0).mPosition();
    mEngine.Play(1);
    EXPECT_EQ(Knight(0).mPosition(), before);

    context.StartBattle();
    mEngine.Play(0.5f);
    const Vec3 moved = Knight(0).mPosition();
    EXPECT_GT(moved.x, before.x);
    // Half a second in, the guard is still up on every knight, so the wolf has nobody to pick.
    EXPECT_EQ(Wolf(0).mAIComponent->mTargetUnit, nullptr);
    // Meanwhile they keep to their own behaviour: a pause of an action list.
    EXPECT_TRUE(Wolf(0).mBehaviorComponent->mIsCurBehaviorValid());
    // Both values are taken with no frame between them and the pause, so they can be compared
    // exactly afterwards.
    const float guardLeft = static_cast<const BuffAbilityEntity*>(Knight(0).mBuffList[1])->mLifeTime;
    const float rallyCooldown = Knight(0).GetSkillAbility("Rally")->mCooldownTime;

    context.PasueBattle();
    // Two seconds would shift position, buff time and cooldown visibly if any of them still ran.
    mEngine.Play(2);
    EXPECT_EQ(Knight(0).mPosition(), moved);
    EXPECT_EQ(static_cast<const BuffAbilityEntity*>(Knight(0).mBuffList[1])->mLifeTime, guardLeft);
    EXPECT_EQ(Knight(0).GetSkillAbility("Rally")->mCooldownTime, rallyCooldown);

    context.ResumeBattle();
    mEngine.Play(0.5f);
    // Movement carries on from where it stopped, and the cooldown runs down again.
    EXPECT_GT(Knight(0).mPosition().x, moved.x);
    EXPECT_LT(Knight(0).GetSkillAbility("Rally")->mCooldownTime, rallyCooldown);
}

TEST_F(SandboxBattleTest, TheGuardEndsByItselfAndItsChangesRevert) {
    mBattle.Context().StartBattle();
    // The checks at 2.9 s and 3.1 s enclose the guard's end at about 3 s without depending on the
    // exact frame.
    mEngine.Play(2.9f);
    EXPECT_TRUE(Knight(2).mIsImmuneDamage());
    mEngine.Play(0.2f);
    const UnitEntity& knight = Knight(2);
    EXPECT_FALSE(knight.mIsImmuneDamage());
    // The other buff stays, so the guard's end removes nothing but itself.
    EXPECT_EQ(knight.mBuffList.size(), 1u);
    EXPECT_EQ(Attribute(knight, AttributeType::MaxHPAdd), 0);
    EXPECT_EQ(Attribute(knight, AttributeType::MaxHP), 120);
    // The current hit points must come down with the maximum from 150. They may be lower than 120,
    // since the knight can be struck as soon as the guard is gone.
    EXPECT_LE(Attribute(knight, AttributeType::Hp), 120);
}

TEST_F(SandboxBattleTest, TheFightEndsWhenATeamIsClearedAndTheDeadGoFourSecondsLater) {
    mBattle.Context().StartBattle();
    UnitEntity* first = nullptr;
    int diedAt = 0;
    bool goneInTime = false;
    // 120 * 60 frames are two minutes at 60 frames a second. The loop also stops when a team is
    // cleared, so the check at 246 frames is reached only if the fight goes on that long after the
    // first death.
    for (int frame = 0; frame < 120 * 60 && mCleared.empty(); ++frame) {
        mEngine.Step();
        if (!first && !mDead.empty()) {
            first = mDead.front();
            diedAt = frame;
        }
        // Four seconds are 240 frames; the checks at 234 and 246 leave a tenth of a second on
        // either side.
        if (first && frame == diedAt + 234) {
            EXPECT_TRUE(first->mIsDestorying);
            EXPECT_FALSE(first->IsDisposed);
        }
        if (first && frame == diedAt + 246)
            goneInTime = first->IsDisposed;
    }
    ASSERT_FALSE(mCleared.empty()) << "no side won in two minutes";
    EXPECT_TRUE(goneInTime);
    EXPECT_EQ(mBattle.Context().mGameStatus, BattleStatus::GameOver);
    // Every unit that fell was announced once.
    const size_t standing = mBattle.Context().mSelfTeamList.size() + mBattle.Context().mEnemyTeamList.size();
    // With two units left standing, four deaths must have been recorded. A unit announced twice or
    // not at all would break the sum.
    EXPECT_EQ(mDead.size(), 6 - standing);
    // The fallen strike no more while they wait to go.
    const auto standingHp = [this] {
        std::vector<int> hp;
        for (const UnitEntity* knight : mBattle.Context().mSelfTeamList)
            hp.push_back(Attribute(*knight, AttributeType::Hp));
        return hp;
    };
    const std::vector<int> before = standingHp();
    // The battle is over, so it is reverted before it can start again with the units that are
    // left. The 4.5 s exceed the four that the dead remain, so a blow from a fallen wolf would
    // show in the hit points.
    mBattle.Context().RevertBattle();
    mBattle.Context().StartBattle();
    mEngine.Play(4.5f);
    EXPECT_EQ(standingHp(), before);
}

/// Writes down every blow a unit takes.
struct Blows final : IEventHandler {
    // The cast is unchecked: this handler may only listen to events whose data is a
    // TriggerDataReceiveDamage. The attacker is kept so that blows can be sorted by knight later.
    void EventHandler(std::string_view, TriggerDataBase* data) override {
        const auto& blow = *static_cast<TriggerDataReceiveDamage*>(data);
        taken.emplace_back(blow.mAttackUnit, blow.mDamage);
    }
    std::vector<std::pair<UnitEntity*, int>> taken;
};

TEST_F(SandboxBattleTest, TheRallyShowsItsEffectOnTheCasterAndStrikesTwiceSkippingTheBlowBetween) {
    // Listens on all three wolves, as the test does not fix which of them is struck.
    Blows blows;
    for (int i = 0; i < 3; ++i)
        Wolf(i).mEventComponent->AddListener("PostReceiveDamage", &blows);
    mBattle.Context().StartBattle();
    int effectsSeen = 0;
    // Steps a frame at a time, for six seconds at most, and stops on the first frame with an
    // effect among the caster's children. The count of 1 below thus means one effect in that
    // frame.
    for (int frame = 0; frame < 6 * 60 && effectsSeen == 0; ++frame) {
        mEngine.Step();
        for (Entity* child : Knight(0).Children())
            effectsSeen += dynamic_cast<EffectEntity*>(child) != nullptr;
    }
    EXPECT_EQ(effectsSeen, 1);
    // Its cooldown restarted at the cast.
    EXPECT_GT(Knight(0).GetSkillAbility("Rally")->mCooldownTime, 7);
    // Leaves time for both blows of the rally to land after the effect has appeared.
    mEngine.Play(0.5f);
    // The knight's sword strikes for 12, the rally's two blows for 6 each; the skipped blow would have struck for 120.
    std::vector<int> byKnight;
    // The other knights strike the same wolves, so only the blows of Knight(0) are counted. Sword
    // blows may fall in between, which is why amounts are counted and not their order.
    for (const auto& [attacker, damage] : blows.taken) {
        if (attacker == &Knight(0))
            byKnight.push_back(damage);
    }
    EXPECT_EQ(std::ranges::count(byKnight, 6), 2);
    EXPECT_EQ(std::ranges::count(byKnight, 120), 0);
    // The listener is a local object, so it has to be taken off before it goes out of scope while
    // the wolves still live.
    for (int i = 0; i < 3; ++i)
        Wolf(i).mEventComponent->RemoveAllListener(&blows);
}

TEST_F(SandboxBattleTest, AnArrowFliesAndStrikesTheFirstWolfOnItsWay) {
    mBattle.Context().StartBattle();
    auto config = std::make_shared<BulletConfig>();
    config->Enable = true;
    config->mBulletRes = "Sandbox/Arrow";
    config->mBulletSpeed = 20;
    auto* arrow = Entity::Create<BulletEntity>();
    std::vector<UnitEntity*> struck;
    arrow->OnCollisionUnit = [&](UnitEntity* unit, Vec3) { struck.push_back(unit); };
    // Aimed at x = 20, beyond all the wolves, with a limit of one hit: it must stop at the one
    // standing at 4. At a speed of 20 the 8 units from the knight take 0.4 s, well inside the
    // second played, and the wolves still wait behind the guard.
    arrow->InitBullet(config, Knight(0).mPosition(), &Knight(0), nullptr, {20, 0, 0}, GroupType::EnemyTeam, 1);
    arrow->Emit();
    mEngine.Play(1);
    EXPECT_THAT(struck, ElementsAre(&Wolf(0)));
    EXPECT_TRUE(arrow->IsDisposed);
}

TEST_F(SandboxBattleTest, ARingAtAPointTellsWhenAWolfEntersAndLeaves) {
    auto ring = std::make_shared<EffectConfig>();
    ring->EffectRes = "Sandbox/Ring";
    // Otherwise the ring could go by itself before the wolf has left it.
    ring->IsAutoDestory = false;
    auto* effect = Entity::Create<EffectEntity>(std::shared_ptr<const EffectConfig>(ring));
    // Centred at 6.6, the ring takes in the wolf at 6 but not the one at 5, so a single pair of
    // events is expected. It has no caster and no target unit, just a point.
    effect->InitEffect(ring, nullptr, nullptr, {6.6f, 0, 0});
    // The effect's object is reached through a more general type; the cast gives null if the
    // resource carries no collider.
    auto* collider = dynamic_cast<ColliderBase*>(effect->mEffectObj);
    ASSERT_NE(collider, nullptr);
    collider->InitCollider(GroupType::EnemyTeam);
    std::vector<std::string> seen;
    // Both callbacks are set before the next frame, so the contact with a wolf already inside is
    // not missed.
    collider->OnCollisionUnitEnter = [&](UnitEntity* unit, Vec3) { seen.push_back("in " + std::to_string(unit->Id)); };
    collider->OnCollisionUnitExit = [&](UnitEntity* unit) { seen.push_back("out " + std::to_string(unit->Id)); };
    mEngine.Step();
    mBattle.Context().StartBattle();
    // The farthest wolf stands in the ring until the knights' guard drops, then runs out of it.
    mEngine.Play(6);
    const std::string wolf = std::to_string(Wolf(2).Id);
    EXPECT_THAT(seen, ElementsAre("in " + wolf, "out " + wolf));
}

TEST_F(SandboxBattleTest, ABattleResetDuringAContactLeavesTheOtherContactsWithoutItsUnits) {
    mBattle.Context().StartBattle();
    // Two rings, each on a wolf, whose contacts begin in one frame: the first resets the battle, which frees its units
    // while their views are only going, and still stand in the second ring.
    std::vector<Ref<ColliderBase>> rings;
    std::vector<UnitEntity*> seen;
    for (int i = 0; i < 2; ++i) {
        Ref<Node> ring = Instantiate("Sandbox/Ring", &mBattle.Context().GetNode());
        // The positions are read before any frame runs, while the units are certain to exist.
        ring->SetPosition(Wolf(i).mPosition());
        rings.push_back(ring->Get<ColliderBase>());
        rings.back()->InitCollider(GroupType::EnemyTeam);
        rings.back()->OnCollisionUnitEnter = [this, &seen](UnitEntity* unit, Vec3) {
            seen.push_back(unit);
            // Resets from inside the contact callback, while the second ring's contact of the same
            // frame is still to be handled.
            mBattle.Context().ResetBattle();
        };
    }
    // Kept as a bare address before the reset frees the unit; from then on it is compared but
    // never dereferenced.
    UnitEntity* first = &Wolf(0);
    mEngine.Step();
    EXPECT_THAT(seen, ElementsAre(first));
    // A further frame shows that the second contact was dropped and not merely delayed.
    mEngine.Step();
    EXPECT_THAT(seen, ElementsAre(first));
}

} // namespace
} // namespace paddock::inline Velmo::Combat
