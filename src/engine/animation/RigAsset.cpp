/*
 * Loads a rig from its xml file, and converts a rig pointer to and from its address, with empty
 * text for no rig.
 */
#include "engine/animation/RigAsset.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace paddock {

std::shared_ptr<RigAsset> RigAsset::Load(std::string_view address) {
    // Passed to the reader so that an unknown sprite stops the load with an exception.
    const auto check = [](const std::string& sprite) {
        if (!Sprite::Find(sprite))
            throw std::invalid_argument(fmt::format("there is no sprite \"{}\"", sprite));
    };
    return std::make_shared<RigAsset>(
        RigAsset{Rig::Read(Assets::Get().Locate(address, ".xml"), check), std::string(address)});
}

RigPtr TextForm<RigPtr>::Parse(std::string_view text) {
    return text.empty() ? nullptr : Assets::Get().Load<RigAsset>(text);
}

std::string TextForm<RigPtr>::Print(const RigPtr& value) {
    return value ? value->address : "";
}

} // namespace paddock
