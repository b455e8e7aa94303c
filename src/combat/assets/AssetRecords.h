#pragma once

#include <string>

#include "combat/attributes/AttributeType.h"
#include "engine/core/Describe.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {

/// A number of a buff, and its growth for each level above 1.
struct SkillParameter {
    std::string Note = "备注";
    float Value = 0;
    float Grow = 0;

    DESCRIBE(SkillParameter, void, Note, Value, Grow)
};

/// A change of one attribute while a buff lasts. Buffs apply only increases and reductions.
struct AttributeModify {
    AttributeType NumericType = AttributeType::Hp;
    paddock::OperatorType OperatorType = paddock::OperatorType::Increase;
    int Value = 0;

    DESCRIBE(AttributeModify, void, NumericType, OperatorType, Value)
};

} // namespace paddock::inline Velmo::Combat
