#pragma once

#include <typeindex>

#include "combat/entities/Entity.h"

namespace paddock::inline Velmo::Combat {

/// A class of component chosen while the game runs, such as the AI that every unit of a battle gets.
struct UnitComponentType {
    template <class T>
    static UnitComponentType Of() {
        return {typeid(T), [](Entity& entity) -> Component* { return entity.AddComponent<T>(); }};
    }

    /// Adds a component of this class to the entity.
    Component* AddTo(Entity& entity) const { return add(entity); }

    std::type_index type = typeid(void);
    Component* (*add)(Entity&) = nullptr;
};

} // namespace paddock::inline Velmo::Combat
