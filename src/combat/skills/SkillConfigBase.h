#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace paddock {

/// The base of the skill templates: the part of a skill's asset that says how one cast runs.
class SkillConfigBase {
public:
    virtual ~SkillConfigBase() = default;

    virtual bool IsFixedTargetSelect() const { return false; }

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
struct SkillAttribute {
    /// Call once for each class, beside its `REGISTER_CLASS`.
    template <class Config, class Execution>
    static bool Register(std::string_view type, int order) {
        return Add({type, order, []() -> std::shared_ptr<Object> { return std::make_shared<Execution>(); },
                    &typeid(Config), []() -> std::shared_ptr<SkillConfigBase> { return std::make_shared<Config>(); }});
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

private:
    static bool Add(const SkillAttribute& attribute);
};

} // namespace paddock
