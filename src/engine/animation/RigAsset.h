#pragma once

#include <memory>

#include "engine/animation/rig/Rig.h"
#include "engine/core/TextForm.h"

namespace paddock {

/// A rig of content/skeletons as an asset. As a described member, its attribute is the address.
struct RigAsset : Rig {
    /// Throws if the file is broken or names a sprite that does not exist.
    static std::shared_ptr<RigAsset> Load(std::string_view address);

    std::string address;
};

using RigPtr = std::shared_ptr<const RigAsset>;
DECLARE_TEXT_FORM(RigPtr);

} // namespace paddock
