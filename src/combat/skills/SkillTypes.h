/*
 * Enumerations that sort skills and talent triggers: the moment of firing, whether a skill is
 * active or passive, and its label. Each enumerator is written twice, in the enum and in the
 * `DESCRIBE_ENUM` list below it, so a new one has to go into both.
 */
#pragma once

#include "engine/core/Describe.h"

namespace paddock {

/// The moments at which a talent can fire. Races raise those below 1000.
enum class EventTriggerBaseType {
    None = 0,
    AnyTime = 1,
    RaceStart = 2,
    RankUp = 3,
    RankDown = 4,
    RankChange = 5,
    BeginLineTrack = 6,
    BeginLeftCurveTrack = 7,
    BeginRightCurveTrack = 8,
    ExitLeftCurveTrack = 9,
    ExitRightCurveTrack = 10,
    Cheer = 11,
    InLineTrack = 12,
    NoPower = 13,
    RaceInit = 14,
    // The explicit jump from 14 to 1001 keeps this group clear of the race moments, which can grow
    // without renumbering it.
    ActiveUseAce = 1001,
    LineAttackStart = 1002,
    LineAttackEnd = 1003,
    LineAttackHurt = 1004,
    LineAttackMove = 1005,
    OnHurt = 1006,
    Dead = 1007,
    Always = 1008,
    Kill = 1009,
    GetItem = 1010,
    ActiveUseSkill = 1011,
    Max = 10000,
};
DESCRIBE_ENUM(EventTriggerBaseType, None, AnyTime, RaceStart, RankUp, RankDown, RankChange, BeginLineTrack,
              BeginLeftCurveTrack, BeginRightCurveTrack, ExitLeftCurveTrack, ExitRightCurveTrack, Cheer, InLineTrack,
              NoPower, RaceInit, ActiveUseAce, LineAttackStart, LineAttackEnd, LineAttackHurt, LineAttackMove, OnHurt,
              Dead, Always, Kill, GetItem, ActiveUseSkill, Max)

enum class BattleBaseSkillType { ACTIVE = 1, PASSIVE };
// `PASSIVE` follows as 2; 0 is neither value.
DESCRIBE_ENUM(BattleBaseSkillType, ACTIVE, PASSIVE)

enum class BattleSkillLabel { COMMON = 1, TURRET, SPIRIT };
DESCRIBE_ENUM(BattleSkillLabel, COMMON, TURRET, SPIRIT)

} // namespace paddock
