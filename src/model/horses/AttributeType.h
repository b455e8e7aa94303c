#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"

#include <array>

namespace paddock {

#define PADDOCK_ATTRIBUTE(name, code)                                                                                  \
    name = (code), name##Base = (code) * 100 + 1, name##Add = (code) * 100 + 2, name##Pct = (code) * 100 + 3,          \
    name##FinalAdd = (code) * 100 + 4, name##FinalPct = (code) * 100 + 5

/// The codes of horse stats, race values and bonuses. Each code has five parts, keyed code x 100 + part, named by
/// the suffixes Base, Add, Pct, FinalAdd and FinalPct.
enum class AttributeType : int {
    PADDOCK_ATTRIBUTE(Speed, 101),
    PADDOCK_ATTRIBUTE(Accelerate, 201),
    PADDOCK_ATTRIBUTE(Endurance, 301),
    PADDOCK_ATTRIBUTE(EnduranceMax, 401),
    PADDOCK_ATTRIBUTE(Dexterous, 601),

    PADDOCK_ATTRIBUTE(CurSpeed, 1001),
    PADDOCK_ATTRIBUTE(CurAcceleration, 1002),
    PADDOCK_ATTRIBUTE(CurPower, 1003),
    PADDOCK_ATTRIBUTE(MaxPower, 1004),
    PADDOCK_ATTRIBUTE(MaxLineSpeed, 1005),
    PADDOCK_ATTRIBUTE(MaxCurveSpeed, 1006),
    PADDOCK_ATTRIBUTE(CurLineAcceleration, 1007),
    PADDOCK_ATTRIBUTE(CurCurveAcceleration, 1008),
    PADDOCK_ATTRIBUTE(CurConsumePowerValue, 1009),
    PADDOCK_ATTRIBUTE(InitialSpeed, 1010),
    PADDOCK_ATTRIBUTE(CurDeceleration, 1011),
    PADDOCK_ATTRIBUTE(DashAdditionValue, 1012),
    PADDOCK_ATTRIBUTE(CurCheerNum, 1013),
    PADDOCK_ATTRIBUTE(MaxCheerNum, 1014),
    PADDOCK_ATTRIBUTE(CurCheerTimer, 1015),
    PADDOCK_ATTRIBUTE(MaxCheerTimer, 1016),
    PADDOCK_ATTRIBUTE(CheerDashAdditionValue, 1017),
    PADDOCK_ATTRIBUTE(CurHp, 1201),
    PADDOCK_ATTRIBUTE(MaxHp, 1202),

    PADDOCK_ATTRIBUTE(BreedCostGold, 2001),
    PADDOCK_ATTRIBUTE(BreedZiZhi, 2002),
    PADDOCK_ATTRIBUTE(BreedTalent, 2003),
    PADDOCK_ATTRIBUTE(XiangMaGoldQuality, 2004),
    PADDOCK_ATTRIBUTE(SpeedAttribute, 2005),
    PADDOCK_ATTRIBUTE(AccelerateAttribute, 2006),
    PADDOCK_ATTRIBUTE(EnduranceAttribute, 2007),
    PADDOCK_ATTRIBUTE(DexterousAttribute, 2008),

    XiangMaUpZiZhi = 2009,
    XiangMaUpZiZhiBase = 200901,
    XiangMaUpZiZhiAdd,
    XiangMaUpZiZhiPct,
    XiangMaUpZiZhiFinialAdd,
    XiangMaUpZiZhiFinalPct,

    AutioClickTrainBehavior = 2010,
    AutioClickTrainBehaviorBase = 201001,
    AutioClickTrainBehaviorAdd,
    AutioClickTrainBehaviorPct,
    AutioClickTrainBehaviorFinialAdd,
    AutioClickTrainBehaviorFinialPct,

    Max = 10000,
};

#undef PADDOCK_ATTRIBUTE

// Only the horse stats go by name in text; any other code is written as its number.
DESCRIBE_ENUM(AttributeType, Speed, Accelerate, Endurance, Dexterous)

enum class AttributePart : int { Base = 1, Add, Pct, FinalAdd, FinalPct };

using AttributeMap = OrderedMap<AttributeType, float>;

constexpr AttributeType PartOf(AttributeType code, AttributePart part) {
    return static_cast<AttributeType>(static_cast<int>(code) * 100 + static_cast<int>(part));
}

/// The four stats in which a horse has an aptitude, in the order in which sums take them.
inline constexpr std::array kHorseStats{AttributeType::Speed, AttributeType::Accelerate, AttributeType::Endurance,
                                        AttributeType::Dexterous};

/// The race stat that each of those aptitudes gives.
inline constexpr std::array kRaceStats{AttributeType::SpeedAttribute, AttributeType::AccelerateAttribute,
                                       AttributeType::EnduranceAttribute, AttributeType::DexterousAttribute};

} // namespace paddock
