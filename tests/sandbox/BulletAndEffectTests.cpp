/*
 * Flies bullets and plays effects between a unit at the origin and an enemy at x = 10, checking
 * hit limits, ends of flight, turning, lifetimes and placement. Shoot prepares a bullet from the
 * shared mArrow config and records its callbacks in mHits and mEnds; the bullet stays put until
 * Emit. Changes to mArrow therefore belong before Shoot. Contacts are fed in by calling the
 * bullet's CollisionListener, while flight and lifetimes run on the engine's frames.
 */
#include <gmock/gmock.h>

#include "combat/assets/EffectConfig.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/bullets/BulletBase.h"
#include "combat/bullets/BulletConfig.h"
#include "combat/bullets/BulletEntity.h"
#include "combat/bullets/CollisionListener.h"
#include "combat/effects/EffectEntity.h"
#include "combat/entities/MasterEntity.h"
#include "combat/units/UnitEntity.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;

/// Bullets and effects in a running battle with one unit of each side.
class BulletAndEffectTest : public EngineTest {
protected:
    BulletAndEffectTest() {
        mBattle.AddUnit(std::make_shared<UnitDataObject>(), GroupType::SelfTeam, {0, 0, 0});
        mBattle.AddUnit(std::make_shared<UnitDataObject>(), GroupType::EnemyTeam, {10, 0, 0});
        // The team lists are read only after this frame, as front() needs the units to be in them.
        mEngine.Step();
        mSelf = mBattle.Context().mSelfTeamList.front();
        mEnemy = mBattle.Context().mEnemyTeamList.front();
        mBattle.Context().StartBattle();
        mArrow->mBulletRes = "Sandbox/Arrow";
    }

    // A maxHits of 0 sets no limit. There is no target unit, so the bullet heads for the point
    // alone, and the callbacks are in place before InitBullet so that nothing it reports is lost.
    BulletEntity& Shoot(int maxHits, Vec3 to = {10, 0, 0}) {
        auto* bullet = Entity::Create<BulletEntity>();
        bullet->OnCollisionUnit = [this](UnitEntity* unit, Vec3) { mHits.push_back(unit); };
        bullet->OnCompleted = [this](UnitEntity* unit, Vec3 point) { mEnds.emplace_back(unit, point); };
        bullet->InitBullet(mArrow, {0, 0, 0}, mSelf, nullptr, to, GroupType::EnemyTeam, maxHits);
        return *bullet;
    }

    /// Stands in for the engine's contacts.
    static CollisionListener& Listener(const BulletEntity& bullet) {
        return *bullet.mBulletObj->GetNode().Get<CollisionListener>();
    }

    SandboxBattle mBattle;
    UnitEntity* mSelf = nullptr;
    UnitEntity* mEnemy = nullptr;
    std::shared_ptr<BulletConfig> mArrow = std::make_shared<BulletConfig>();
    std::vector<UnitEntity*> mHits;
    // The unit is null when a flight ends on something other than a unit, such as a wall.
    std::vector<std::pair<UnitEntity*, Vec3>> mEnds;
};

TEST_F(BulletAndEffectTest, ABulletGoesOnItsLastAllowedHitAndNeverWithoutALimit) {
    for (const int limit : {3, 0}) {
        mHits.clear();
        // The last bullet's object goes at the end of a frame; until then the two would meet.
        mEngine.Step();
        BulletEntity& bullet = Shoot(limit);
        mEngine.Step();
        // With a limit of 3 the third enemy contact disposes of the bullet and the loop stops at 3
        // hits; without one it runs all 5 laps and the bullet lives on.
        for (int hit = 1; hit <= 5 && !bullet.IsDisposed; ++hit) {
            Listener(bullet).OnCollisionUnitEnterInvoke(mEnemy, {});
            // A unit of the shooter's own side is not struck.
            Listener(bullet).OnCollisionUnitEnterInvoke(mSelf, {});
        }
        EXPECT_EQ(mHits.size(), limit == 3 ? 3u : 5u);
        EXPECT_EQ(bullet.IsDisposed, limit == 3);
    }
}

TEST_F(BulletAndEffectTest, AWallEndsTheFlightWhereTheBulletIs) {
    mArrow->mScale = 0;
    BulletEntity& bullet = Shoot(1);
    // A scale of 0 in the config counts as unset and gives 1.
    EXPECT_EQ(bullet.mBulletObj->GetNode().Scale(), Vec3(1));
    bullet.Emit();
    mEngine.Play(0.5f);
    const Vec3 there = bullet.mBulletObj->GetNode().Position();
    // At four units a second, half a second covers 2 units; the tolerance is a little more than
    // one frame's flight of 0.067.
    EXPECT_NEAR(there.x, 2, 0.1f);
    Listener(bullet).OnCollisionWallInvoke("Fence", {});
    ASSERT_EQ(mEnds.size(), 1u);
    EXPECT_EQ(mEnds[0].first, nullptr);
    EXPECT_EQ(mEnds[0].second, there);
    EXPECT_TRUE(bullet.IsDisposed);
}

TEST_F(BulletAndEffectTest, ABulletThatIsNotLaunchedStaysButArrivesOnceItIs) {
    BulletEntity& bullet = Shoot(1, {1, 0, 0});
    // The target is a quarter of a second away, so a second would be ample if the bullet were
    // flying.
    mEngine.Play(1);
    EXPECT_EQ(bullet.mBulletObj->GetNode().Position(), Vec3(0));
    bullet.Emit();
    mEngine.Play(1);
    ASSERT_EQ(mEnds.size(), 1u);
    // The reported end is the target itself, not a point beyond it where the last step might have
    // carried the bullet.
    EXPECT_EQ(mEnds[0].second, Vec3(1, 0, 0));
}

TEST_F(BulletAndEffectTest, ATrackingBulletTurnsAtItsRateAndStopsAtItsLongestFlight) {
    Node& node = mBattle.Context().GetNode().AddChild("Homing");
    // The component is driven directly on a bare node, with no BulletEntity around it, so the test
    // can read its rotation and flown length.
    auto& homing = node.Add<BulletInertialTracking>();
    homing.mAngelSpeed = 60;
    homing.mMaxDestance = 1;
    float flownAtArrival = 0;
    // Keeps the length at the first arrival; a later call would not overwrite it.
    homing.OnCompleted = [&](UnitEntity*, Vec3) {
        if (flownAtArrival == 0)
            flownAtArrival = homing.mMoveLength;
    };
    homing.InitBullet(mArrow, {}, mSelf, nullptr, {10, 0, 0}, GroupType::EnemyTeam);
    // Must follow InitBullet, so that the turn is measured from 0 whatever heading that call
    // leaves.
    MathHelper::SetRotation(node, 0);
    homing.Emit();
    mEngine.Step();
    // The wanted heading is 90 degrees: a frame allows a turn of one degree towards it.
    EXPECT_NEAR(MathHelper::GetRotation(node), 1, 1e-3f);
    mEngine.Play(0.5f);
    // Four units a second: it arrives on the first step past its longest flight, wherever it is.
    EXPECT_GT(flownAtArrival, 1);
    // A step is 4 / 60, about 0.067, so 15 steps come to 1 and the 16th to 1.067. The extra 1e-4
    // allows for rounding.
    EXPECT_LE(flownAtArrival, 1 + 4.0f / 60 + 1e-4f);
}

TEST_F(BulletAndEffectTest, AnEffectGoesAfterItsTimeOfBattleUpdates) {
    auto spark = std::make_shared<EffectConfig>();
    spark->EffectRes = "Sandbox/Spark";
    auto* effect = Entity::Create<EffectEntity>(std::shared_ptr<const EffectConfig>(spark));
    effect->InitEffect(spark, mSelf, nullptr, {2, 0, 0});
    EXPECT_EQ(effect->mEffectObj->GetNode().Position(), Vec3(2, 0, 0));
    mBattle.Context().PasueBattle();
    // Three seconds would outlast the effect, which is gone 2.1 s after the battle resumes: paused
    // time does not count.
    mEngine.Play(3);
    EXPECT_FALSE(effect->IsDisposed);
    mBattle.Context().ResumeBattle();
    mEngine.Play(2.1f);
    EXPECT_TRUE(effect->IsDisposed);
}

TEST_F(BulletAndEffectTest, EffectsAreScaledAndMirroredBySideAndPlacedOnTheirUnit) {
    struct Case {
        EffectDirectionType direction;
        bool byEnemy;
        float scale;
        float x;
    };
    // The expected x carries the sign of the mirroring. Froward flips for the enemy (scale 2 gives
    // -2), Backward flips for the own side, and None flips for neither. The last case also shows a
    // scale of 0 becoming 1.
    const Case cases[] = {
        {EffectDirectionType::Froward, true, 2, -2},   {EffectDirectionType::Froward, false, 2, 2},
        {EffectDirectionType::Backward, false, 1, -1}, {EffectDirectionType::Backward, true, 1, 1},
        {EffectDirectionType::None, true, 0, 1},
    };
    for (const Case& c : cases) {
        auto config = std::make_shared<EffectConfig>();
        config->EffectRes = "Sandbox/Spark";
        config->IsAttachUnit = true;
        config->EffectDirection = c.direction;
        config->Scale = c.scale;
        auto* effect = Entity::CreateWithParent<EffectEntity>(mSelf, std::shared_ptr<const EffectConfig>(config));
        // The first unit is the caster, whose side decides the mirroring; the second is the one
        // the effect sits on. Because IsAttachUnit is set, the point {5, 5, 5} has no effect and
        // the object rests at a fixed offset from the unit.
        effect->InitEffect(config, c.byEnemy ? mEnemy : mSelf, mSelf, {5, 5, 5});
        const Node& object = effect->mEffectObj->GetNode();
        EXPECT_FLOAT_EQ(object.Scale().x, c.x) << EnumName(c.direction) << c.byEnemy;
        EXPECT_EQ(object.LocalPosition(), Vec3(0, 0, -1));
    }
}

} // namespace
} // namespace paddock::inline Velmo::Combat
