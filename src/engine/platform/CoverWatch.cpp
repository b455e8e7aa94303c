/*
 * Follows the X server's visibility reports to know when the game's window is wholly hidden. Watch
 * subscribes and remembers the window; Notice must then be given SDL's system messages to keep the
 * flag up to date.
 */
#include "engine/platform/CoverWatch.h"

#include "engine/render/Shortcuts.h"

#include <SDL_syswm.h>

#include <utility>

namespace paddock {

void CoverWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info{};
    // SDL refuses the query unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // SDL does not ask for these reports itself; what it does ask for must be kept.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return;
    XSelectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    mWindow = info.info.x11.window;
    // SDL leaves these raw messages off by default, and without them Notice would hear nothing.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool CoverWatch::Notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11 || mWindow == 0)
        return false;
    const XEvent& message = event.syswm.msg->msg.x11.event;
    if (message.type != VisibilityNotify || message.xvisibility.window != mWindow)
        return false;
    // A partly covered window counts as shown. Only the change from covered to uncovered gets past
    // the next test.
    const bool wasCovered = std::exchange(mIsCovered, message.xvisibility.state == VisibilityFullyObscured);
    if (!wasCovered || mIsCovered)
        return false;
    ShortcutTally::Dropped(Shortcut::CoverWatch);
    return true;
}

} // namespace paddock
