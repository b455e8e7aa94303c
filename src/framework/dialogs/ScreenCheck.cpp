#include "framework/dialogs/ScreenCheck.h"

#include <array>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// The folders of content/templates whose files the dialogs, the hub, the overlays and the tutorial open.
constexpr std::array<std::string_view, 5> kScreenFolders = {"Dialog", "Hub", "Framework", "Guide", "Engine"};

} // namespace

std::vector<std::string> CheckScreenTemplates() {
    std::vector<std::string> findings;
    for (const std::string_view folder : kScreenFolders) {
        for (const std::string& address : Assets::Get().List(folder, ".xml")) {
            try {
                // A file whose root is `Template` takes parameters, and is built with the files that use it.
                if (XmlElement::Load(address)->tag != "Template")
                    BuildTemplate(address);
            } catch (const std::exception& error) {
                findings.push_back(error.what());
            }
        }
    }
    return findings;
}

} // namespace paddock
