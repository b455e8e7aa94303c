/*
 * Copies a window's contents from the X server into a bitmap of our own. Each step that can fail
 * returns an empty bitmap, so a caller need only test for that.
 */
#include "engine/platform/ShownPixels.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>

namespace paddock {

Bitmap ShownPixels(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return {};
    Display* display = system.info.x11.display;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, system.info.x11.window, &attributes) == 0)
        return {};
    XImage* image = XGetImage(display, system.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    Bitmap shown;
    // The window system's usual true colour: a pixel a 32-bit word, red highest.
    if (image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
        image->blue_mask == 0xff) {
        shown = Bitmap(image->width, image->height);
        for (int y = 0; y < image->height; ++y) {
            // A row may be padded past its last pixel, so rows are found by their length in bytes,
            // not by the width. A word of 0x00112233 gives red 0x11, green 0x22 and blue 0x33; its
            // top byte is dropped for full opacity.
            const auto* word =
                reinterpret_cast<const std::uint32_t*>(image->data + std::ptrdiff_t{y} * image->bytes_per_line);
            Pixel* row = shown.Row(y);
            for (int x = 0; x < image->width; ++x)
                row[x] = {static_cast<std::uint8_t>(word[x] >> 16), static_cast<std::uint8_t>(word[x] >> 8),
                          static_cast<std::uint8_t>(word[x]), 0xff};
        }
    }
    // This frees the pixels too, so it must follow the copying.
    XDestroyImage(image);
    return shown;
}

} // namespace paddock
