/*
 * Answers questions of side, distance, position and angle from the arguments alone, keeping no
 * state. The finder functions build on each other: an angle may need two positions or a unit, and
 * a position may need a unit. Missing units or finders lead to fallbacks such as kFar, the input
 * point or an angle of 0.
 */
#include "combat/helpers/GameFunction.h"

#include <limits>

#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat::GameFunction {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

float Rotation(const UnitEntity* unit) {
    return unit ? unit->mRotation() : 0;
}

} // namespace

GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup) {
    if (unitGroup != GroupType::EnemyTeam)
        return affectGroup;
    // Only the side bit is exchanged and the other bits stay: for an enemy unit, an affectGroup of
    // EnemyTeam becomes SelfTeam, and SelfTeam becomes EnemyTeam.
    const auto bits = static_cast<int32_t>(affectGroup);
    constexpr auto self = static_cast<int32_t>(GroupType::SelfTeam), enemy = static_cast<int32_t>(GroupType::EnemyTeam);
    if (bits & enemy)
        return static_cast<GroupType>((bits & ~enemy) | self);
    if (bits & self)
        return static_cast<GroupType>((bits & ~self) | enemy);
    return affectGroup;
}

float UnitDistance(const UnitEntity* unit, const UnitEntity* unit2) {
    if (!unit || !unit2)
        return kFar;
    // Centres 5 apart with radii 1 and 2 give 2; centres 2 apart give -1, an overlap.
    return MathHelper::Vector3DistanceXZ(unit->mPosition(), unit2->mPosition()) - unit->Radius() - unit2->Radius();
}

float DistancePointToUnitBorder(Vec3 position, const UnitEntity* unit) {
    if (!unit)
        return kFar;
    const float distance = MathHelper::Vector3DistanceXZ(position, unit->mPosition()) - unit->Radius();
    return distance <= 0 ? 0 : distance;
}

Vec3 ConvertLogicToViewPosition(Vec3 position) {
    return position;
}

Vec3 ConvertViewToLogicPosition(Vec3 position) {
    return {position.x, position.y, 0};
}

UnitEntity* GetUnitWithSkillRelease(const UnitFinder& finder, UnitEntity* attackUnit, UnitEntity* attackedUnit) {
    if (finder.mReason != ActionExcutionReason::SkillRelease)
        return nullptr;
    // A choice of AttackedUnit without an attacked unit falls through to the attacker.
    if (attackedUnit && finder.mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit)
        return attackedUnit;
    return attackUnit;
}

Vec3 GetPosition(const PositionFinder& finder, UnitEntity* attackUnit, UnitEntity* attackedUnit, Vec3 inputPos) {
    switch (finder.mPositionFinderType) {
    case PositionFinderType::Custom:
        return finder.mCustomPosition;
    case PositionFinderType::UnitPosition: {
        const UnitEntity* unit =
            finder.mUnitFinder ? GetUnitWithSkillRelease(*finder.mUnitFinder, attackUnit, attackedUnit) : nullptr;
        // No unit finder, a reason other than SkillRelease or an absent unit all end at the input
        // point.
        return unit ? unit->mPosition() : inputPos;
    }
    default:
        return inputPos;
    }
}

float GetDirectionRotation(const DirectionFinder& finder, UnitEntity* attackUnit, UnitEntity* targetUnit, Vec3 point) {
    float angle = 0;
    switch (finder.mDirectionType) {
    case DirectionType::TwoDotDirection:
        if (finder.mPositionFinderStart && finder.mPositionFinderEnd) {
            const Vec3 end = GetPosition(*finder.mPositionFinderEnd, attackUnit, targetUnit, point);
            const Vec3 start = GetPosition(*finder.mPositionFinderStart, attackUnit, targetUnit, point);
            // Subtracting start from end points from start to end: (1, 0, 0) to (4, 0, 0) gives
            // (3, 0, 0).
            angle = MathHelper::GetRotationByDirection(end - start);
        }
        break;
    case DirectionType::UnitDirection:
        if (finder.mUnitFinder)
            angle = Rotation(GetUnitWithSkillRelease(*finder.mUnitFinder, attackUnit, targetUnit));
        break;
    case DirectionType::InputDirection: {
        const Vec3 from = attackUnit ? attackUnit->mPosition() : Vec3{};
        angle = point.x == from.x && point.y == from.y ? Rotation(attackUnit)
                                                       : MathHelper::GetRotationByDirection(point - from);
        break;
    }
    }
    // The sum is not wrapped: 350 with an offset of 20 returns 370.
    return angle + finder.mAngelOffset;
}

} // namespace paddock::inline Velmo::Combat::GameFunction
