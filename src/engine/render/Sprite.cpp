/*
 * Finds sprites by address through their atlas, and turns sprite references into text and back.
 * Parsing goes through Load, which turns a null from Find into a ContentError. Empty text and a
 * null sprite stand for each other.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

#include <atomic>

namespace paddock {

// The page must not be null. Pixels run y down, so the origin is the bottom left corner, and the
// span is measured from it, which needs mUvOrigin initialised first.
Sprite::Sprite(std::string address, std::shared_ptr<const Texture> page, const Cut& cut)
    : mAddress(std::move(address)),
      mPage(std::move(page)),
      mCut(cut),
      mUvOrigin(mPage->Uv({cut.pixels.min.x, cut.pixels.max.y})),
      mUvSpan(mPage->Uv({cut.pixels.max.x, cut.pixels.min.y}) - mUvOrigin) {
    // Counting starts at 1, since IdOf gives 0 for no sprite.
    static std::atomic<std::uint64_t> made{0};
    mId = ++made;
}

SpritePtr Sprite::Load(std::string_view address) {
    if (SpritePtr sprite = Find(address))
        return sprite;
    throw ContentError(fmt::format("there is no sprite {}", address));
}

SpritePtr Sprite::Find(std::string_view address) {
    const std::vector<std::string_view> path = Split(Assets::WithoutExtension(address), '/');
    if (path.size() < 2)
        return nullptr;
    // "Dialog/coin" has a single folder, so its atlas is just "dialog".
    const std::string name = path.size() > 2 ? fmt::format("{}.{}", path[0], path[1]) : std::string(path[0]);
    // With its extension, or the name's own dot would be taken for one.
    const std::string atlas = fmt::format("atlases/{}{}", ToLower(name), Atlas::kExtension);
    if (Atlas::IsDamaged(atlas))
        return Atlas::StandIn(std::string(Assets::WithoutExtension(address)));
    Assets& assets = Assets::Get();
    // Checked before loading, so that an atlas that does not exist gives null.
    if (!assets.IsLoaded<Atlas>(atlas) && !assets.Find(atlas, Atlas::kExtension))
        return nullptr;
    return Atlas::Find(assets.Load<Atlas>(atlas)->Sprites(), path);
}

SpritePtr TextForm<SpritePtr>::Parse(std::string_view text) {
    return text.empty() ? nullptr : Sprite::Load(text);
}

std::string TextForm<SpritePtr>::Print(const SpritePtr& value) {
    return value ? value->Address() : "";
}

} // namespace paddock
