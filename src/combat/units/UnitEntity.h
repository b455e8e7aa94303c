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
class UnitView;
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
    /// The view's size; 1 without one.
    float Radius() const;
    void SetPosition(Vec3 position);
    float mRotation() const;
    void SetRotation(float degrees);

    /// Set by whatever decides that the unit has died; its next update runs `OnDead`.
    bool mIsDead = false;
    bool mIsDestorying = false;
    bool mIsFall = false;
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    /// Seconds of life left; only a positive value counts down. Here, since a unit busy with a behaviour ticks
    /// nothing else of its own.
    float mLeftTime = -1;
    /// A count for every status, `None` first and then each flag by its bit: read several times a frame by each unit.
    std::array<int, 10> mBuffStatusCounts{};
    static constexpr size_t StatusIndex(StatusType status) {
        const auto bits = static_cast<uint32_t>(status);
        return bits == 0 ? 0 : static_cast<size_t>(std::countr_zero(bits));
    }

    AttributeComponent* mAttributeComponent = nullptr;
    BehaviorComponent* mBehaviorComponent = nullptr;
    AttackComponent* mAttackComponent = nullptr;
    MotionComponent* mMotionComponent = nullptr;
    AIComponent* mAIComponent = nullptr;
    UnitViewComponent* mUnitViewComponent = nullptr;
    EventComponent* mEventComponent = nullptr;

    /// Also in `mSkillList`.
    SkillAbilityEntity* mNormalAttackSKill = nullptr;
    /// Looked through by the AI each tick, so it lies in the battle's storage beside the unit.
    std::vector<SkillAbilityEntity*, TickedStorage<SkillAbilityEntity*>> mSkillList;
    /// Each a buff's ability, in the order attached.
    std::vector<AbilityEntity*> mBuffList;
    UnitEntity* mParentUnit = nullptr;
    std::shared_ptr<const UnitDataObject> mUnitDataObject;

private:
    friend class UnitViewComponent;

    void Leave(bool expired);
    /// Copies the view's place and size, to keep while the view says nothing has changed.
    void ReadPlace() const;

    /// The view that its view component speaks to, kept by that component.
    UnitView* mView = nullptr;
    /// Whether the view tells of every change of its place and size but those made through it.
    bool mPlaceWatched = true;
    /// Where the view last stood and how large it was, as read from it: a reader of another unit's place then reads
    /// the unit alone, rather than going on through its view to the scene's node, a chain of reads that a battle of
    /// thousands of units waits for in full.
    mutable Vec3 mPlace{};
    mutable float mRadius = 1;
    /// Whether the copy of the place may be out of date: set by a view that tells of its moves, and kept set for one
    /// that cannot.
    mutable bool mPlaceStale = true;
};

} // namespace paddock::inline Velmo::Combat
