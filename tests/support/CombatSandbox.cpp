/*
 * Supplies the damage rule and the battle setup that combat tests run on. A strike lowers its
 * target's hit points and then raises the damage event; the context's hook marks a unit dead at 0
 * or below, and later strikes pass over it.
 */
#include "support/CombatSandbox.h"

#include "combat/actions/EventData.h"
#include "combat/actions/TriggerData.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/units/UnitEntity.h"
#include "combat/views/UnitViewBase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(SandboxStrike)
[[maybe_unused]] static const bool kStrike = ActionAttribute::Register<SandboxStrike, SandboxStrikeExecution>(
    "沙盘伤害", static_cast<int>(ActionType::UnitDamge));

void SandboxStrikeExecution::Executing() {
    const auto strike = std::dynamic_pointer_cast<const SandboxStrike>(mData().mIncomingData);
    UnitEntity* target = mExecData().GetUnit(strike->mTarget.get());
    if (Entity::IsVaild(target) && !target->mIsDead) {
        // Without an executor the attack counts as 0, which leaves the fixed damage alone.
        const int attack = mExecutor ? mExecutor->mAttributeComponent->GetByKey(AttributeType::AttackPower) : 0;
        // The share is cut to a whole number: attack 15 at rate 0.5 plus 10 gives 7 + 10 = 17.
        const int damage = strike->mDamage + static_cast<int>(static_cast<float>(attack) * strike->mRate);
        target->mAttributeComponent->AddHP(-damage);
        TriggerDataReceiveDamage hurt;
        hurt.mAttackUnit = mExecutor;
        hurt.mAttackedUnit = target;
        hurt.mDamage = damage;
        target->TriggerEvent(EventTriggerType::PostReceiveDamage, &hurt);
    }
    // Reached with or without a living target, so a strike that hits nobody still ends.
    EndExecute();
}

SandboxBattle::SandboxBattle() : mContext(&World::Get().CreateNode("Battle").Add<BattleContext>()) {
    mContext->OnHpChanged = [](UnitEntity* unit, int hp, int) {
        if (hp <= 0)
            unit->mIsDead = true;
    };
}

// The kind must name both a template and an asset: "A" needs Sandbox/A and Combat/Sandbox/Unit_A.
UnitViewBase& SandboxBattle::AddUnit(std::string_view kind, Vec3 position) {
    Ref<Node> unit = Instantiate(std::string("Sandbox/") + std::string(kind), &mContext->GetNode());
    unit->SetPosition(position);
    UnitViewBase& view = *unit->Get<UnitViewBase>();
    view.mUnitData = LoadData<UnitDataObject>(std::string("Combat/Sandbox/Unit_") + std::string(kind));
    return view;
}

} // namespace paddock::inline Velmo::Combat
