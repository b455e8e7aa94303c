/*
 * Loads the resource list on first use, keeps it for later calls and picks out the paths labelled
 * for preloading.
 */
#include "framework/settings/ResourcesSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"

namespace paddock {

REGISTER_CLASS(ResourcesSettings)

ResourcesSettings& ResourcesSettings::Instance() {
    auto& settings = Single<std::shared_ptr<ResourcesSettings>>();
    if (!settings) {
        // A missing file is only logged here; the load below still runs, and the slot stays empty
        // if it throws.
        if (!Assets::Get().Find(ResourcesSettingsObjectName, ".xml"))
            Log::Error("Resources设置文件不存在");
        settings = LoadData<ResourcesSettings>(ResourcesSettingsObjectName);
    }
    return *settings;
}

std::vector<std::string> ResourcesSettings::GetPreloadList() const {
    std::vector<std::string> paths;
    for (const auto& [path, label] : mResourcesList) {
        if (label == ResourcesLabelType::Preload)
            paths.push_back(path);
    }
    return paths;
}

} // namespace paddock
