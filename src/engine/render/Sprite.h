#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TextForm.h"

namespace paddock {

class Sprite;
class Texture;

using SpritePtr = std::shared_ptr<const Sprite>;

/// A named picture on a page of an atlas. Holding one costs next to nothing: its page is decoded when first drawn.
///
/// An address such as "Dialog/Common/Res/coin.png" means the sprite "coin" in the atlas "dialog.common": the first two
/// folders choose the atlas, and deeper folders and the extension do not count, unless the baker has filed sprites of
/// one name under their last folders.
class Sprite {
public:
    /// What an atlas says of a sprite.
    struct Cut {
        Rect pixels; ///< On the page, y down.
        Vec2 size{};
        Vec2 pivot{0.5f};
        Insets borders;
    };

    Sprite(std::string address, std::shared_ptr<const Texture> page, const Cut& cut);

    /// Throws `ContentError` if there is no such sprite.
    static SpritePtr Load(std::string_view address);
    /// Null if there is no such sprite.
    static SpritePtr Find(std::string_view address);

    /// An address that leads to it.
    const std::string& Address() const { return mAddress; }
    /// The stem of its file.
    std::string_view Name() const { return std::string_view(mAddress).substr(mAddress.rfind('/') + 1); }
    /// In design units, however finely it was baked.
    Vec2 Size() const { return mCut.size; }
    /// In shares of its size, from the bottom left.
    Vec2 Pivot() const { return mCut.pivot; }
    /// The edges that a nine-slice does not stretch, in design units.
    const Insets& Borders() const { return mCut.borders; }

    const Texture& Page() const { return *mPage; }
    /// Never the same for two sprites, as an address in memory may be once a sprite is gone: what was drawn of one is
    /// kept by this (`KeptLook`). None for no sprite.
    static std::uint64_t IdOf(const Sprite* sprite) { return sprite ? sprite->mId : 0; }
    /// From shares of the sprite, y up, to the page's texture coordinates.
    Vec2 PageUv(Vec2 share) const { return mUvOrigin + mUvSpan * Vec2(Clamp01(share.x), Clamp01(share.y)); }

private:
    std::string mAddress;
    std::shared_ptr<const Texture> mPage;
    Cut mCut;
    Vec2 mUvOrigin;
    Vec2 mUvSpan;
    std::uint64_t mId;
};

DECLARE_TEXT_FORM(SpritePtr); // its address; empty for none

} // namespace paddock
