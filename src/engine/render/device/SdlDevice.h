#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/device/Sdl.h"
#include "engine/render/device/TextureCache.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace paddock {

/// Hands draw lists to an SDL renderer, one `SDL_RenderGeometry` call a batch, or a few where a page is drawn at
/// several sizes.
class SdlDevice {
public:
    explicit SdlDevice(SdlPtr<SDL_Renderer> renderer);

    /// Draws the list with its top left corner at the given pixel of the renderer's output, without presenting it;
    /// only inside the given areas of the list's picture, if any are given.
    void Draw(const DrawList& list, int left = 0, int top = 0, std::span<const PixelRect> areas = {});
    /// Changes whenever the same list would be drawn differently from before, as when smaller copies of a page come.
    int CopiesMade() const { return mCopiesMade; }

    /// The renderer's copy of a texture, uploaded if need be; good until the next frame has been drawn.
    SDL_Texture* Upload(const Texture& texture);
    /// To be called when the renderer has lost its textures.
    void ForgetTextures();

    SDL_Renderer* Renderer() const { return mRenderer.get(); }

private:
    /// Halves and quarters. Smaller copies would mix a sprite with its neighbours on the page.
    static constexpr int kReducedCopies = 2;

    /// A texture as the renderer holds it, and smaller copies of it for art that is drawn smaller: SDL has no
    /// mipmaps, and a copy near the size drawn is both smoother and much cheaper to draw from.
    struct Copies {
        SdlPtr<SDL_Texture> full;
        std::array<SdlPtr<SDL_Texture>, kReducedCopies> reduced;

        explicit operator bool() const { return full != nullptr; }
    };

    Copies& CopiesOf(const Texture& texture);
    void DrawWithin(const DrawList& list, const PixelRect& area);
    /// The batch's triangles that may reach into an area.
    std::span<const int> Near(const DrawList::Batch& batch, const PixelRect& area);
    void DrawTriangles(SDL_Texture* texture, std::span<const PixelVertex> vertices, std::span<const int> indices);
    void DrawAtSizes(Copies& copies, const Texture& texture, std::span<const PixelVertex> vertices,
                     std::span<const int> indices);
    SdlPtr<SDL_Texture> MakeTexture(const Bitmap& pixels);

    SdlPtr<SDL_Renderer> mRenderer;
    TextureCache<Copies> mTextures{kTextureBudgetBytes};
    /// The pixels of pages still to be reduced. Only compared, so it does no harm if the cache has dropped one.
    std::unordered_map<const SDL_Texture*, std::shared_ptr<const Bitmap>> mAwaitingReduction;
    bool mHasStalled = false;
    int mCopiesMade = 0;
    std::vector<int> mNearIndices;
};

} // namespace paddock
