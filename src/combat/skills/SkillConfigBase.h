#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace paddock {

inline namespace Velmo {
namespace Combat {
class Entity;
class SkillExecution;
class UnitEntity;
using EntityMaker = Entity* (*)(Entity& parent, std::any initData);
template <class T>
Entity* MakeEntity(Entity& parent, std::any initData);
} // namespace Combat
} // namespace Velmo

/// The base of the skill templates: the part of a skill's asset that says how one cast runs.
class SkillConfigBase {
public:
    virtual ~SkillConfigBase() = default;

    virtual bool IsFixedTargetSelect() const { return false; }

    /// A new cast of this template by the entity framework: an execution of the class its attribute names, under the
    /// executor and woken with the init data, not yet begun. Throws for a template that the framework cannot cast.
    Velmo::Combat::SkillExecution* CreateExecution(Velmo::Combat::UnitEntity* executor, std::any initData) const;

    /// The battle layer writes the skill's id here before a cast.
    std::string Name;
    /// A note for whoever edits the asset. Each kind of template starts with its own.
    std::string InfoLabel;

protected:
    explicit SkillConfigBase(std::string infoLabel = "模版说明") : InfoLabel(std::move(infoLabel)) {}

    DESCRIBE(SkillConfigBase, void, Name, InfoLabel)
};

/// What is known of one class of skill template: its label, its place in the chooser and the class that runs a cast.
/// It holds for that class alone, not for those derived from it.
///
/// There are two kinds of cast. The battle layer's templates are cast by a plain execution object (`Register`); the
/// entity framework's by a `SkillExecution` entity under the casting unit (`RegisterCast`).
struct SkillAttribute {
    /// Call once for each class, beside its `REGISTER_CLASS`.
    template <class Config, class Execution>
    static bool Register(std::string_view type, int order) {
        return Add({type, order, []() -> std::shared_ptr<Object> { return std::make_shared<Execution>(); },
                    &typeid(Config), []() -> std::shared_ptr<SkillConfigBase> { return std::make_shared<Config>(); }});
    }
    /// The same for a template cast by the entity framework.
    template <class Config, class Execution>
    static bool RegisterCast(std::string_view type, int order) {
        SkillAttribute attribute{type, order, nullptr, &typeid(Config),
                                 []() -> std::shared_ptr<SkillConfigBase> { return std::make_shared<Config>(); }};
        attribute.castExecution = &Velmo::Combat::MakeEntity<Execution>;
        return Add(attribute);
    }

    /// In the order of registration.
    static std::span<const SkillAttribute> All();

    /// Throws if the template's class has none.
    static const SkillAttribute& Of(const SkillConfigBase& config);

    std::string_view Type;
    int Order = 0;
    /// Makes the execution of one cast.
    std::shared_ptr<Object> (*ExcutionType)() = nullptr;

    const std::type_info* configType = nullptr;
    std::shared_ptr<SkillConfigBase> (*createConfig)() = nullptr;
    /// Makes the execution entity of one cast under its parent; null for the battle layer's templates.
    Velmo::Combat::EntityMaker castExecution = nullptr;

private:
    static bool Add(const SkillAttribute& attribute);
};

} // namespace paddock
