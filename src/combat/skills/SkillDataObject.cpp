/*
 * Links a skill asset to the catalogue of templates: it lists the labels to choose from and builds
 * the template that the chosen label names.
 */
#include "combat/skills/SkillDataObject.h"

#include <algorithm>
#include <stdexcept>

#include "combat/assets/AIConfig.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/assets/EffectConfig.h"
#include "combat/skills/SkillConfigBase.h"
#include "engine/core/StableSort.h"

namespace paddock {

REGISTER_CLASS(SkillDataObject)

SkillDataObject::SkillDataObject() : mSkillReleaseEffect(std::make_shared<Velmo::Combat::EffectConfig>()) {}

std::vector<std::string> SkillDataObject::SkillTypeSelect() {
    std::vector<SkillAttribute> attributes(SkillAttribute::All().begin(), SkillAttribute::All().end());
    // The sort works on a copy, leaving the catalogue as it is, and equal orders keep their
    // registration order: 2, 1, 2 becomes 1, then both 2s as registered.
    StableSort(attributes, std::less{}, &SkillAttribute::Order);

    std::vector<std::string> labels;
    for (const SkillAttribute& attribute : attributes)
        labels.emplace_back(attribute.Type);
    return labels;
}

void SkillDataObject::CreateSkillConfig() {
    if (!IsShowSkillConfig())
        return;

    const auto attributes = SkillAttribute::All();
    const auto chosen = std::ranges::find(attributes, SkillTypeName, &SkillAttribute::Type);
    if (chosen == attributes.end())
        throw std::invalid_argument("no skill template is labelled " + SkillTypeName);

    const SkillConfigBase* present = SkillTemplateConfig.get();
    // The exact class is compared, so choosing the same label again keeps the template's edited
    // values, while a different class replaces it with a new one.
    if (!present || typeid(*present) != *chosen->configType)
        SkillTemplateConfig = chosen->createConfig();
}

} // namespace paddock
