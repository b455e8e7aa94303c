#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/Describe.h"

/// Look-ups in an enumeration that has a `DESCRIBE_ENUM`.
namespace paddock::EnumHelper {

/// The value's place among the members, counted in ascending order of value; -1 when no member has it.
template <class T>
int EnumIndex(int value) {
    constexpr auto kEntries = EnumEntries(T{});
    if (std::ranges::count(kEntries, value, &EnumEntry::value) == 0)
        return -1;
    return static_cast<int>(std::ranges::count_if(kEntries, [value](EnumEntry entry) { return entry.value < value; }));
}

/// The member of exactly that name, else the value 0.
template <class T>
T FromString(std::string_view str) {
    for (const EnumEntry& entry : EnumEntries(T{})) {
        if (entry.name == str)
            return static_cast<T>(entry.value);
    }
    return T{};
}

} // namespace paddock::EnumHelper
