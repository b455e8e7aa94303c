#pragma once

#include "engine/render/device/Sdl.h"
#include "engine/render/device/TextureCache.h"

#include <unordered_set>

namespace paddock {

class DrawList;

/// Hands draw lists to an SDL renderer, one `SDL_RenderGeometry` call a batch.
class SdlDevice {
public:
    explicit SdlDevice(SdlPtr<SDL_Renderer> renderer);

    /// Draws the list with its top left corner at the given pixel of the renderer's output, without presenting it.
    void Draw(const DrawList& list, int left = 0, int top = 0);

    /// The renderer's copy of a texture, uploaded if need be; good until the next frame has been drawn.
    SDL_Texture* Upload(const Texture& texture);
    /// To be called when the renderer has lost its textures.
    void ForgetTextures();

    SDL_Renderer* Renderer() const { return mRenderer.get(); }

private:
    void AddReducedCopies(SDL_Texture* texture) const;

    SdlPtr<SDL_Renderer> mRenderer;
    TextureCache<SdlPtr<SDL_Texture>> mTextures{kTextureBudgetBytes};
    /// Only compared, so it does no harm if the cache has dropped one meanwhile.
    std::unordered_set<const SDL_Texture*> mAwaitingReduction;
    bool mHasStalled = false;
};

} // namespace paddock
