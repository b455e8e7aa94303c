/*
 * Loads every skill XML in one folder and collects a sentence for each that a battle could not
 * cast. A file is tested in turn for its name, for loading, and for its id and template, and only
 * its first problem is reported. A failure in one file does not stop the rest, and an empty result
 * means that nothing was found.
 */
#include "battle/skills/SkillAssetCheck.h"

#include <fmt/format.h>

#include "battle/skills/BattleSkillExecution.h"
#include "combat/skills/SkillConfigBase.h"
#include "combat/skills/SkillDataObject.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"

namespace paddock {
namespace {

constexpr std::string_view kFolder = "Common/Data/Skill";
constexpr std::string_view kPrefix = "Skill_";

/// Empty when a battle can cast it.
std::string ProblemOf(const SkillDataObject* skill, std::string_view id) {
    if (!skill)
        return "holds no skill";
    // The id must equal the file name after the prefix: Skill_1001 has to hold the id 1001.
    if (skill->Id != id)
        return fmt::format("calls its skill \"{}\", but it is found as {}", skill->Id, id);
    if (!skill->SkillTemplateConfig)
        return "has no template to cast";
    const SkillAttribute& kind = SkillAttribute::Of(*skill->SkillTemplateConfig);
    // Builds a throwaway execution to learn its class. Both race and dodge-game casts pass, as the
    // latter derives from BattleSkillExecution.
    if (!kind.ExcutionType || !std::dynamic_pointer_cast<BattleSkillExecution>(kind.ExcutionType()))
        return fmt::format("has the template \"{}\", which is not one for battles", kind.Type);
    return {};
}

} // namespace

std::vector<std::string> CheckSkillAssets() {
    std::vector<std::string> findings;
    for (const std::string& address : Assets::Get().List(kFolder, ".xml")) {
        // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole address is the
        // name. The view points into address and lasts only for this pass.
        const std::string_view name = std::string_view(address).substr(address.rfind('/') + 1);
        try {
            if (!name.starts_with(kPrefix)) {
                findings.push_back(fmt::format("{}.xml: is no skill's name, which starts with {}", address, kPrefix));
                continue;
            }
            const auto skill = LoadData<SkillDataObject>(address);
            if (const std::string problem = ProblemOf(skill.get(), name.substr(kPrefix.size())); !problem.empty())
                findings.push_back(fmt::format("{}.xml: {}", address, problem));
        } catch (const std::exception& error) {
            findings.push_back(error.what());
        }
    }
    return findings;
}

} // namespace paddock
