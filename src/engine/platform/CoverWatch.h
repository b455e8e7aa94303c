#pragma once

#include "engine/render/device/Sdl.h"

namespace paddock {

/// Tells whether other windows hide the whole of the game's, so that nothing need be drawn that nobody could see. Only
/// the X window system says so; elsewhere the window never counts as covered.
class CoverWatch {
public:
    /// Asks the window system to report when the window is hidden and shown again.
    void Watch(SDL_Window* window);

    /// To be given every message of the window system's own that SDL passes on. True when it says that the window,
    /// wholly covered until then, shows again: what it showed is gone, and the report that says so may come a frame
    /// later.
    bool Notice(const SDL_Event& event);

    bool IsCovered() const { return mIsCovered; }

private:
    unsigned long mWindow = 0;
    bool mIsCovered = false;
};

} // namespace paddock
