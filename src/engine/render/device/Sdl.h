#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

namespace paddock {

class Bitmap;

/// Frees whatever SDL has handed out.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `what`, followed by SDL's own account of its last failure.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// A surface that shares the bitmap's pixels, and so must not outlive it.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

} // namespace paddock
