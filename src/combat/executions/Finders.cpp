/*
 * Fills in the nested finders that a configuration needs as its choices change, handing each the
 * reason of its holder.
 */
#include "combat/executions/Finders.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(ExcutionReason)
REGISTER_CLASS(UnitFinder)
REGISTER_CLASS(OffsetPositionFinder)
REGISTER_CLASS(PositionFinder)
REGISTER_CLASS(DirectionFinder)

std::shared_ptr<const ExcutionReason> ExcutionReason::SharedOrSelf() const {
    if (std::shared_ptr<const ExcutionReason> shared = weak_from_this().lock())
        return shared;
    // The aliasing constructor with an empty owner gives a non-null pointer that keeps nothing
    // alive, so the result must not outlive the holder of this object.
    return {std::shared_ptr<const ExcutionReason>(), this};
}

void OffsetPositionFinder::OnValueChanged_IsOffset() {
    mOffsetDirectionFinder = std::make_shared<DirectionFinder>(mReason);
}

// The offset finder made here has no direction finder until its Enable changes.
PositionFinder::PositionFinder(ActionExcutionReason reason)
    : ExcutionReason(reason), mOffsetPositionFinder(std::make_shared<OffsetPositionFinder>(reason)) {}

void PositionFinder::OnValueChanged_PositionFinderType() {
    // A unit finder already present is kept, so leaving this type and returning to it preserves
    // its settings.
    if (mPositionFinderType == PositionFinderType::UnitPosition && !mUnitFinder)
        mUnitFinder = std::make_shared<UnitFinder>(mReason);
}

void DirectionFinder::OnValueChanged_DirectionType() {
    if (mDirectionType == DirectionType::TwoDotDirection) {
        if (!mPositionFinderStart)
            mPositionFinderStart = std::make_shared<PositionFinder>(mReason);
        if (!mPositionFinderEnd)
            mPositionFinderEnd = std::make_shared<PositionFinder>(mReason);
    } else if (mDirectionType == DirectionType::UnitDirection && !mUnitFinder) {
        mUnitFinder = std::make_shared<UnitFinder>(mReason);
    }
}

} // namespace paddock::inline Velmo::Combat
