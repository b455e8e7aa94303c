#pragma once

#include <vector>

#include "combat/attributes/AttributeType.h"
#include "engine/core/Describe.h"

namespace paddock::inline Velmo::Combat {

/// One attribute's value as an asset gives it: a unit's starting attributes, a view's starting modifiers.
struct AttributeValue {
    Combat::AttributeType AttributeType = Combat::AttributeType::Hp;
    int Value = 0;

    DESCRIBE(AttributeValue, void, AttributeType, Value)
};

enum class NumberValueType : int32_t { ConstantNumber = 0, BuiltInFormula = 1 };
DESCRIBE_ENUM(NumberValueType, ConstantNumber, BuiltInFormula)

enum class BuiltInFormulaType : int32_t { S1 = 0, S1XAttack = 1, B1XAttack = 2, S1XMaxHp = 3, B1XMaxHp = 4 };
DESCRIBE_ENUM(BuiltInFormulaType, S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp)

/// A number an asset configures: a constant, or one of the built-in formulas with its parameters.
struct NumberValue {
    Combat::NumberValueType NumberValueType = Combat::NumberValueType::ConstantNumber;
    float ConstantNumber = 0;
    Combat::BuiltInFormulaType BuiltInFormulaType = Combat::BuiltInFormulaType::S1;
    std::vector<float> FormulaParameterList;

    DESCRIBE(NumberValue, void, NumberValueType, ConstantNumber, BuiltInFormulaType, FormulaParameterList)
};

} // namespace paddock::inline Velmo::Combat
