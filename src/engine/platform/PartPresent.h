#pragma once

#include "engine/render/device/Sdl.h"

#include <optional>
#include <span>

namespace paddock {

/// Puts parts of an OpenGL window's back buffer on the screen without swapping, so that the back buffer still holds
/// the picture for the next frame to draw over. Only Mesa's X11 drivers can, and only its software ones are asked to:
/// there a frame that changed a little then costs a little, where a swap would copy the whole window. A picture drawn
/// whole is still swapped, which is when the back buffer takes the window's size. A graphics
/// card swaps in step with the display, and does so at almost no cost.
class PartPresent {
public:
    /// None where the window's renderer cannot do it, or should not.
    static std::optional<PartPresent> For(SDL_Window* window, SDL_Renderer* renderer);

    /// Shows these parts of what has been drawn, in the renderer's output pixels from the top left. False when the
    /// window system refused, as it does while the window is changing size.
    bool Show(std::span<const SDL_Rect> parts) const;

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Renderer* mRenderer = nullptr;
    void* mDisplay = nullptr;
    unsigned long mDrawable = 0;
    CopyPart mCopyPart = nullptr;
};

} // namespace paddock
