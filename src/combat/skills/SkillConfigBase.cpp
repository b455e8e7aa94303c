/*
 * Keeps one catalogue of skill template classes, filled by registration, and uses it to turn a
 * template into a cast. CreateExecution looks up the template's exact class, then calls the maker
 * registered for it.
 */
#include "combat/skills/SkillConfigBase.h"

#include <stdexcept>
#include <vector>

#include "combat/skills/SkillExecution.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Facility.h"

namespace paddock {
namespace {

std::vector<SkillAttribute>& Catalogue() {
    // Built on first use, so static initialisers in other files can register in whatever order
    // they run.
    static std::vector<SkillAttribute> catalogue;
    return catalogue;
}

} // namespace

REGISTER_CLASS(SkillConfigBase)

std::span<const SkillAttribute> SkillAttribute::All() {
    return Catalogue();
}

const SkillAttribute& SkillAttribute::Of(const SkillConfigBase& config) {
    for (const SkillAttribute& attribute : Catalogue()) {
        if (*attribute.configType == typeid(config))
            return attribute;
    }
    throw std::logic_error(TypeName(typeid(config)) + " is not registered as a skill template");
}

Velmo::Combat::SkillExecution* SkillConfigBase::CreateExecution(Velmo::Combat::UnitEntity* executor,
                                                                std::any initData) const {
    const SkillAttribute& attribute = SkillAttribute::Of(*this);
    if (!attribute.castExecution || !executor)
        throw std::logic_error(TypeName(typeid(*this)) + " is not cast by the entity framework, or has no caster");
    auto* execution =
        static_cast<Velmo::Combat::SkillExecution*>(attribute.castExecution(*executor, std::move(initData)));
    // Set only after the maker has woken the entity, so Awake cannot read mExecutor yet.
    execution->mExecutor = executor;
    return execution;
}

bool SkillAttribute::Add(const SkillAttribute& attribute) {
    // Growth can move the elements, so spans from All and references from Of do not survive a
    // later registration.
    Catalogue().push_back(attribute);
    return true;
}

} // namespace paddock
