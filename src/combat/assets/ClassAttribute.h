#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "combat/entities/Entity.h"
#include "combat/executions/Finders.h"
#include "engine/core/Facility.h"
#include "engine/core/StableSort.h"

namespace paddock::inline Velmo::Combat {

/// What is known of one class of configuration of a kind (actions, behaviours, expand abilities, conditions): its
/// label, its place in the chooser and the execution it runs. It holds for that class alone, not for those derived
/// from it. The classes of a kind are kept in the order they registered, which is also the order of equal places.
template <class Base>
struct ClassAttribute {
    /// Call once for each class, beside its `REGISTER_CLASS`. `Execution` is void for a class that runs none.
    template <class Config, class Execution = void>
    static bool Register(std::string_view type, int order) {
        ClassAttribute attribute{type, order, &typeid(Config)};
        attribute.create = [] { return std::shared_ptr<Base>(std::make_shared<Config>()); };
        if constexpr (std::is_constructible_v<Config, ActionExcutionReason>)
            attribute.createWithReason = [](ActionExcutionReason reason) {
                return std::shared_ptr<Base>(std::make_shared<Config>(reason));
            };
        if constexpr (!std::is_void_v<Execution>)
            attribute.ExcutionType = &MakeEntity<Execution>;
        Catalogue().push_back(attribute);
        return true;
    }

    /// Every class of the kind, in registration order.
    static const std::vector<ClassAttribute>& All() { return Catalogue(); }

    /// The chooser's entries: every label, by ascending place.
    static std::vector<std::string> Labels() {
        std::vector<ClassAttribute> sorted = Catalogue();
        StableSort(sorted, std::less{}, &ClassAttribute::Order);
        std::vector<std::string> labels;
        for (const ClassAttribute& attribute : sorted)
            labels.emplace_back(attribute.Type);
        return labels;
    }

    /// The first class with the label; throws for a label that no class carries.
    static const ClassAttribute& Find(std::string_view label) {
        const auto found = std::ranges::find(Catalogue(), label, &ClassAttribute::Type);
        if (found == Catalogue().end())
            throw std::invalid_argument("no class is labelled " + std::string(label));
        return *found;
    }

    /// The attribute of an object's own class; throws for a class that carries none.
    static const ClassAttribute& Of(const Base& config) {
        const auto found =
            std::ranges::find_if(Catalogue(), [&](const auto& a) { return *a.configType == typeid(config); });
        if (found == Catalogue().end())
            throw std::logic_error(TypeName(typeid(config)) + " carries no attribute of its kind");
        return *found;
    }

    std::string_view Type;
    int Order = 0;
    const std::type_info* configType = nullptr;
    std::shared_ptr<Base> (*create)() = nullptr;
    /// Null for a class without a constructor that takes a reason.
    std::shared_ptr<Base> (*createWithReason)(ActionExcutionReason) = nullptr;
    /// Null for a class that runs no execution.
    EntityMaker ExcutionType = nullptr;

private:
    static std::vector<ClassAttribute>& Catalogue() {
        static std::vector<ClassAttribute> catalogue;
        return catalogue;
    }
};

} // namespace paddock::inline Velmo::Combat
