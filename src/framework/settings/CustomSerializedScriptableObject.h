#pragma once

#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace paddock {

/// The base of the data assets that describe units, skills, buffs and props.
class CustomSerializedScriptableObject {
public:
    virtual ~CustomSerializedScriptableObject() = default;

    std::string Id = "Unknow";
    std::string Name = "未设置";

    DESCRIBE(CustomSerializedScriptableObject, void, Id, Name)
};

/// The kind of a data asset, for tools: `static constexpr ConfigTypeAttribute kConfigType{"Skill"};`.
struct ConfigTypeAttribute {
    std::string_view TypeName;
};

} // namespace paddock
