/*
 * Reports SDL failures as exceptions and lends a bitmap's pixels to SDL without copying.
 */
#include "engine/render/device/Sdl.h"

#include "engine/render/Bitmap.h"

#include <fmt/format.h>

#include <stdexcept>

namespace paddock {

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    constexpr int kBitsPerPixel = 32;
    // SDL asks for a mutable pointer, so drawing onto this surface would change the const bitmap.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                                   bitmap.Height(), kBitsPerPixel, bitmap.Pitch(),
                                                                   SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        ThrowSdlError("Cannot make a surface");
    }
    // Surfaces with alpha blend by default; this makes blits copy alpha unchanged.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

} // namespace paddock
