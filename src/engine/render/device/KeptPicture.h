#pragma once

#include "engine/render/ChangedAreas.h"
#include "engine/render/device/KeptUnderlay.h"
#include "engine/render/device/Sdl.h"

#include <glm/vec2.hpp>

#include <functional>
#include <span>
#include <vector>

namespace paddock {

class DrawList;
class SdlDevice;

/// Shows draw lists through a device, keeping the last picture in a texture so that a frame draws only where it
/// changed, and a frame in which nothing did draws nothing. While most of the picture changes frame after frame it
/// draws straight to the output instead, which spares the copy. Where the output itself keeps what was drawn and can
/// show parts of it, the picture is kept there, and only the changed parts are drawn and shown.
class KeptPicture {
public:
    /// Shows parts of the renderer's output, in its pixels, leaving the output as it was. False when they could not
    /// be shown.
    using ShowParts = std::function<bool(std::span<const SDL_Rect> parts)>;

    /// Keeps the picture in the renderer's output from now on, showing what changed through the given function. A
    /// picture drawn whole is still presented as usual.
    void KeepInOutput(ShowParts showParts);

    /// Draws the list at a place in the renderer's output, the rest of which it fills with the surround. False when
    /// the output needs no presenting: it already shows this picture, or the parts that changed have been shown.
    bool Show(SdlDevice& device, const DrawList& list, const PixelRect& place, Pixel surround);

    /// For when the output has lost what it showed, or the renderer what it held.
    void Forget();
    /// For when the renderer is gone, or has lost its textures.
    void Drop();

private:
    bool ShowInOutput(SdlDevice& device, const DrawList& list, const PixelRect& place, Pixel surround,
                      std::vector<PixelRect> changed);
    /// The texture that keeps the picture, made anew at another size; null where the renderer cannot draw to one.
    SDL_Texture* TextureOfSize(SDL_Renderer* renderer, int width, int height);

    SdlPtr<SDL_Texture> mTexture;
    ChangedAreas mChanges;
    KeptUnderlay mUnderlay;
    /// The texture no longer holds the last picture.
    bool mIsKeptStale = true;
    /// The output no longer shows it.
    bool mIsShownStale = true;
    int mCopiesSeen = 0;
    ShowParts mShowParts;
    /// The size of the output that holds the picture, which loses it when it changes size.
    glm::ivec2 mOutputSize{};
    /// Frames still to be drawn whole and presented as usual before the output can be trusted to keep them.
    int mWholeFramesLeft = 0;
};

} // namespace paddock
