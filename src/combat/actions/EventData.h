#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/actions/ActionBase.h"

namespace paddock::inline Velmo::Combat {

/// When a buff runs one of its lists.
enum class EventExecType { Now = 0, Interval = 1, Event = 2, HpP = 3, DelayTime = 4 };
DESCRIBE_ENUM(EventExecType, Now, Interval, Event, HpP, DelayTime)

/// The unit events that a list can wait for; a listener hears the member's name.
enum class EventTriggerType {
    PreCauseDamage = 2,
    PreReceiveDamage = 4,
    PostCauseDamage = 8,
    PostReceiveDamage = 16,
    PreGiveAttack = 32,
    PostGiveAttack = 64,
    PreReceiveAttack = 128,
    PostReceiveAttack = 256,
    PostGiveFall = 512,
    PostReceiveFall = 1024,
    PreGiveSkillRelease = 2048,
    PostGiveSkillRelease = 4096,
    PreReceiveSkillRelease = 8192,
    PostReceiveSkillRelease = 16384,
    PostGiveCrit = 32768,
    PostReceiveCrit = 65536,
    PostSelfStand = 131072,
    PostEnemyStand = 262144,
    PreCauseSkillDamage = 524288,
    PreReceiveSkillDamage = 1048576,
    PostCauseSkillDamage = 2097152,
    PostReceiveSkillDamage = 4194304,
    Max = 4194305,
};
DESCRIBE_ENUM(EventTriggerType, PreCauseDamage, PreReceiveDamage, PostCauseDamage, PostReceiveDamage, PreGiveAttack,
              PostGiveAttack, PreReceiveAttack, PostReceiveAttack, PostGiveFall, PostReceiveFall, PreGiveSkillRelease,
              PostGiveSkillRelease, PreReceiveSkillRelease, PostReceiveSkillRelease, PostGiveCrit, PostReceiveCrit,
              PostSelfStand, PostEnemyStand, PreCauseSkillDamage, PreReceiveSkillDamage, PostCauseSkillDamage,
              PostReceiveSkillDamage, Max)

/// An action list: the framework's small script of actions with marks, jumps and delays. A buff's lists also say when
/// they run.
class EventData : public ExcutionReason {
public:
    static constexpr char kNoActionChosen[] = "(添加动作)";

    using ExcutionReason::ExcutionReason;

    /// The action chooser's entries.
    static std::vector<std::string> ActionTypeSelect() { return ActionAttribute::Labels(); }
    /// Appends an action of the class that `ActionTypeName` labels, made with this list's reason, and resets the
    /// choice. Throws for an unknown label, or for a class that cannot take a reason; the list is then unchanged.
    void AddAction();

    bool IsShow_ExecInterval() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Interval; }
    bool IsShow_EventTriggerType() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Event; }

    /// The list belongs to a buff and carries the settings of when it runs.
    bool IsEventTrigger = false;
    Combat::EventExecType EventExecType = Combat::EventExecType::Now;
    /// Seconds between the runs of an interval list.
    float ExecInterval = 1;
    Combat::EventTriggerType EventTriggerType = Combat::EventTriggerType::PreCauseDamage;
    std::vector<std::shared_ptr<ActionBase>> ActionList;
    std::string ActionTypeName = kNoActionChosen;

    DESCRIBE(EventData, ExcutionReason, IsEventTrigger, EventExecType, ExecInterval, EventTriggerType, ActionList,
             ActionTypeName)
};

} // namespace paddock::inline Velmo::Combat
