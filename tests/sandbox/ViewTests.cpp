/*
 * Checks that a battle unit and the view that shows it stay in step. In the unit tests a sandbox
 * battle adds a view, and one engine step follows before the test reaches the unit through the
 * view's mUnitEntity. Place and size are then read back through the unit, while attributes are set
 * on the unit and read back from the view's mirror fields. Several tests destroy one side and go
 * on using the other, so they take the unit's pointer while the view still lives. The last test
 * covers the display of a damage sector, which needs no unit.
 */
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/skills/DamageRangeConfig.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "combat/views/AnimationConfig.h"
#include "combat/views/GameUnitView.h"
#include "combat/views/ShowBattleInfo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "support/CombatSandbox.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

/// A view that notes when it hears that the battle has begun.
class NotedView final : public UnitViewBase {
public:
    // Counts rather than sets a flag, so that a start heard twice shows as 2 and fails the test.
    void OnGameStart() override { ++started; }
    int started = 0;
};

class ViewTest : public EngineTest {
protected:
    // Built after the EngineTest base and destroyed before it, so the battle lives wholly within
    // the base's lifetime.
    SandboxBattle mBattle;
};

TEST_F(ViewTest, AViewHearsTheStartOnceWhetherItCameBeforeOrAfter) {
    auto& early = mBattle.AddUnit<NotedView>(std::make_shared<UnitDataObject>(), GroupType::SelfTeam, {});
    mEngine.Step();
    EXPECT_EQ(early.started, 0);
    // The start falls between the two units: the first has already been through a frame, the
    // second joins a battle under way. Both must end at exactly 1.
    mBattle.Context().StartBattle();
    auto& late = mBattle.AddUnit<NotedView>(std::make_shared<UnitDataObject>(), GroupType::EnemyTeam, {});
    mEngine.Step();
    EXPECT_EQ(early.started, 1);
    EXPECT_EQ(late.started, 1);
}

TEST_F(ViewTest, StartingModifiersGoThroughTheAttributeRules) {
    auto& view = mBattle.AddUnit(std::make_shared<UnitDataObject>(), GroupType::SelfTeam, {3, 4, 5});
    // Set after the unit is added but before the first step, so the modifier is in place when the
    // starting attributes are worked out. An addition of 50 giving 150 leaves 100 as the maximum
    // without it.
    view.mAttributeModifyList = {{AttributeType::MaxHPAdd, 50}};
    mEngine.Step();
    const UnitEntity& unit = *view.mUnitEntity;
    EXPECT_EQ(unit.mAttributeComponent->GetByKey(AttributeType::MaxHP), 150);
    // Hit points must start at the raised maximum, not at the 100 that held before the modifier.
    EXPECT_EQ(unit.mAttributeComponent->GetByKey(AttributeType::Hp), 150);
    // The unit was added at depth 5, yet its place reads back with depth 0.
    EXPECT_EQ(view.GetPosition(), Vec3(3, 4, 0));
    mEngine.Step();
    EXPECT_EQ(view.mMaxHp, 150);
}

TEST_F(ViewTest, AUnitOutlivesItsViewWhereTheViewLastPutIt) {
    UnitViewBase& view = mBattle.AddUnit("Knight", {-3, 2, 0});
    mBattle.AddUnit("Wolf", {3, 2, 0});
    mEngine.Step();
    mBattle.Context().StartBattle();
    // Taken before the node is destroyed, because the view must not be used to reach the unit
    // after that.
    UnitEntity* knight = view.mUnitEntity;
    view.GetNode().Destroy();
    mEngine.Step();
    // The knight's AI goes on reading its place and size, now without the view.
    mEngine.Play(0.5f);
    EXPECT_EQ(UnitViewBase::Of(knight), nullptr);
    // The knight started at x = -3 with the wolf at x = 3, so a greater x shows that it still
    // walks without a view. Only the direction is checked, not the distance.
    EXPECT_GT(knight->mPosition().x, -3);
    EXPECT_FLOAT_EQ(knight->mUnitViewComponent->GetRaduis(), 0.5f);
    EXPECT_FLOAT_EQ(knight->Radius(), 0.5f);
    Entity::Destroy(knight);
    mEngine.Step();
    // Reads the entity after its destruction, so this relies on the object's memory outlasting its
    // disposal.
    EXPECT_TRUE(knight->IsDisposed);
}

TEST_F(ViewTest, AGoneUnitStaysWhereItLastStoodAfterItsViewIsFreed) {
    auto& view = dynamic_cast<GameUnitView&>(mBattle.AddUnit("Knight", {-3, 2, 0}));
    mEngine.Step();
    UnitEntity* knight = view.mUnitEntity;
    // Read only for its effect: the unit now holds a copy of its first place, (-3, 2).
    std::ignore = knight->mPosition();
    // Moved since the unit last read its place, so that its copy is stale as it goes.
    view.GetNode().SetPosition({2, -1, 0});
    // No read or step comes between the move and this call, so the unit must pick up (2, -1) from
    // the view as it goes, or the check below finds the old place.
    Entity::Destroy(knight);
    mEngine.Step();
    EXPECT_EQ(knight->mPosition(), Vec3(2, -1, 0));
    EXPECT_FLOAT_EQ(knight->Radius(), 0.5f);
    // With the view gone, the unit's own copy is the only place left to write to and must still
    // accept a new value.
    knight->SetPosition({5, 5, 0});
    EXPECT_EQ(knight->mPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(knight->mUnitViewComponent->mUnitView(), nullptr);
}

TEST_F(ViewTest, AUnitsPlaceAndSizeFollowItsViewHoweverTheViewChanges) {
    auto& view = dynamic_cast<GameUnitView&>(mBattle.AddUnit("Knight", {-3, 2, 0}));
    mEngine.Step();
    UnitEntity& knight = *view.mUnitEntity;
    Node& battle = mBattle.Context().GetNode();
    // The order matters: each change acts on what the earlier ones left, so the later moves and
    // turns run in a battle that has already been moved.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the unit moves", [&] { knight.SetPosition({1, 1, 0}); }},
        {"the node moves", [&] { view.GetNode().SetPosition({2, -1, 0}); }},
        {"the unit moves again", [&] { knight.SetPosition({4, 0, 0}); }},
        {"the battle moves", [&] { battle.SetPosition({10, 5, 0}); }},
        {"the unit moves within the moved battle", [&] { knight.SetPosition({3, 3, 0}); }},
        {"the node turns", [&] { view.GetNode().SetRotation({0, 0, 90}); }},
        {"the battle turns", [&] { battle.SetRotation({0, 0, 90}); }},
        {"the model changes",
         [&] {
             view.mAnimationConfig->mModeRadius = 0.7f;
             view.UpdateMode("Sandbox/Spark", 1);
         }},
    };
    for (const auto& [change, make] : changes) {
        // Read before each change, so that the unit holds a copy that the change makes stale.
        std::ignore = knight.mPosition();
        std::ignore = knight.Radius();
        make();
        // Compared with the view's own answer instead of fixed numbers, so the check holds
        // whatever the parent's move and turn do to the result.
        EXPECT_EQ(knight.mPosition(), view.GetPosition()) << change;
        EXPECT_FLOAT_EQ(knight.Radius(), view.GetRaduis()) << change;
    }
    // The loop would also pass if both sides had kept the old radius, so the new value is pinned
    // here.
    EXPECT_FLOAT_EQ(knight.Radius(), 0.7f);
}

TEST_F(ViewTest, TheMirrorShowsEachChangeOfTheUnitsAttributesByTheNextFrame) {
    UnitViewBase& view = mBattle.AddUnit("Knight", {});
    mEngine.Step();
    AttributeComponent& attributes = *view.mUnitEntity->mAttributeComponent;
    // The fields must stand in the same order as in the tuple below, since the two are compared
    // position by position.
    const auto mirrored = [&] {
        return std::tuple(view.mHp, view.mMaxHp, view.mAttack, view.mMoveSpeed, view.mCritRate, view.mCritMulti,
                          view.mAttackInterval);
    };
    // Converts the raw attributes to the units of the mirror: the critical chance is divided by
    // 100, and the multiplier gains 100, so a multiplier set to 77 must show as 177. The
    // comparison is exact even for the floats.
    const auto actual = [&] {
        return std::tuple(attributes[AttributeType::Hp], attributes[AttributeType::MaxHP],
                          attributes[AttributeType::AttackPower],
                          static_cast<float>(attributes[AttributeType::MoveSpeed]),
                          static_cast<float>(attributes[AttributeType::CritProbability]) / 100,
                          attributes[AttributeType::CritMultiplier] + 100, attributes.mAttackInterval);
    };
    EXPECT_EQ(mirrored(), actual());
    // Each a change through a different rule: a part, a carried maximum, the interval, a final, a fall in hit points.
    const std::vector<std::function<void()>> changes = {
        [&] { attributes.Set(AttributeType::AttackPowerAdd, 7); },
        [&] { attributes.Set(AttributeType::MaxHPAdd, 40); },
        [&] { attributes.Set(AttributeType::AttackSpeedPct, 50); },
        [&] { attributes.Set(AttributeType::CritMultiplier, 77); },
        [&] { attributes.Set(AttributeType::Hp, attributes[AttributeType::Hp] - 25); },
        [&] { attributes.Set(AttributeType::MoveSpeedBase, 9); },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        const auto before = actual();
        changes[change]();
        // Guards the test itself: a change that altered none of these values would let the mirror
        // pass without having been updated.
        ASSERT_NE(actual(), before) << change;
        mEngine.Step();
        EXPECT_EQ(mirrored(), actual()) << change;
        // A further frame without a new change must leave the mirror right, not only the frame
        // that carried the change over.
        mEngine.Step();
        EXPECT_EQ(mirrored(), actual()) << change;
    }
}

TEST_F(ViewTest, AUnitWhoseViewWentChangesItsAttributesWithoutTellingTheView) {
    UnitViewBase& view = mBattle.AddUnit("Knight", {});
    mEngine.Step();
    UnitEntity* knight = view.mUnitEntity;
    view.GetNode().Destroy();
    mEngine.Step();
    mEngine.Step();
    // The view is freed by now: the sanitizer build catches a change that still marks it.
    knight->mAttributeComponent->Set(AttributeType::AttackPowerAdd, 5);
    // The link through which a change marks the view must be cut once the view is gone, while the
    // change itself still takes effect.
    EXPECT_EQ(knight->mAttributeComponent->mChangeMark, nullptr);
    EXPECT_EQ(knight->mAttributeComponent->GetByKey(AttributeType::AttackPowerAdd), 5);
}

TEST_F(ViewTest, AModelsSettingsGiveTheRadiusThePointsAndTheAnimations) {
    UnitViewBase& view = mBattle.AddUnit("Knight", {});
    mEngine.Step();
    auto& game = dynamic_cast<GameUnitView&>(view);
    // Stops the test here on a null config, because the checks below dereference it.
    ASSERT_NE(game.mAnimationConfig, nullptr);
    EXPECT_FLOAT_EQ(game.GetRaduis(), 0.5f);
    EXPECT_EQ(game.GetPointObject(ViewPointType::HardTop)->Name(), "Head");
    // The foot point is the model's own node, whereas the top point is a separate node named
    // "Head".
    EXPECT_EQ(game.GetPointObject(ViewPointType::Foot), &game.mAnimationConfig->GetNode());
    EXPECT_FLOAT_EQ(game.GetAnimTotalTime(AnimationType::DefaultAttack), 0.4f);
    EXPECT_FLOAT_EQ(game.GetAnimKeyPointLeftTime(AnimationType::Release), 0.3f);
    EXPECT_FLOAT_EQ(game.GetAnimTotalTime(AnimationType::Move), 1);
    EXPECT_FLOAT_EQ(game.GetAnimKeyPointTime(AnimationType::Move), 0);

    // Set before the animation is played: a requested speed of 1 under a time scale of 2 must give
    // an animator speed of 2.
    mBattle.Context().mTimeScale = 2;
    game.PlayAnimation(AnimationType::DefaultAttack, 1);
    EXPECT_EQ(game.mAnimator->StateName(), "Attack");
    EXPECT_FLOAT_EQ(game.mAnimator->Speed(), 2);
}

TEST_F(ViewTest, TheWolfsSmallerModelHasASmallerRadius) {
    UnitViewBase& view = mBattle.AddUnit("Wolf", {});
    mEngine.Step();
    EXPECT_FLOAT_EQ(view.GetRaduis(), 0.4f);
}

TEST_F(ViewTest, ASectorsDisplayIsTurnedByItsRotationAndGoesAfterItsTime) {
    ShowBattleInfo& info = World::Get().CreateNode("Info").Add<ShowBattleInfo>();
    info.mShowTemplate = "Sandbox/Area";
    mEngine.Step();
    DamageRangeConfig sector;
    sector.mDamageRangeType = DamageRangeType::Sector;
    sector.mAngel = 60;
    sector.mMaxRange = 3;
    Node& root = mBattle.Context().GetNode();
    // Each pair is a rotation and the angle expected in the material. Both fit 60 minus the
    // rotation, wrapped into a full turn: 60 gives 0, and 90 gives -30, which is 330.
    for (const auto [rotation, angle] : {std::pair{60.0f, 0.0f}, std::pair{90.0f, 330.0f}}) {
        info._showDamageRange({1, 0, 0}, rotation, sector, 0);
        // The display is added under the battle's node, not under the "Info" node, and the newest
        // child is the last.
        Node& shown = root.Child(root.ChildCount() - 1);
        EXPECT_FLOAT_EQ(shown.Scale().x, 3);
        const MaterialParameters& material = *shown.Get<MaterialParameters>();
        // The material takes the part left out of the circle: 360 less the sector's 60 is 300.
        EXPECT_FLOAT_EQ(material.GetFloat("_Arc1"), 300);
        EXPECT_FLOAT_EQ(material.GetFloat("_Angle"), angle) << rotation;
    }
    // Counted while both displays stand, so that exactly two fewer children means both have gone
    // and nothing else has.
    const int shown = root.ChildCount();
    mEngine.Play(0.3f);
    EXPECT_EQ(root.ChildCount(), shown - 2);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
