#pragma once

#include <memory>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// What a configured object runs for; it decides which units of the context its finders can pick.
enum class ActionExcutionReason { None = 0, Behavior = 1, SkillRelease = 2, Buff = 3 };
DESCRIBE_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff)

enum class BehaviorSelectUnitType { ExcutorUnit = 0, TargetUnit = 1 };
DESCRIBE_ENUM(BehaviorSelectUnitType, ExcutorUnit, TargetUnit)

enum class SkillReleaseSelectUnitType { ReleaseUnit = 0, AttackedUnit = 1 };
DESCRIBE_ENUM(SkillReleaseSelectUnitType, ReleaseUnit, AttackedUnit)

enum class BuffSelectUnitType { BindUnit = 0, TriggerUnit = 1 };
DESCRIBE_ENUM(BuffSelectUnitType, BindUnit, TriggerUnit)

enum class PositionFinderType { Custom = 0, Input = 1, UnitPosition = 2 };
DESCRIBE_ENUM(PositionFinderType, Custom, Input, UnitPosition)

enum class DirectionType { InputDirection = 0, UnitDirection = 1, TwoDotDirection = 2 };
DESCRIBE_ENUM(DirectionType, InputDirection, UnitDirection, TwoDotDirection)

/// The attachment points of a unit's model.
enum class ViewPointType { Root = 0, HardTop = 1, Body = 2, Foot = 3, BulletLaunch = 4, WeaponBind = 5 };
DESCRIBE_ENUM(ViewPointType, Root, HardTop, Body, Foot, BulletLaunch, WeaponBind)

/// The base of configuration that runs for some reason. A data file states the reason where a finder must pick a
/// unit; a holder made in code passes its own to what it makes.
class ExcutionReason : public std::enable_shared_from_this<ExcutionReason> {
public:
    /// This object, kept alive by whoever shares it; merely pointed at when it is a member of something else.
    std::shared_ptr<const ExcutionReason> SharedOrSelf() const;

    virtual ~ExcutionReason() = default;
    ExcutionReason() = default;
    explicit ExcutionReason(ActionExcutionReason reason) : mReason(reason) {}

    ActionExcutionReason mReason = ActionExcutionReason::None;

    DESCRIBE(ExcutionReason, void, mReason)
};

/// Picks one unit of an execution's context, by the choice that its reason reads.
class UnitFinder : public ExcutionReason {
public:
    using ExcutionReason::ExcutionReason;

    /// A fixed unit that overrides the choice; set in code only.
    UnitEntity* mSpecifyUnit = nullptr;
    BehaviorSelectUnitType mBehaviorSelectUnitType = BehaviorSelectUnitType::ExcutorUnit;
    SkillReleaseSelectUnitType mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::ReleaseUnit;
    BuffSelectUnitType mBuffSelectUnitType = BuffSelectUnitType::BindUnit;

    DESCRIBE(UnitFinder, ExcutionReason, mBehaviorSelectUnitType, mSkillReleaseSelectUnitType, mBuffSelectUnitType)
};

class DirectionFinder;

/// Moves a point some way along a direction, when enabled.
class OffsetPositionFinder : public ExcutionReason {
public:
    using ExcutionReason::ExcutionReason;

    bool IsShowOffsetDirectionFinder() const { return mOffsetDirectionFinder != nullptr; }
    /// Whenever `Enable` changes, a fresh direction finder of the same reason replaces the present one.
    void OnValueChanged_IsOffset();

    bool Enable = false;
    std::shared_ptr<DirectionFinder> mOffsetDirectionFinder;
    float mOffsetLength = 0;

    DESCRIBE(OffsetPositionFinder, ExcutionReason, Enable, mOffsetDirectionFinder, mOffsetLength)
};

/// Picks a point: a fixed one, the input point, or a unit's position; then perhaps offsets it.
class PositionFinder : public ExcutionReason {
public:
    PositionFinder() = default;
    /// Also makes the offset finder, of the same reason.
    explicit PositionFinder(ActionExcutionReason reason);

    /// A unit position needs a unit finder; one of the same reason is made when there is none.
    void OnValueChanged_PositionFinderType();

    PositionFinderType mPositionFinderType = PositionFinderType::Custom;
    Vec3 mCustomPosition{};
    std::shared_ptr<UnitFinder> mUnitFinder;
    ViewPointType mViewPointType = ViewPointType::Body;
    std::shared_ptr<OffsetPositionFinder> mOffsetPositionFinder;

    DESCRIBE(PositionFinder, ExcutionReason, mPositionFinderType, mCustomPosition, mUnitFinder, mViewPointType,
             mOffsetPositionFinder)
};

/// Picks an angle in degrees about the up axis: towards the input point, a unit's facing, or from one point to another.
class DirectionFinder {
public:
    virtual ~DirectionFinder() = default;
    DirectionFinder() = default;
    explicit DirectionFinder(ActionExcutionReason reason) : mReason(reason) {}

    /// Makes the finders that the chosen type needs and lacks, of this finder's reason.
    void OnValueChanged_DirectionType();

    bool Enable = false;
    ActionExcutionReason mReason = ActionExcutionReason::None;
    Combat::DirectionType mDirectionType = Combat::DirectionType::InputDirection;
    std::shared_ptr<UnitFinder> mUnitFinder;
    std::shared_ptr<PositionFinder> mPositionFinderStart;
    std::shared_ptr<PositionFinder> mPositionFinderEnd;
    float mAngelOffset = 0;

    DESCRIBE(DirectionFinder, void, Enable, mReason, mDirectionType, mUnitFinder, mPositionFinderStart,
             mPositionFinderEnd, mAngelOffset)
};

} // namespace paddock::inline Velmo::Combat
