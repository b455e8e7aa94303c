#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/device/TextureCache.h"

#include <memory>

namespace paddock {

class DrawList;

/// Draws a list with the processor alone, for screenshots and for machines with no graphics card. SDL can do that too,
/// but it does not filter textures and leaves seams between triangles.
class Rasterizer {
public:
    /// The picture stays good until the next call.
    const Bitmap& Draw(const DrawList& list);

    /// For a single picture. It holds one whole texture at a time, and of the others only the parts that are drawn.
    static Bitmap DrawOnce(const DrawList& list);

private:
    TextureCache<std::shared_ptr<const Bitmap>> mTextures{kTextureBudgetBytes};
    Bitmap mPicture;
};

} // namespace paddock
