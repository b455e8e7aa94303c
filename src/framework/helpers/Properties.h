#pragma once

#include <string_view>

#include "engine/core/Describe.h"

/// Access to a described object's members by name.
namespace paddock::Utils {

/// Null unless the object has a member of exactly this name and type.
template <class T, class Described>
T* FindProperty(const Described& object, std::string_view name) {
    const Instance instance = InstanceOf(object);
    T* found = nullptr;
    instance.info->ForEachField(instance.address, [&](const Field& field, void* address) {
        if (field.name == name)
            found = &field.type() == &TypeOf<T>() ? static_cast<T*>(address) : nullptr;
    });
    return found;
}

template <class T, class Described>
T GetProperty(const Described& object, std::string_view name, T defaultValue = {}) {
    const T* member = FindProperty<T>(object, name);
    return member ? *member : defaultValue;
}

/// False, changing nothing, when there is no such member.
template <class T, class Described>
bool SetProperty(Described& object, std::string_view name, T value) {
    T* member = FindProperty<T>(object, name);
    if (member)
        *member = std::move(value);
    return member != nullptr;
}

} // namespace paddock::Utils
