#pragma once

#include "combat/executions/Finders.h"
#include "combat/units/UnitTypes.h"
#include "engine/core/Math.h"

namespace paddock::inline Velmo::Combat {

/// The framework's own rules of sides, distances and positions, and its finders read for a skill's release.
/// Distances lie on the ground plane (x and z).
namespace GameFunction {

/// For a unit of the enemy team, the affected teams seen from its side; for any other, unchanged.
GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup);
/// Between the units' borders, so it may be negative; the largest number when either is absent.
float UnitDistance(const UnitEntity* unit, const UnitEntity* unit2);
/// From a point to a unit's border, never below 0; the largest number when the unit is absent.
float DistancePointToUnitBorder(Vec3 position, const UnitEntity* unit);
Vec3 ConvertLogicToViewPosition(Vec3 position);
/// The position with z set to 0.
Vec3 ConvertViewToLogicPosition(Vec3 position);

/// Null unless the finder is for a skill's release; then the attacked unit when it is given and chosen, else the
/// attacker.
UnitEntity* GetUnitWithSkillRelease(const UnitFinder& finder, UnitEntity* attackUnit, UnitEntity* attackedUnit);
/// The finder's point; its offset and view point are not applied.
Vec3 GetPosition(const PositionFinder& finder, UnitEntity* attackUnit, UnitEntity* attackedUnit, Vec3 inputPos);
/// Degrees, offset included; a unit direction that picks no unit counts 0 before the offset.
float GetDirectionRotation(const DirectionFinder& finder, UnitEntity* attackUnit, UnitEntity* targetUnit, Vec3 point);

} // namespace GameFunction

} // namespace paddock::inline Velmo::Combat
