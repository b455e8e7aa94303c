/*
 * Turns configured finders into units, numbers, points and angles, reading the context of one
 * execution without changing it. Units come first: positions and directions both go through
 * GetUnit. GetPosition and GetDirection call each other, since an offset needs a direction and a
 * direction between two points needs positions, so nested finders must come to an end.
 */
#include "combat/executions/ExecData.h"

#include "combat/abilities/AbilityEntity.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/units/UnitEntity.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {
namespace {

float ViewRotation(const UnitEntity* unit) {
    return unit ? unit->mRotation() : 0;
}

Vec3 ViewPosition(const UnitEntity* unit) {
    return unit ? unit->mPosition() : Vec3{};
}

} // namespace

UnitEntity* ExecData::operator[](BehaviorSelectUnitType type) const {
    // Any value but ExcutorUnit picks the input unit; the two selectors below fall back in the
    // same way.
    return type == BehaviorSelectUnitType::ExcutorUnit ? mBehaviorExcutorUnit : mBehaviorInputUnit;
}

UnitEntity* ExecData::operator[](SkillReleaseSelectUnitType type) const {
    return type == SkillReleaseSelectUnitType::ReleaseUnit ? mSkillReleaseUnit : mSkillAttackedUnit;
}

UnitEntity* ExecData::operator[](BuffSelectUnitType type) const {
    return type == BuffSelectUnitType::BindUnit ? mBuffBindUnit : mBuffTriggerUnit;
}

UnitEntity* ExecData::GetUnit(const UnitFinder* finder) const {
    if (!finder)
        return nullptr;
    if (finder->mSpecifyUnit)
        return finder->mSpecifyUnit;
    switch (finder->mReason) {
    case ActionExcutionReason::Behavior:
        return (*this)[finder->mBehaviorSelectUnitType];
    case ActionExcutionReason::SkillRelease:
        return (*this)[finder->mSkillReleaseSelectUnitType];
    case ActionExcutionReason::Buff:
        return (*this)[finder->mBuffSelectUnitType];
    default:
        return nullptr;
    }
}

float ExecData::GetNumber(const NumberValue& numberValue, UnitEntity* attackUnit, UnitEntity*) const {
    if (numberValue.NumberValueType == NumberValueType::ConstantNumber)
        return numberValue.ConstantNumber;
    if (numberValue.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp || !mBuffAbilityEntity || !attackUnit)
        return 0;
    const auto buff = mBuffAbilityEntity->Config<BuffDataObject>();
    if (!buff || buff->ParameterList.empty())
        return 0;
    // Only the first parameter counts, and its order in the configuration therefore matters.
    const SkillParameter& first = buff->ParameterList.front();
    const auto maxHp = static_cast<float>(attackUnit->mAttributeComponent->GetByKey(AttributeType::MaxHP));
    // Level 1 takes Value alone. With Value 0.05, Grow 0.01, level 3 and 1000 maximum health the
    // result is (0.05 + 0.02) * 1000 = 70.
    return (first.Value + first.Grow * static_cast<float>(mBuffAbilityEntity->mLevel - 1)) * maxHp;
}

Vec3 ExecData::GetPosition(UnitEntity* executor, const PositionFinder& finder) const {
    Vec3 point{};
    switch (finder.mPositionFinderType) {
    case PositionFinderType::Custom:
        point = finder.mCustomPosition;
        break;
    case PositionFinderType::Input:
        point = mInputPoint;
        break;
    case PositionFinderType::UnitPosition:
        point = ViewPosition(GetUnit(finder.mUnitFinder.get()));
        break;
    }
    const OffsetPositionFinder* offset = finder.mOffsetPositionFinder.get();
    if (!offset || !offset->Enable || !offset->mOffsetDirectionFinder)
        return point;
    Vec3 direction = MathHelper::GetDirectionByRotation(GetDirection(executor, *offset->mOffsetDirectionFinder));
    // Normalizing a vector of no length would divide by zero and spoil the point; a zero direction
    // leaves it where it is.
    direction = glm::length(direction) <= 0.00001f ? Vec3{} : glm::normalize(direction);
    return point + direction * offset->mOffsetLength;
}

float ExecData::GetDirection(UnitEntity* executor, const DirectionFinder& finder) const {
    float angle = 0;
    switch (finder.mDirectionType) {
    case DirectionType::TwoDotDirection:
        // With either end missing the angle stays 0, and only the finder's own offset turns it.
        if (finder.mPositionFinderStart && finder.mPositionFinderEnd) {
            const Vec3 start = GetPosition(executor, *finder.mPositionFinderStart);
            const Vec3 end = GetPosition(executor, *finder.mPositionFinderEnd);
            angle = MathHelper::GetRotationByDirection(end - start);
        }
        break;
    case DirectionType::UnitDirection:
        angle = ViewRotation(GetUnit(finder.mUnitFinder.get()));
        break;
    case DirectionType::InputDirection: {
        const Vec3 apart = mInputPoint - ViewPosition(executor);
        // The dot product is a squared distance, so 1e-10 means 0.00001 apart. An input point that
        // close gives no usable direction, and the executor's own rotation stands in. Without an
        // executor the direction is taken from the origin.
        angle = glm::dot(apart, apart) < 1e-10f ? ViewRotation(executor) : MathHelper::GetRotationByDirection(apart);
        break;
    }
    }
    // The sum is not wrapped: 350 with an offset of 20 gives 370.
    return angle + finder.mAngelOffset;
}

} // namespace paddock::inline Velmo::Combat
