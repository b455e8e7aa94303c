#include "engine/platform/PartPresent.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace paddock {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;

/// Mesa's names for its rasterisers that run on the processor.
bool IsSoftware(std::string_view renderer) {
    constexpr std::array kNames{"llvmpipe", "softpipe", "swrast"};
    return std::ranges::any_of(kNames, [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

/// Set by the window system's report of a request that failed while the parts were being shown.
bool gWasRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
    gWasRefused = true;
    return 0;
}

bool HasExtension(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

} // namespace

std::optional<PartPresent> PartPresent::For(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
        return std::nullopt;
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // The renderer's context is current, so its functions can be asked for.
    using GetString = const unsigned char* (*)(unsigned name);
    using QueryExtensions = const char* (*)(Display* display, int screen);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!getString || !queryExtensions || !copyPart)
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    Display* display = system.info.x11.display;
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (!name || !IsSoftware(name) || !extensions || !HasExtension(extensions, "GLX_MESA_copy_sub_buffer"))
        return std::nullopt;
    PartPresent present;
    present.mRenderer = renderer;
    present.mDisplay = display;
    present.mDrawable = system.info.x11.window;
    present.mCopyPart = copyPart;
    return present;
}

bool PartPresent::Show(std::span<const SDL_Rect> parts) const {
    // What the renderer has gathered must reach the back buffer first; the copy itself finishes the drawing.
    SDL_RenderFlush(mRenderer);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    // A part outside a back buffer that has not yet taken the window's new size is refused, which would otherwise
    // end the game; waiting for the answer costs a round trip to the window system.
    auto* display = static_cast<Display*>(mDisplay);
    gWasRefused = false;
    const auto previous = XSetErrorHandler(NoteRefusal);
    // The window system counts rows from the bottom.
    for (const SDL_Rect& part : parts)
        mCopyPart(mDisplay, mDrawable, part.x, height - part.y - part.h, part.w, part.h);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !gWasRefused;
}

} // namespace paddock
