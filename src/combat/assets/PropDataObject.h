#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class BuffDataObject;

/// An item's combat data. Nothing in the framework reads it yet.
class PropDataObject final : public CustomSerializedScriptableObject {
public:
    static constexpr ConfigTypeAttribute kConfigType{"Prop"};

    SpritePtr Icon;
    std::string Description = "道具描述未设置";
    std::string BattleModel;
    int SellPrice = 1;
    int StrengthGold = 1;
    int RequireRank = 1;
    int UnLockRank = 1;
    int HP = 100;
    int Attack = 1;
    int CritRate = 1;
    int CritDamage = 1;
    int MoveSpeed = 1;
    int CoolDownSpeed = 1;
    int MinAttackRange = 1;
    int MaxAttackRange = 1;
    std::vector<std::shared_ptr<SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<BuffDataObject>> BuffList;

    DESCRIBE(PropDataObject, CustomSerializedScriptableObject, Icon, Description, BattleModel, SellPrice, StrengthGold,
             RequireRank, UnLockRank, HP, Attack, CritRate, CritDamage, MoveSpeed, CoolDownSpeed, MinAttackRange,
             MaxAttackRange, SkillList, BuffList)
};

} // namespace paddock::inline Velmo::Combat
