#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/assets/AIConfig.h"
#include "combat/attributes/AttributeValue.h"
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class BuffDataObject;

/// The data asset of one kind of unit: its model, base attributes, skills, starting buffs and AI.
class UnitDataObject final : public CustomSerializedScriptableObject {
public:
    static constexpr ConfigTypeAttribute kConfigType{"Unit"};

    /// The model's template address.
    std::string UnitMode;
    float UnitModeScale = 1;
    /// Base parts only.
    std::vector<AttributeValue> mUnitAttributeList{
        {AttributeType::MaxHPBase, 100},         {AttributeType::AttackPowerBase, 10},
        {AttributeType::MoveSpeedBase, 5},       {AttributeType::AttackSpeedBase, 10},
        {AttributeType::CritProbabilityBase, 5}, {AttributeType::CritMultiplierBase, 50},
    };
    bool IsHideHp = false;
    std::shared_ptr<SkillDataObject> DefaultNormalAttack;
    std::vector<std::shared_ptr<SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<BuffDataObject>> BuffList;
    UnitAIDataConfig AIData;

    DESCRIBE(UnitDataObject, CustomSerializedScriptableObject, UnitMode, UnitModeScale, mUnitAttributeList, IsHideHp,
             DefaultNormalAttack, SkillList, BuffList, AIData)
};

} // namespace paddock::inline Velmo::Combat
