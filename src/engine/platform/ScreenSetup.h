#pragma once

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"

namespace paddock {

/// How the screen is shown on this device.
struct ScreenSetup {
    static ScreenSetup& Instance() { return Single<ScreenSetup>(); }

    /// Whether something such as a camera takes away from the screen's height.
    bool HasCutOut() const { return safeArea.Size().y != kScreenSize.y; }

    /// The most pictures drawn in a second. The game steps at its own fixed rate whatever this is.
    int picturesPerSecond = Clock::kFrameRate;

    /// The display does not go to sleep while the window is open.
    bool staysAwake = false;

    /// The part that nothing covers: in a window, all of it.
    Rect safeArea = kScreenRect;
};

} // namespace paddock
