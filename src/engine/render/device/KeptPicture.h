#pragma once

#include "engine/render/ChangedAreas.h"
#include "engine/render/device/Sdl.h"

namespace paddock {

class DrawList;
class SdlDevice;

/// Shows draw lists through a device, keeping the last picture in a texture so that a frame draws only where it
/// changed, and a frame in which nothing did draws nothing. While most of the picture changes frame after frame it
/// draws straight to the output instead, which spares the copy.
class KeptPicture {
public:
    /// Draws the list at a place in the renderer's output, the rest of which it fills with the surround. False when
    /// the output already shows this picture, and so needs no presenting.
    bool Show(SdlDevice& device, const DrawList& list, const PixelRect& place, Pixel surround);

    /// For when the output has lost what it showed, or the renderer what it held.
    void Forget();
    /// For when the renderer is gone, or has lost its textures.
    void Drop();

private:
    /// The texture that keeps the picture, made anew at another size; null where the renderer cannot draw to one.
    SDL_Texture* TextureOfSize(SDL_Renderer* renderer, int width, int height);

    SdlPtr<SDL_Texture> mTexture;
    ChangedAreas mChanges;
    /// The texture no longer holds the last picture.
    bool mIsKeptStale = true;
    /// The output no longer shows it.
    bool mIsShownStale = true;
    int mCopiesSeen = 0;
};

} // namespace paddock
