#pragma once

#include <array>
#include <bit>
#include <memory>
#include <string_view>
#include <vector>

#include "combat/entities/Entity.h"
#include "combat/units/UnitTypes.h"
#include "engine/core/Math.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class AbilityEntity;
class AIComponent;
class AttackComponent;
class AttributeComponent;
class BehaviorComponent;
class BuffDataObject;
class EventComponent;
class MotionComponent;
class SkillAbilityEntity;
struct TriggerDataBase;
class UnitDataObject;
class UnitViewComponent;
enum class EventTriggerType;

/// The framework's combat unit: built from its unit asset with its components, skills and buffs, it counts the
/// statuses laid on it, and dies or expires through a short sequence that leaves the entity for four seconds more.
///
/// It wakes with a `std::shared_ptr<const UnitDataObject>`; its view then adds the view component.
class UnitEntity : public Entity {
public:
    void Awake(std::any initData) override;
    void Update(float dt) override;

    /// Makes an ability of class T under this unit, woken with its configuration; not activated.
    template <class T, class Config>
    T* AttachAbility(std::shared_ptr<const Config> config) {
        return CreateWithParent<T>(this, std::move(config));
    }
    SkillAbilityEntity* AttachSkillAbility(std::shared_ptr<const SkillDataObject> config);
    /// Takes the skill off the list only.
    void UnAttachSkillAbility(SkillAbilityEntity* skill);
    /// Null where the battle has no buffs.
    AbilityEntity* AttachBuffAbility(std::shared_ptr<const BuffDataObject> config);
    /// Takes the buff off the list only.
    void UnAttackBuffAbility(AbilityEntity* buff);
    SkillAbilityEntity* GetSkillAbility(std::string_view skillId) const;
    AbilityEntity* GetBuffAbility(std::string_view buffId) const;

    void TriggerEvent(const std::string& eventType, TriggerDataBase* triggerData);
    void TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData);

    /// The unit has died: it stops, its view shows the death, it leaves its team and goes four seconds later.
    void OnDead() { Leave(false); }
    /// The same for a unit whose time ran out.
    void OnDelete() { Leave(true); }

    /// How many effects impose the status now.
    int StatusCount(StatusType status) const;
    /// Every status of the set counts one more, or one fewer.
    void AddStatusCounts(StatusType set, int by);

    bool mIsEnableMove() const { return StatusCount(StatusType::MoveForbid) <= 0; }
    bool mIsEnableAttack() const { return StatusCount(StatusType::AttackForbid) <= 0; }
    bool mIsEnableReleaseSkill() const { return StatusCount(StatusType::SkillForbid) <= 0; }
    bool mIsEnableBlink() const { return StatusCount(StatusType::BlinkForbid) <= 0; }
    bool mIsForceBody() const { return StatusCount(StatusType::FroceBody) > 0; }
    bool mIsLockAnimation() const { return StatusCount(StatusType::LockAnimation) > 0; }
    bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }

    /// Through the view; the origin, and 0 degrees, without one.
    Vec3 mPosition() const;
    void SetPosition(Vec3 position);
    float mRotation() const;
    void SetRotation(float degrees);

    // What the unit's own tick, its AI and every other unit's search read of it lies first, on the lines right after
    // the entity's own; its configuration, abilities and kin follow.
    /// Set by whatever decides that the unit has died; its next update runs `OnDead`.
    bool mIsDead = false;
    bool mIsDestorying = false;
    bool mIsFall = false;
    GroupType mGroupType = GroupType::None;
    /// Seconds of life left; only a positive value counts down.
    float mLeftTime = -1;
    // Another unit that looks at this one reads whether it has gone, and its place through its view, on this line;
    // the view mirrors its attributes each frame.
    UnitViewComponent* mUnitViewComponent = nullptr;
    AttributeComponent* mAttributeComponent = nullptr;
    /// A count for every status, `None` first and then each flag by its bit: read several times a frame by each unit.
    std::array<int, 10> mBuffStatusCounts{};
    static constexpr size_t StatusIndex(StatusType status) {
        const auto bits = static_cast<uint32_t>(status);
        return bits == 0 ? 0 : static_cast<size_t>(std::countr_zero(bits));
    }
    EventComponent* mEventComponent = nullptr;
    AttackComponent* mAttackComponent = nullptr;
    MotionComponent* mMotionComponent = nullptr;
    AIComponent* mAIComponent = nullptr;
    BehaviorComponent* mBehaviorComponent = nullptr;
    /// Also in `mSkillList`.
    SkillAbilityEntity* mNormalAttackSKill = nullptr;
    /// Looked through by the AI each tick, so it lies in the battle's storage beside the unit.
    std::vector<SkillAbilityEntity*, TickedStorage<SkillAbilityEntity*>> mSkillList;
    /// Each a buff's ability, in the order attached.
    std::vector<AbilityEntity*> mBuffList;
    int mLevel = 0;
    UnitEntity* mParentUnit = nullptr;
    std::shared_ptr<const UnitDataObject> mUnitDataObject;

private:
    void Leave(bool expired);
};

} // namespace paddock::inline Velmo::Combat
