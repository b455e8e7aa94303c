/*
 * Checks effects, drawing depth, pausing, the object pool and the pop-up message with a real arena
 * and engine. Effects are built from one small animated template, added to the arena, given their
 * data and then played for a while. The tests hold their effects by shared pointer, so they can
 * still ask an effect about its node after the arena has let go of both.
 */
#include "ArenaTest.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

class SceneObjectsTest : public ArenaTest {
protected:
    std::shared_ptr<BattleEffectObjectUnit> AddEffect() {
        auto effect = mArena.CreateEffectUnit(*mPuff);
        mArena.AddBattleUnit(effect);
        return effect;
    }

    std::unique_ptr<Node> mPuff =
        BuildTemplate(XmlElement::Parse(R"(<Animator name="Puff"><state name="Go" length="1"/></Animator>)", "puff"));
};

// The lifetime counts from the appearance and not from the creation: 0.5 + 1 = 1.5 seconds. The
// effect is therefore still there at 1.4 and gone at 1.6.
TEST_F(SceneObjectsTest, AnEffectAppearsAfterItsDelayAndGoesAfterItsLifetime) {
    const auto effect = AddEffect();
    effect->Data().mAppearDelayTimer = 0.5f;
    effect->Data().mNeedDisappearTime = 1;
    effect->Data().mCurDirection = BattleObjectDirectionType::UP;

    mEngine.Play(0.4f);
    EXPECT_FALSE(effect->mObj->IsShown());
    mEngine.Play(1);
    EXPECT_TRUE(effect->mObj->IsShown());
    EXPECT_EQ(effect->mObj->Scale().x, -1);

    mEngine.Play(0.2f);
    // The node is destroyed with the effect, and this reference to it then reads as empty.
    EXPECT_FALSE(effect->mObj);
    EXPECT_TRUE(mArena.BattleUnits().empty());
    EXPECT_TRUE(mArena.manager.mBattleObjectList.empty());
}

TEST_F(SceneObjectsTest, AChasingEffectEndsAtItsTarget) {
    BattleHorseObjectData& horse = AddHorse();
    horse.SetPosWithOutZ({3, 4});
    const auto effect = AddEffect();
    // The horse is 5 units away, so a speed of 10 takes half a second: at 0.25 seconds the effect
    // is halfway, at y = 2.
    effect->Data().SetFollowUnit(horse.shared_from_this(), 10);

    mEngine.Play(0.25f);
    EXPECT_NEAR(effect->mObj->Position().y, 2, 0.01f);
    mEngine.Play(0.3f);
    EXPECT_FALSE(effect->Data().mIsActive);
}

// A smaller z is nearer to the front. The layer decides first, which is why the top layer is tried
// far up at y = 9 and the bottom one far down at -9. Within a layer the lower object is in front,
// so -1 comes before the horse and 1 behind it.
TEST_F(SceneObjectsTest, LayersAndHeightDecideWhatIsInFront) {
    const auto depthOf = [&](BattleObjectHierarchyType layer, float y) {
        const auto effect = AddEffect();
        effect->Data().mBattleObjectHierarchyType = layer;
        effect->Data().SetPosWithOutZ({0, y});
        mEngine.Step();
        return effect->mObj->Position().z;
    };
    using enum BattleObjectHierarchyType;
    const float horse = AddHorse().mPos.z;
    const std::vector frontToBack{depthOf(TOP_LAYER, 9),   depthOf(DEFAULT, 9),      depthOf(COMMON_UNIT, -1), horse,
                                  depthOf(COMMON_UNIT, 1), depthOf(BOTTOM_LAYER, -9)};
    // With less_equal as the order, two equal depths count as unsorted, so the depths must
    // strictly increase.
    EXPECT_TRUE(std::ranges::is_sorted(frontToBack, std::less_equal{}));
}

TEST_F(SceneObjectsTest, PausingStopsTimeAndResumingBringsTheScaleBack) {
    const auto effect = AddEffect();
    mArena.manager.mTimeScale = 3;
    // A resume without a pause must leave the scale of 3 alone, and the second pause must not
    // store the stopped time as the scale to bring back. Half a second then counts as 0.5 × 3 =
    // 1.5.
    mArena.Resume();
    mArena.Pause();
    mArena.Pause();
    mEngine.Play(5);
    EXPECT_EQ(effect->Data().mBattleEffectTimer, 0);

    mArena.Resume();
    mEngine.Play(0.5f);
    EXPECT_NEAR(effect->Data().mBattleEffectTimer, 1.5f, 0.01f);

    effect->Data().EnterStaticState();
    mEngine.Play(5);
    EXPECT_EQ(effect->mAnimator->Speed(), 0);
    mArena.manager.DestroyUnitByKey(effect->Data().mUniqueKey);
    mEngine.Step();
    EXPECT_FALSE(effect->mObj);
}

TEST_F(SceneObjectsTest, ThePoolHandsOutEachCopyOnceAndOutlivesItsScene) {
    ScenePool pool;
    pool.Fill(*mPuff, 3, &mSettings);
    const ObjectPoolDataPtr first = pool.Take(*mPuff);
    EXPECT_TRUE(first->mObject->IsShown());
    // The second copy is handed out while the first is in use. Once the first is given back, it is
    // taken again before the third.
    EXPECT_EQ(pool.Take(*mPuff)->mUniqueKey, 2);
    ScenePool::DestroyObjectPoolData(*first);
    EXPECT_EQ(pool.Take(*mPuff), first);

    // Destroying the parent takes the pooled nodes with it. The pool must notice this and build a
    // new copy, whose key goes on from the three used before.
    mSettings.Destroy();
    mEngine.Step();
    const ObjectPoolDataPtr late = pool.Take(*mPuff);
    EXPECT_EQ(late->mUniqueKey, 4);
    EXPECT_TRUE(late->mObject->IsShown());
}

TEST_F(SceneObjectsTest, AMessagePopsUpAndIsGoneWithinASecond) {
    Node& hud = Spawn(R"(<BattleShowInfoManager>
        <Text field="mCommonStringGroupObject mTextCommonString" active="false"/></BattleShowInfoManager>)");
    BattleShowInfoManager::Instance()->ShowCommonMsg("3");
    mEngine.Play(0.5f);
    EXPECT_TRUE(hud.Child(0).IsShown());
    EXPECT_EQ(hud.Child(0).Scale().x, 1);
    mEngine.Play(0.5f);
    EXPECT_EQ(hud.Child(0).Scale().x, 0);
}

} // namespace
} // namespace paddock
