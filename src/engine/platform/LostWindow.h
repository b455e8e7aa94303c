#pragma once

#include "engine/render/device/Sdl.h"

#include <functional>

namespace paddock {

/// Keeps the game alive when its window is destroyed from outside, or its display goes away, so that it can save and
/// quit as it does when the window is closed. The window system would otherwise end the game on the first request that
/// names the window, wherever that falls. Only the X window system is watched; elsewhere the window is never lost.
class LostWindow {
public:
    /// From now on, for this window. There is one in a run.
    void Watch(SDL_Window* window);

    /// To be given every message of the window system's own that SDL passes on.
    void Notice(const SDL_Event& event);

    /// Whether the window has been destroyed by someone else: nothing can be drawn in it again.
    static bool IsGone();
    /// Hears out what the requests made so far for a window that is gone failed on, which SDL would otherwise leave to
    /// arrive once it has put back the handler that ends the program. For after the window is destroyed.
    static void Settle();

    /// What to do when the connection to the display breaks, which the window system lets no program survive: the
    /// game's last words, after which it exits with a failure.
    static void OnDisplayLost(std::function<void()> lastWords);
};

} // namespace paddock
