/*
 * Flies bullets through the real battle manager, without a scene, and checks where they go, what
 * they strike, what they spawn and when they retire. A test shapes a config, fires it and plays a
 * number of updates, then reads the bullet's data and the damage that its targets recorded. The
 * manager is a singleton, so what one scenario leaves in its object list is there for the next
 * until Init empties it. The volley tests at the end go one level up: they step a skill's cast by
 * hand and look at the bullets that it puts into the same manager.
 */
#include <functional>

#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/SkillConfig_Common.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;

// Compares x and y alone and leaves out z. The tolerance is there because a sum of steps such as
// 0.1 is not exact in floating point.
void ExpectAt(const BattleBaseObjectData& data, Vec2 where) {
    EXPECT_NEAR(data.mPos.x, where.x, 1e-4f);
    EXPECT_NEAR(data.mPos.y, where.y, 1e-4f);
}

/// A horse that only counts what strikes it.
struct Target final : BattleUnitObjectData {
    // Recording the damage in place of applying it lets a test read both how often a horse was
    // struck and how hard.
    void Onhurt(const BattleHurtData& hit) override { hits.push_back(hit.mDamage); }

    std::vector<float> hits;
};

/// Bullets of a dodge-game skill, flown by the real manager with no scene, at horses standing still.
class BulletsTest : public EngineTest {
protected:
    // The manager outlives the fixture, so it is emptied here before a test adds anything to it.
    BulletsTest() {
        mManager.Init();
        mSkill->mEffectTargetType = EffectTargetType::SmallGameAll;
    }

    // The reference stays valid for the whole test, even after the manager drops the horse,
    // because mTargets shares its ownership.
    Target& AddTarget(Vec2 at) {
        const auto horse = std::make_shared<Target>();
        horse->Init();
        horse->mBaseType = BattleBaseObjectType::UNIT;
        horse->SetPosWithOutZ(at);
        mManager.AddBattleObjectData(horse);
        mTargets.push_back(horse);
        return *horse;
    }

    // Puts one bullet into the manager and returns its data. InitByConfig writes skill defaults
    // into the record it is given, so it gets a fresh copy and the caller can go on changing and
    // refiring its own config. Position and damage are set after the bullet is built, and a test
    // that needs a creator sets mCreater on the result before the first update.
    BattleBulletObjectData& Fire(const CommonBulletConfig& config, Vec2 at = {}, float direction = 0) {
        mSkill->mBullets.push_back(config);
        const auto view = BattleBulletObjectUnit::InitByConfig(std::make_shared<CommonBulletConfig>(config), mSkill,
                                                               direction, nullptr, &mManager);
        view->Data().SetPosWithOutZ(at);
        view->Data().mBattleHurtData.mDamage = 0.5f;
        // Tests read bullets after they have retired and left the manager's list; this share of
        // the ownership keeps the returned reference valid.
        mBullets.push_back(std::static_pointer_cast<BattleBulletObjectData>(view->mBaseObjectData));
        return view->Data();
    }

    // Makes separate updates and not one long one, because several rules work by the update: an
    // interval bullet strikes at most once in each, for example.
    void Play(int frames, float time = 0.1f) {
        for (int i = 0; i < frames; ++i)
            mManager.BattleUpdate(time);
    }

    // Counts what the manager still lists, so retired bullets are left out and spawned children
    // are included.
    int Bullets() const {
        return static_cast<int>(std::ranges::count_if(mManager.mBattleObjectList, [](const auto& data) {
            return data->mBaseType == BattleBaseObjectType::BULLET;
        }));
    }

    BattleManager& mManager = BattleManager::Instance();
    std::shared_ptr<SkillConfig_SmallGame> mSkill = std::make_shared<SkillConfig_SmallGame>();
    std::vector<std::shared_ptr<Target>> mTargets;
    std::vector<std::shared_ptr<BattleBulletObjectData>> mBullets;
};

// One row of the flight table: shape changes a default config, frames is the number of 0.1 second
// updates, and where and isActive are what must hold after them.
struct Flight {
    const char* name;
    std::function<void(CommonBulletConfig&)> shape;
    int frames;
    Vec2 where;
    bool isActive;
};

TEST_F(BulletsTest, FlyInEachOfTheirModes) {
    const Flight flights[] = {
        {"straight, accelerating sideways",
         [](CommonBulletConfig& c) {
             // The sideways speed grows before the bullet moves: ten updates give x = 0.1 × 0.1 ×
             // (1 + … + 10) = 0.55. Moving first would give 0.45. The start speed of 2 at 90
             // degrees gives y = 2 after one second.
             c.mStartSpeed = 2;
             c.mStartDir = 90;
             c.mIsHaveAcceleration = true;
             c.mAccelerationX = 1;
         },
         10,
         {0.55f, 2},
         true},
        {"boomerang, at its turning point after 30 updates",
         [](CommonBulletConfig& c) {
             // The step shrinks by 0.5 × 0.1 = 0.05 in each update and reaches zero in the 30th:
             // 0.05 × (29 + … + 1) = 21.75.
             c.mIsBoomerangMode = true;
             c.mBoomerangSpeed = 0.5f;
         },
         30,
         {21.75f, 0},
         true},
        {"boomerang, on its way back",
         [](CommonBulletConfig& c) {
             // Ten updates beyond the turning point the steps have grown again in the other
             // direction: 21.75 − 0.05 × (1 + … + 10) = 19.
             c.mIsBoomerangMode = true;
             c.mBoomerangSpeed = 0.5f;
         },
         40,
         {19, 0},
         true},
        {"to a point, on the way",
         [](CommonBulletConfig& c) {
             c.mIsMoveToTargetPos = true;
             c.mTargetPos = {3, 0};
             // A start direction that points elsewhere shows that the target point alone sets the
             // course.
             c.mStartDir = 200;
         },
         1,
         {1.5f, 0},
         true},
        {"to a point, landed and retired",
         [](CommonBulletConfig& c) {
             // One update covers 1.5, so the second arrives exactly at 3. Landing retires the
             // bullet there, well before its lifetime is over.
             c.mIsMoveToTargetPos = true;
             c.mTargetPos = {3, 0};
         },
         2,
         {3, 0},
         false},
        {"at an appointed target that no one appoints",
         [](CommonBulletConfig& c) { c.mIsAppointTargetEnemy = true; },
         1,
         {0, 0},
         false},
        {"past its default lifetime", [](CommonBulletConfig& c) { c.mStartSpeed = 0; }, 41, {0, 0}, false},
        {"for the five seconds that a lifetime of 0 means",
         [](CommonBulletConfig& c) {
             // A duration of 0 neither retires the bullet at once nor lets it live for ever. After
             // 49 updates, 4.9 seconds, it is still there, while the row above has lost its bullet
             // after 41.
             c.mStartSpeed = 0;
             c.mDurationTime = 0;
         },
         49,
         {0, 0},
         true},
        {"held by its aim delay",
         [](CommonBulletConfig& c) {
             // The delay of 0.45 runs out during the fifth update, so five of the seven updates
             // pass without movement and the last two carry the bullet 2 × 0.1 = 0.2.
             c.mIsDelayAim = true;
             c.mDelayAimTimer = 0.45f;
             c.mStartSpeed = 1;
         },
         7,
         {0.2f, 0},
         true},
    };
    for (const Flight& flight : flights) {
        CommonBulletConfig config;
        flight.shape(config);
        BattleBulletObjectData& bullet = Fire(config);
        Play(flight.frames);
        EXPECT_NEAR(bullet.mPos.x, flight.where.x, 1e-4f) << flight.name;
        EXPECT_NEAR(bullet.mPos.y, flight.where.y, 1e-4f) << flight.name;
        EXPECT_EQ(bullet.mIsActive, flight.isActive) << flight.name;
        // Empties the manager, so that the next row's bullet flies alone.
        mManager.Init();
    }
}

// One config is changed between shots, which works because Fire copies it: outer and inner turn at
// 90 degrees a second, still does not turn.
TEST_F(BulletsTest, CircleTheirCreatorWithAndWithoutAnInnerCircle) {
    Target& creator = AddTarget({1, 1});
    CommonBulletConfig config;
    config.mIsSurroundMode = true;
    config.mSurroundRange = 2;
    config.mSurroundSpeedDir = 90;
    BattleBulletObjectData& outer = Fire(config);
    config.mIsSelfSurround = true;
    config.mSelfSurroundRange = 1;
    BattleBulletObjectData& inner = Fire(config);
    config.mIsSelfSurround = false;
    config.mSurroundSpeedDir = 0;
    BattleBulletObjectData& still = Fire(config);
    for (BattleBulletObjectData* bullet : {&outer, &inner, &still})
        bullet->mCreater = &creator;

    // One second turns the circling point by 90 degrees, from the left of the creator at (1, 1) to
    // 2 below it. The inner circle then moves its bullet 1 further to the left, from (1, -1) to
    // (0, -1).
    Play(10);
    // The circling point starts half a turn round from its angle.
    ExpectAt(outer, {1, -1});
    ExpectAt(inner, {0, -1});
    EXPECT_EQ(inner.mSelfRotationDir, 90);
    ExpectAt(still, {-1, 1});

    // The centre is read anew in each update, so a bullet with no turning speed still moves along
    // with its creator.
    creator.SetPosWithOutZ({5, 5});
    Play(1);
    ExpectAt(still, {3, 5});
}

// With updates of 0.125 seconds the radius changes by 2 × 0.125 = 0.25, which floats hold exactly,
// so the limits can be compared without a tolerance.
TEST_F(BulletsTest, RadiusSwingsBetweenItsLimits) {
    Target& creator = AddTarget({0, 0});
    CommonBulletConfig config;
    config.mIsSurroundMode = true;
    config.mSurroundRange = 1;
    config.mIsChangeRange = true;
    config.mChangeRangeSpeed = 2;
    config.mChangeRangeLimit = {0.5f, 2};
    BattleBulletObjectData& bullet = Fire(config);
    bullet.mCreater = &creator;

    // Four steps take the radius from 1 to 2. Reaching the limit turns the sign of the speed in
    // the same update, and six steps back lead to 0.5, where it turns again.
    Play(4, 0.125f);
    EXPECT_EQ(bullet.mCurSurroundRange, 2);
    EXPECT_EQ(bullet.mCurChangeRangeSpeed, -2);
    Play(6, 0.125f);
    EXPECT_EQ(bullet.mCurSurroundRange, 0.5f);
    EXPECT_EQ(bullet.mCurChangeRangeSpeed, 2);
}

// Two updates of 0.3 pass the delay of 0.5 by 0.1. That remainder is not lost: it counts as the
// bullet's first 0.1 seconds of life and of movement.
TEST_F(BulletsTest, AppearAfterTheirDelayWithTheRestOfTheFrame) {
    CommonBulletConfig config;
    config.mDelayTime = 0.5f;
    config.mStartSpeed = 1;
    BattleBulletObjectData& bullet = Fire(config);
    Play(1, 0.3f);
    EXPECT_EQ(bullet.mBattleBulletTimer, 0);
    EXPECT_EQ(bullet.mPos.x, 0);
    Play(1, 0.3f);
    EXPECT_NEAR(bullet.mBattleBulletTimer, 0.1f, 1e-6f);
    EXPECT_NEAR(bullet.mPos.x, 0.1f, 1e-6f);
}

// The horses at 0.1, 0.2 and 0.3 are in reach and the one at 0.4 is not. The immune horse stands
// right on the bullet, so nothing but its flag can spare it.
TEST_F(BulletsTest, StrikeEveryHorseInReachThenRetireAfterTheirLastHit) {
    Target& near1 = AddTarget({0.1f, 0});
    Target& near2 = AddTarget({0, 0.2f});
    Target& near3 = AddTarget({-0.3f, 0});
    Target& far = AddTarget({0.4f, 0});
    Target& immune = AddTarget({0, 0});
    immune.mCanBulletHurt = false;

    CommonBulletConfig config;
    config.mStartSpeed = 0;
    config.mBulletDamageType = BulletDamageType::CollisionAndDestroy;
    config.mBulletCanAttackEnemyNum = 2;
    config.mIsUseTriggerBullets = true;
    config.mTriggerBulletsType = TriggerBulletsType::Hit;
    CommonBulletConfig child;
    child.mStartSpeed = 0;
    child.mOffsetX = 10;
    // A rate of 0 leaves the parent's damage as it is and does not cancel it: the children below
    // still deal 0.5. A rate of 3 multiplies it, as a later test shows.
    child.mAdditionalDamageRate = 0;
    config.mBullets = {child};
    BattleBulletObjectData& bullet = Fire(config);

    Play(1);
    // The limit is looked at after each strike, and the frame's other horses are still struck.
    for (Target* horse : {&near1, &near2, &near3})
        EXPECT_THAT(horse->hits, ElementsAre(0.5f));
    EXPECT_THAT(far.hits, ElementsAre());
    EXPECT_THAT(immune.hits, ElementsAre());
    EXPECT_EQ(bullet.mAlreadyAttackEnemyNum, 3);
    EXPECT_FALSE(bullet.mIsActive);
    // Children after the second strike and after the third, each dealing its parent's hit.
    ASSERT_EQ(Bullets(), 2);
    for (const auto& data : mManager.mBattleObjectList) {
        if (const auto* spawned = dynamic_cast<const BattleBulletObjectData*>(data.get()))
            EXPECT_EQ(spawned->mBattleHurtData.mDamage, 0.5f);
    }
}

// Delayed damage falls once, in the tenth update, when its one second is over. The bullet stays
// active afterwards until its ordinary lifetime ends, by update 9 + 1 + 20 + 11 = 41.
TEST_F(BulletsTest, StrikeOnceLateOrAtIntervals) {
    Target& horse = AddTarget({0, 0});
    CommonBulletConfig late;
    late.mStartSpeed = 0;
    late.mBulletDamageType = BulletDamageType::Delay;
    late.mDelayDamageTime = 1;
    BattleBulletObjectData& mine = Fire(late);
    Play(9);
    EXPECT_THAT(horse.hits, ElementsAre());
    Play(1);
    EXPECT_THAT(horse.hits, ElementsAre(0.5f));
    Play(20);
    EXPECT_THAT(horse.hits, ElementsAre(0.5f));
    EXPECT_TRUE(mine.mIsActive);
    Play(11);
    EXPECT_FALSE(mine.mIsActive);

    mManager.Init();
    Target& again = AddTarget({0, 0});
    CommonBulletConfig interval;
    interval.mStartSpeed = 0;
    interval.mBulletDamageType = BulletDamageType::Interval;
    interval.mIntervalDamageTime = 0.25f;
    Fire(interval);
    interval.mCanAttackRepeatEnemy = true;
    Fire(interval);
    // Ten updates of 0.125 make 1.25 seconds, room for five intervals of 0.25. The repeating
    // bullet uses all five on the same horse, while the other has no new horse to strike after its
    // first hit.
    Play(10, 0.125f);
    // One strike at most a frame; without repeats a horse is struck once.
    EXPECT_EQ(again.hits.size(), 1 + 5);
}

// One update at speed 40 would cover 4, but the bullet stops at its point 3 away. Landing makes it
// strike at once, although its damage delay of 2 seconds has hardly begun, and then retires it.
TEST_F(BulletsTest, StrikeOnLandingAtTheirPoint) {
    Target& horse = AddTarget({3, 0});
    CommonBulletConfig config;
    config.mIsMoveToTargetPos = true;
    config.mTargetPos = {3, 0};
    config.mStartSpeed = 40;
    config.mBulletDamageType = BulletDamageType::Delay;
    config.mDelayDamageTime = 2;
    BattleBulletObjectData& bullet = Fire(config);
    Play(1);
    EXPECT_THAT(horse.hits, ElementsAre(0.5f));
    EXPECT_FALSE(bullet.mIsActive);
}

TEST_F(BulletsTest, SpareTheirCasterInARaceUnlessTheyStrikeAll) {
    CommonBulletConfig config;
    config.mStartSpeed = 0;
    // Higher than the number of horses, so the hit limit cannot decide who is struck.
    config.mBulletCanAttackEnemyNum = 5;
    for (const auto [type, casterHits] : {std::pair{EffectTargetType::None, 0},
                                          {EffectTargetType::RaceAll, 1},
                                          {EffectTargetType::RaceExpectCreater, 0}}) {
        mManager.Init();
        Target& caster = AddTarget({0, 0});
        Target& rival = AddTarget({0.1f, 0});
        // The target type belongs to the skill and is set on a new one before the shot, so bullets
        // of earlier rounds, which the fixture still holds, keep their own skill.
        mSkill = std::make_shared<SkillConfig_SmallGame>();
        mSkill->mEffectTargetType = type;
        Fire(config).mCreater = &caster;
        Play(1);
        EXPECT_EQ(caster.hits.size(), casterHits) << EnumName(type);
        EXPECT_EQ(rival.hits.size(), 1) << EnumName(type);
    }
}

TEST_F(BulletsTest, SpawnChildrenAtOnceOrAtIntervals) {
    CommonBulletConfig child;
    child.mStartSpeed = 0;
    child.mOffsetX = 2;
    child.mAdditionalDamageRate = 3;
    CommonBulletConfig parent;
    parent.mStartSpeed = 0;
    parent.mIsUseTriggerBullets = true;
    parent.mTriggerBulletsType = TriggerBulletsType::Immediately;
    parent.mBullets = {child, child};
    Fire(parent, {1, 1});
    Play(1);
    ASSERT_EQ(Bullets(), 3);
    // Children are added behind their parent, so the last object is one of them. It stands at the
    // parent's (1, 1) plus the offset of 2, and its damage is 0.5 × 3 = 1.5.
    const auto& born = static_cast<const BattleBulletObjectData&>(*mManager.mBattleObjectList.back());
    EXPECT_EQ(Vec2(born.mPos), (Vec2{3, 1}));
    EXPECT_EQ(born.mBattleHurtData.mDamage, 1.5f);
    EXPECT_EQ(born.Skill().mEffectTargetType, EffectTargetType::SmallGameAll);
    // Immediate children come once in a parent's life, not in every update.
    Play(5);
    EXPECT_EQ(Bullets(), 3);

    mManager.Init();
    parent.mTriggerBulletsType = TriggerBulletsType::Interval;
    parent.mTriggerBulletsIntervalTime = 0.5f;
    parent.mBullets = {child};
    Fire(parent);
    // The first child comes when a whole interval has passed, in the fifth update and not at the
    // start, and the second comes in the tenth.
    Play(4);
    EXPECT_EQ(Bullets(), 1);
    Play(1);
    EXPECT_EQ(Bullets(), 2);
    Play(5);
    EXPECT_EQ(Bullets(), 3);
}

// Of 400 parents about 120 should have a child. The tolerance of 32 is about three and a half
// standard deviations (the square root of 400 × 0.3 × 0.7 is 9.2), so chance alone rarely fails
// the test.
TEST_F(BulletsTest, SpawnChildrenByChance) {
    CommonBulletConfig parent;
    parent.mStartSpeed = 0;
    parent.mIsUseTriggerBullets = true;
    parent.mTriggerBulletsType = TriggerBulletsType::Immediately;
    parent.mTriggerBulletsProbability = 0.3f;
    parent.mBullets = {CommonBulletConfig{}};
    int born = 0;
    constexpr int kTries = 400;
    for (int i = 0; i < kTries; ++i) {
        Fire(parent);
        Play(1);
        born += Bullets() - 1;
        mManager.Init();
    }
    EXPECT_NEAR(born, kTries * 0.3, kTries * 0.08);

    // A probability of 0 means that no chance is rolled and the child is always born, not that it
    // never is.
    parent.mTriggerBulletsProbability = 0;
    Fire(parent);
    Play(1);
    EXPECT_EQ(Bullets(), 2);
}

TEST_F(BulletsTest, RetireWithTheirCreator) {
    Target& creator = AddTarget({0, 0});
    CommonBulletConfig config;
    config.mIsDestroyWithCreater = true;
    BattleBulletObjectData& bound = Fire(config);
    bound.mCreater = &creator;
    config.mIsDestroyWithCreater = false;
    BattleBulletObjectData& free = Fire(config);
    free.mCreater = &creator;
    Play(1);
    EXPECT_TRUE(bound.mIsActive);
    // The bound bullet looks at its creator's flag in its own update, so it retires in the next
    // one and not at this assignment.
    creator.mIsActive = false;
    Play(1);
    EXPECT_FALSE(bound.mIsActive);
    EXPECT_TRUE(free.mIsActive);
}

TEST_F(BulletsTest, TakeTheirSkillsDefaultsAndDirection) {
    CommonBulletConfig config;
    config.mBulletScale = 3;
    config.mStartDir = 90;
    config.mIsRandomStartDir = true;
    config.mStartDirRange = {-30, 30};
    // A negative default leaves the bullet's own scale of 3 alone, whereas the 2 further down
    // replaces it.
    mSkill->mDefaultBulletScale = -1;
    mSkill->mDefaultBoomRes = "Bullet/Burst";
    auto record = std::make_shared<CommonBulletConfig>(config);
    auto view = BattleBulletObjectUnit::InitByConfig(record, mSkill, 0, nullptr, &mManager);
    EXPECT_EQ(record->mBulletScale, 3);
    EXPECT_EQ(record->mBoomRes, "Bullet/Burst");
    // The start direction of 90 is spread by the random range, which gives 60 to 120. The
    // direction of 0 that is passed in has no part in it here.
    EXPECT_GE(view->Data().mMoveDir, 60);
    EXPECT_LE(view->Data().mMoveDir, 120);

    mSkill->mDefaultBulletScale = 2;
    mSkill->mIsBulletMoveDirWithCreater = true;
    // InitByConfig changed the first record, so the second case starts from a new copy of the
    // config.
    record = std::make_shared<CommonBulletConfig>(config);
    view = BattleBulletObjectUnit::InitByConfig(record, mSkill, 45, nullptr, &mManager);
    EXPECT_EQ(record->mBulletScale, 2);
    // With the creator's direction in use the course is 45 + 90 = 135 exactly: the random range is
    // not applied, although it is still switched on.
    EXPECT_EQ(view->Data().mMoveDir, 135);
}

/// A volley of a dodge game: two bullets heading right, with a warning mark.
class VolleysTest : public BulletsTest {
protected:
    VolleysTest() {
        mSkill->mIsStartWithCreater = false;
        mSkill->mDefaultBulletMoveDir = 180;
        mSkill->mBullets.resize(2);
        mSkill->mBullets[1].mStartSpeed = 4;
    }

    // Wires a cast by hand and starts it. It shares mSkill and does not copy it, so parameters
    // that change the template are still there for the next cast. The tests step the cast alone
    // and never play the manager, so fired bullets keep their first position and their full
    // appearance delay.
    std::shared_ptr<BattleSkillExecution> Cast(Parameters parameters) {
        const auto cast = std::make_shared<BattleSmallGameExecution>();
        cast->mSkillConfig = mSkill;
        cast->mBattleManager = &mManager;
        cast->SetParameter(std::move(parameters));
        cast->StartExecution();
        return cast;
    }

    // Keeps the manager's order, which is the order of the skill's bullet list, so index 1 is the
    // bullet that was given its own speed.
    std::vector<BattleBulletObjectData*> Fired() const {
        std::vector<BattleBulletObjectData*> bullets;
        for (const auto& data : mManager.mBattleObjectList) {
            if (auto* bullet = dynamic_cast<BattleBulletObjectData*>(data.get()))
                bullets.push_back(bullet);
        }
        return bullets;
    }
};

// A change of phase takes an update of its own: the second update ends the wind-up but fires
// nothing, and the third fires both bullets and moves on to the wind-down.
TEST_F(VolleysTest, FireOnceBetweenAWindUpAndAWindDown) {
    const auto cast = Cast({{"WarningTimer", 0.5f}, {"ChangePos", Vec2{2, 3}}});
    cast->BattleUpdate(0.1f);
    EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::BEHIND_SHAKE);
    cast->BattleUpdate(0.1f);
    EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::EXECUTE);
    EXPECT_TRUE(Fired().empty());

    cast->BattleUpdate(0.1f);
    ASSERT_EQ(Fired().size(), 2);
    EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
    for (const BattleBulletObjectData* bullet : Fired()) {
        EXPECT_EQ(Vec2(bullet->mPos), (Vec2{2, 3}));
        EXPECT_EQ(bullet->mAppearDelayTimer, 0.5f);
        EXPECT_EQ(bullet->mMoveDir, 180);
    }
    EXPECT_EQ(Fired()[1]->mMoveSpeed, 4);

    cast->BattleUpdate(0.2f);
    EXPECT_FALSE(cast->mIsFinish);
    cast->BattleUpdate(0.1f);
    EXPECT_TRUE(cast->mIsFinish);
    // An update after the finish must not fire the volley again.
    cast->BattleUpdate(0.1f);
    EXPECT_EQ(Fired().size(), 2);
}

TEST_F(VolleysTest, WithNoWindUpFireInTheirSecondUpdate) {
    // Even an empty wind-up costs one update, because the first one just changes the phase.
    mSkill->mBehindShakeTime = 0;
    const auto cast = Cast({{"WarningTimer", 0}, {"ChangePos", Vec2{}}});
    cast->BattleUpdate(0.1f);
    EXPECT_TRUE(Fired().empty());
    cast->BattleUpdate(0.1f);
    EXPECT_EQ(Fired().size(), 2);
}

// Shows which values outlast a cast. Speed 7 and the use of the creator's direction stay in the
// shared template, while the direction of 90 and the wait of 0.25 belong to the first cast. The
// second therefore flies at 0 and waits for its warning time of 1.
TEST_F(VolleysTest, LeaveTheGamesValuesInTheirTemplate) {
    mSkill->mBehindShakeTime = 0;
    // Whole numbers arrive as integers.
    const auto first = Cast({{"WarningTimer", 1},
                             {"BulletWaitTimer", 0.25f},
                             {"StartMoveDir", 90},
                             {"MoveSpeed", 7},
                             {"ChangePos", Vec2{}}});
    first->BattleUpdate(0.1f);
    first->BattleUpdate(0.1f);
    ASSERT_EQ(Fired().size(), 2);
    EXPECT_EQ(Fired()[0]->mMoveDir, 90);
    EXPECT_EQ(Fired()[0]->mAppearDelayTimer, 0.25f);
    EXPECT_EQ(Fired()[1]->mMoveSpeed, 7);
    EXPECT_TRUE(mSkill->mIsBulletMoveDirWithCreater);

    mManager.Init();
    const auto second = Cast({{"WarningTimer", 1}, {"ChangePos", Vec2{}}});
    second->BattleUpdate(0.1f);
    second->BattleUpdate(0.1f);
    ASSERT_EQ(Fired().size(), 2);
    EXPECT_EQ(Fired()[0]->mMoveDir, 0);
    EXPECT_EQ(Fired()[0]->mAppearDelayTimer, 1);
    EXPECT_EQ(Fired()[1]->mMoveSpeed, 7);
}

TEST_F(VolleysTest, SpeakOnlyOnceTheyHaveRunLongEnough) {
    mSkill->mIsTalk = true;
    mSkill->mTalkString = "Hup!";
    mSkill->mTalkDelayTime = 0.5f;
    mSkill->mNeedTime = 0.2f;
    mSkill->mBehindShakeTime = 0;
    const auto cast = Cast({{"WarningTimer", 0}, {"ChangePos", Vec2{}}});
    cast->BattleUpdate(0.1f);
    // The cast has now run 0.1 + 0.3 = 0.4 seconds, which is short of the 0.5 before it may talk,
    // although it has already reached its wind-down.
    cast->BattleUpdate(0.3f);
    EXPECT_FALSE(cast->mIsAlreadyTalk);
    EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

} // namespace
} // namespace paddock
