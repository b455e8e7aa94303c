/*
 * Passes clipboard text and links to the desktop through SDL, and keeps the last text set in the
 * program itself for when there is no window.
 */
#include "engine/platform/Desktop.h"

#include "engine/net/Http.h"
#include "engine/render/device/Sdl.h"

#include <cctype>

namespace paddock::Desktop {

namespace {

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string& OwnClipboard() {
    static std::string text;
    return text;
}

/// The opener would also take an option or a local file, and links may come from the server.
bool IsLink(const std::string& url) {
    // Finding the separator first proves that the text is not empty, which front() requires. A
    // leading letter rules out options, which start with a dash, and the file scheme is refused in
    // upper or lower case.
    return url.find("://") != std::string::npos && std::isalpha(static_cast<unsigned char>(url.front())) &&
           SDL_strncasecmp(url.c_str(), "file:", 5) != 0;
}

} // namespace

void SetClipboard(const std::string& text) {
    OwnClipboard() = text;
    if (HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string Clipboard() {
    const SdlPtr<char> text(HasWindow() ? SDL_GetClipboardText() : nullptr);
    return text ? text.get() : OwnClipboard();
}

bool OpenLink(const std::string& url) {
    return HasWindow() && IsLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

bool OpenPage(const std::filesystem::path& file) {
    std::string url = "file://";
    // Goes name by name, so that the slashes between folders do not pass through PercentEncode.
    for (const std::filesystem::path& part : absolute(file).relative_path())
        url += "/" + PercentEncode(part.string());
    return HasWindow() && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace paddock::Desktop
