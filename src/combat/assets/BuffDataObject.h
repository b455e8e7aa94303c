#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/actions/EventData.h"
#include "combat/assets/AssetRecords.h"
#include "combat/assets/BuffExpandConfig.h"
#include "combat/assets/EffectConfig.h"
#include "combat/units/UnitTypes.h"
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock::inline Velmo::Combat {

/// The data asset of one buff: what it holds on its unit while it lasts, and the lists it runs. Times are seconds.
class BuffDataObject final : public CustomSerializedScriptableObject {
public:
    static constexpr ConfigTypeAttribute kConfigType{"Buff"};
    static constexpr char kNoAbilityChosen[] = "(添加Buff)";

    BuffDataObject();

    /// The expand-ability chooser's entries.
    static std::vector<std::string> TypeSelect() { return BuffAttribute::Labels(); }
    /// Appends an expand ability of the class that `TypeName` labels and resets the choice. Throws for an unknown
    /// label.
    void Add();
    /// Appends an empty list that runs for the buff.
    void AddEventData();

    std::string Description = "描述未设置";
    /// 0 or less: for ever.
    float DefaultContinueTime = -1;
    bool IsEnableHeap = false;
    /// 1 to 100.
    int MaxHeapCount = 5;
    std::vector<SkillParameter> ParameterList;
    std::vector<std::shared_ptr<BuffDataObject>> ChildBuffList;
    std::vector<AttributeModify> AttributeModifyList;
    Combat::StatusType StatusType = Combat::StatusType::None;
    std::shared_ptr<EffectConfig> TargetEffect;
    std::vector<std::shared_ptr<EventData>> EventDataList;
    std::vector<std::shared_ptr<BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
    std::string TypeName = kNoAbilityChosen;

    DESCRIBE(BuffDataObject, CustomSerializedScriptableObject, Description, DefaultContinueTime, IsEnableHeap,
             MaxHeapCount, ParameterList, ChildBuffList, AttributeModifyList, StatusType, TargetEffect, EventDataList,
             BuffExpandAbilityList, TypeName)
};

} // namespace paddock::inline Velmo::Combat
