#pragma once

#include "engine/render/Bitmap.h"

#include <SDL_video.h>

namespace paddock {

/// What a window shows on the screen, read back from the X window system; empty elsewhere, or in a form of pixels
/// other than its usual true colour.
Bitmap ShownPixels(SDL_Window* window);

} // namespace paddock
