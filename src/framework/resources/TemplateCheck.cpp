#include "framework/resources/TemplateCheck.h"

#include <array>
#include <set>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// The installed roots that hold templates: content's two and the baker's.
constexpr std::array<std::string_view, 3> kTemplateRoots = {"templates", "scenes", "baked"};

/// Folders that only the tests' sandbox battle and the contact sheets read; the game has not their classes.
constexpr std::array<std::string_view, 3> kNeverLoaded = {"Sandbox/", "Sheets/", "SheetParts/"};
/// The kit's templates are used by their tags, and its styles by every template: they are built with their users.
constexpr std::string_view kKit = "Kit/";

/// Listed from the installed roots, so that a root put before them (a mod, a test's replacement) is read in their
/// place, as the game would read it.
std::set<std::string> TemplateAddresses() {
    std::vector<std::filesystem::path> roots;
    for (const std::filesystem::path& root : Assets::InstalledRoots()) {
        if (std::ranges::find(kTemplateRoots, root.filename().string()) != kTemplateRoots.end())
            roots.push_back(root);
    }
    std::set<std::string> addresses;
    for (std::string& address : Assets::ListIn(roots, "", ".xml")) {
        if (std::ranges::none_of(kNeverLoaded, [&](std::string_view folder) { return address.starts_with(folder); }))
            addresses.insert(std::move(address));
    }
    return addresses;
}

} // namespace

std::vector<std::string> CheckTemplates() {
    std::vector<std::string> findings;
    for (const std::string& address : TemplateAddresses()) {
        try {
            // A file whose root is `Template` takes parameters, and is built with the files that use it.
            if (XmlElement::Load(address)->tag != "Template" && !address.starts_with(kKit))
                BuildTemplate(address);
        } catch (const std::exception& error) {
            findings.push_back(error.what());
        }
    }
    return findings;
}

} // namespace paddock
