/*
 * Keeps the program going when its X window is destroyed from outside, and ends it when the
 * connection to the display breaks. Watch installs both Xlib handlers; the loss of the window may
 * show first in a failed request, through KeepOn, or in a message, through Notice. The state is
 * global, as these handlers carry no pointer of the caller's own.
 */
#include "engine/platform/LostWindow.h"

#include "engine/core/Log.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <utility>

namespace paddock {
namespace {

Display* gDisplay = nullptr;
unsigned long gWindow = 0;
bool gIsGone = false;
XErrorHandler gPrevious = nullptr;
std::function<void()> gLastWords;

void NoteGone() {
    // Warns once, though the loss may be reported many times.
    if (!std::exchange(gIsGone, true))
        Log::Warning("The game's window was destroyed from outside");
}

// Once the window is gone, whatever still names its resources fails, the game's own farewells included.
int KeepOn(Display* display, XErrorEvent* error) {
    if (error->resourceid == gWindow)
        NoteGone();
    if (gIsGone)
        return 0;
    // While the window lives, errors still go to the handler that KeepOn replaced.
    return gPrevious ? gPrevious(display, error) : 0;
}

int SayLastWords(Display*) {
    Log::Error("The connection to the display is lost");
    // Anything here may touch the display again, which would come back here.
    if (std::function<void()> lastWords = std::exchange(gLastWords, nullptr)) {
        // Set before the call, so that IsGone already answers true to whatever lastWords runs.
        gIsGone = true;
        lastWords();
    }
    // Xlib would end the process anyway if this returned. _Exit skips static destructors and exit
    // handlers, which might still use the dead display.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void LostWindow::Watch(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    gDisplay = info.info.x11.display;
    gWindow = info.info.x11.window;
    // Done once only: a second call would get KeepOn itself back as the previous handler, and it
    // would then call itself without end.
    if (!gPrevious)
        gPrevious = XSetErrorHandler(KeepOn);
    XSetIOErrorHandler(SayLastWords);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void LostWindow::Notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11 || gWindow == 0)
        return;
    const XEvent& message = event.syswm.msg->msg.x11.event;
    if (message.type == DestroyNotify && message.xdestroywindow.window == gWindow)
        NoteGone();
}

bool LostWindow::IsGone() {
    return gIsGone;
}

void LostWindow::Settle() {
    // X errors arrive later than the requests that cause them. XSync waits until the server has
    // dealt with all requests so far, so that their errors reach KeepOn now and are swallowed.
    if (gIsGone && gDisplay)
        XSync(gDisplay, False);
}

void LostWindow::OnDisplayLost(std::function<void()> lastWords) {
    gLastWords = std::move(lastWords);
}

} // namespace paddock
