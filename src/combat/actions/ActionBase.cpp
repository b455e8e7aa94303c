#include "combat/actions/ActionBase.h"

#include <fmt/format.h>

#include "combat/actions/ActionExecutionEntity.h"
#include "framework/helpers/IdGenerater.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(ActionBase)
REGISTER_CLASS(ActionTag)
REGISTER_CLASS(ActionGotoTag)
REGISTER_CLASS(ActionDelayTime)
REGISTER_CLASS(Action_WaitTime)

// The wait shares the jump's kind number, so a list runner never takes it for a wait; it runs where its execution is
// made directly, as a behaviour's or a skill's only action. It is offered last.
[[maybe_unused]] static const bool kActions =
    ActionAttribute::Register<ActionTag, ActionExecutionEntity>("添加标签", 0) &&
    ActionAttribute::Register<ActionGotoTag, ActionExecutionEntity>("跳转标签", 1) &&
    ActionAttribute::Register<ActionDelayTime, ActionExecutionEntity>("延迟时间", 2) &&
    ActionAttribute::Register<Action_WaitTime, ActionExecution_WaitTime>("等待时间", 1);

ActionBase::ActionBase() : UniqueId(IdGenerater::GenerateId()) {}

ActionBase::ActionBase(ActionExcutionReason reason)
    : ExcutionReason(reason), UniqueId(IdGenerater::GenerateId()), mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

std::string ActionBase::Label() const {
    return std::string(ActionAttribute::Of(*this).Type);
}

int ActionBase::ActionType() const {
    return ActionAttribute::Of(*this).Order;
}

ActionExecutionEntity* ActionBase::CreateExecution(const ExecData& execData) const {
    const ActionAttribute& attribute = ActionAttribute::Of(*this);
    ExecutionIncomingData incoming{SharedOrSelf(), execData};
    UnitEntity* executor = execData.GetUnit(mExcutorUnit.get());
    auto* execution = static_cast<ActionExecutionEntity*>(attribute.ExcutionType(*Entity::Root(), std::move(incoming)));
    execution->mExecutor = executor;
    return execution;
}

std::string ActionDelayTime::Label() const {
    return fmt::format("延迟时间：[{}]秒", DelayTime);
}

Action_WaitTime::Action_WaitTime() : ActionBase(ActionExcutionReason::Behavior) {}

} // namespace paddock::inline Velmo::Combat
