#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// Something that the player can hold, spend or receive.
struct Static_Prop_t {
    std::string Id;
    std::string Name;
    int Type = 0;
    int Quality = 0;
    /// For timed gold, the minutes of idle gold that it is worth.
    int Parameter = 0;
    int DiamondPrice = 0;
    std::string Icon;
    std::string Des;
    std::string Remark;

    COLUMNS(Static_Prop_t, Id, Name, Type, Quality, Parameter, DiamondPrice, Icon, Des, Remark)
};

/// The currencies, tickets and other items.
class StaticProp final : public MapTable<Static_Prop_t, &Static_Prop_t::Id> {
public:
    StaticProp() : MapTable("Prop") {}

    const Static_Prop_t* GetProps(std::string_view propsID) const { return Find(propsID); }
    const Rows& GetAllDatas() const { return mDatas; }
    Selection GetAllDatasByType(int type) const;
    Selection GetPropsByTypeAndQuality(int type, int quality) const;
};

} // namespace paddock
