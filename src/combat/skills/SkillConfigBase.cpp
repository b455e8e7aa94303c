#include "combat/skills/SkillConfigBase.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Facility.h"

namespace paddock {
namespace {

std::vector<SkillAttribute>& Catalogue() {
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

bool SkillAttribute::Add(const SkillAttribute& attribute) {
    Catalogue().push_back(attribute);
    return true;
}

} // namespace paddock
