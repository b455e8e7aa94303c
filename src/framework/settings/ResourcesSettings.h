#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace paddock {

enum class ResourcesLabelType { None, Preload };
DESCRIBE_ENUM(ResourcesLabelType, None, Preload)

/// Says which assets are loaded at start-up when assets are not loaded by address and label.
class ResourcesSettings {
public:
    static constexpr char ResourcesSettingsObjectName[] = "ResourcesSettingsObject";

    /// Throws when the file is missing or broken; the next call tries again.
    static ResourcesSettings& Instance();

    void Init() const {}
    std::vector<std::string> GetPreloadList() const;

    OrderedMap<std::string, ResourcesLabelType> mResourcesList;

    DESCRIBE(ResourcesSettings, void, mResourcesList)
};

} // namespace paddock
