#pragma once

#include <cstdint>

#include "engine/core/Describe.h"

namespace paddock::inline Velmo::Combat {

/// A unit's team, or the teams something affects.
enum class GroupType : int32_t { None = 0, SelfTeam = 1, EnemyTeam = 4, NeutralTeam = 8 };
DESCRIBE_ENUM(GroupType, None, SelfTeam, EnemyTeam, NeutralTeam)

/// The status effects that may be laid on a unit, each counted.
enum class StatusType : int32_t {
    None = 0,
    MoveForbid = 2,
    SkillForbid = 4,
    AttackForbid = 8,
    TurnAroundForbid = 16,
    ImmuneDamage = 32,
    BlinkForbid = 64,
    FroceBody = 128,
    LockAnimation = 256,
    Stun = 512,
};
DESCRIBE_ENUM(StatusType, None, MoveForbid, SkillForbid, AttackForbid, TurnAroundForbid, ImmuneDamage, BlinkForbid,
              FroceBody, LockAnimation, Stun)

/// Both are sets of flags.
template <class Flags>
    requires(std::is_same_v<Flags, GroupType> || std::is_same_v<Flags, StatusType>)
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
template <class Flags>
    requires(std::is_same_v<Flags, GroupType> || std::is_same_v<Flags, StatusType>)
constexpr Flags operator&(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
template <class Flags>
    requires(std::is_same_v<Flags, GroupType> || std::is_same_v<Flags, StatusType>)
constexpr bool HasAny(Flags set, Flags bits) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(bits)) != 0;
}

} // namespace paddock::inline Velmo::Combat
