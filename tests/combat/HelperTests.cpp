/*
 * Checks the static helpers of GameFunction and the bounds of Range with small hand-placed units.
 * Positions and rotations are written straight into the view behind a unit, and the helpers are
 * expected to pick them up from there.
 */
#include "combat/Range.h"
#include "combat/helpers/GameFunction.h"
#include "support/CombatTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using HelperTest = CombatTest;

TEST_F(HelperTest, AnEnemyUnitSeesTheAffectedTeamsFromItsOwnSide) {
    using enum GroupType;
    // For a unit that is exactly EnemyTeam, self and enemy trade places and the neutral bit passes
    // through. The first row is the odd one: with both teams affected the result is SelfTeam
    // alone, not both. A unit that also has the SelfTeam bit sees the teams unchanged.
    const std::tuple<GroupType, GroupType, GroupType> cases[] = {
        {EnemyTeam, SelfTeam | EnemyTeam, SelfTeam},
        {EnemyTeam, EnemyTeam, SelfTeam},
        {EnemyTeam, SelfTeam, EnemyTeam},
        {EnemyTeam, NeutralTeam, NeutralTeam},
        {EnemyTeam, SelfTeam | NeutralTeam, EnemyTeam | NeutralTeam},
        {SelfTeam, EnemyTeam, EnemyTeam},
        {SelfTeam | EnemyTeam, EnemyTeam, EnemyTeam},
    };
    for (const auto& [unit, affect, seen] : cases)
        EXPECT_EQ(GameFunction::ConverGroup(unit, affect), seen) << int(unit) << " " << int(affect);
}

TEST_F(HelperTest, DistancesRunOnTheGroundBetweenBorders) {
    UnitEntity* a = MakeUnit();
    UnitEntity* b = MakeUnit();
    ViewOf(*a).position = {0, 7, 0};
    ViewOf(*b).position = {1.5f, -3, 0};
    // Height is ignored, so the centres lie 1.5 apart, and taking off a radius of 1 for both units
    // gives -0.5. Overlapping units thus have a negative distance, while the point version below
    // stops at 0.
    EXPECT_FLOAT_EQ(GameFunction::UnitDistance(a, b), -0.5f);
    EXPECT_EQ(GameFunction::UnitDistance(a, nullptr), std::numeric_limits<float>::max());
    EXPECT_EQ(GameFunction::DistancePointToUnitBorder({0, 0, 0}, a), 0);
    EXPECT_FLOAT_EQ(GameFunction::DistancePointToUnitBorder({0, 0, 3}, a), 2);
    EXPECT_EQ(GameFunction::ConvertViewToLogicPosition({1, 2, 3}), Vec3(1, 2, 0));
    EXPECT_TRUE(Range::Max.ContainValue(-1e30f) && Range::Max.ContainValue(1e30f));
    // A range whose ends are swapped contains nothing, not even a value between them.
    EXPECT_FALSE((Range{2, 1}).ContainValue(1.5f));
}

TEST_F(HelperTest, AReleasesFindersPickTheAttackerOrTheAttacked) {
    UnitEntity* attacker = MakeUnit();
    UnitEntity* attacked = MakeUnit();
    ViewOf(*attacker).position = {1, 1, 0};
    ViewOf(*attacker).rotation = 40;
    ViewOf(*attacked).position = {5, 5, 0};

    PositionFinder finder(ActionExcutionReason::Behavior);
    finder.mPositionFinderType = PositionFinderType::UnitPosition;
    finder.OnValueChanged_PositionFinderType();
    finder.mUnitFinder->mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::AttackedUnit;
    // While the unit finder's reason is still Behavior its skill selector has no say, and the
    // point passed in comes back.
    EXPECT_EQ(GameFunction::GetPosition(finder, attacker, attacked, {9, 9, 9}), Vec3(9, 9, 9));
    finder.mUnitFinder->mReason = ActionExcutionReason::SkillRelease;
    EXPECT_EQ(GameFunction::GetPosition(finder, attacker, attacked, {9, 9, 9}), Vec3(5, 5, 0));
    // Without an attacked unit the attacker's position is used instead.
    EXPECT_EQ(GameFunction::GetPosition(finder, attacker, nullptr, {9, 9, 9}), Vec3(1, 1, 0));

    DirectionFinder above;
    above.mAngelOffset = 5;
    // The point is right at the attacker's x and y and differs in z alone, which gives no heading,
    // so the result is the rotation 40 plus 5.
    EXPECT_FLOAT_EQ(GameFunction::GetDirectionRotation(above, attacker, attacked, {1, 1, 8}), 45);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
