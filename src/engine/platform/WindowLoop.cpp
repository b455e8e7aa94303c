#include "engine/platform/WindowLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ScreenSetup.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"

namespace paddock {

void PlayInWindow(Engine& engine, Window& window) {
    WindowEvents events(window, engine);
    window.Show();
    FramePacer pacer(std::chrono::steady_clock::now());
    std::int64_t lastPicture = -1;
    while (!engine.IsQuitRequested()) {
        std::this_thread::sleep_until(pacer.NextStep());
        events.Poll();
        for (int steps = pacer.TakeSteps(std::chrono::steady_clock::now()); steps > 0; --steps)
            engine.Step();
        window.KeepAwake(ScreenSetup::Instance().staysAwake);
        const int rate = ScreenSetup::Instance().picturesPerSecond;
        const std::int64_t picture = Clock::Get().Frame() * rate / Clock::kFrameRate;
        if (rate <= 0 || std::exchange(lastPicture, picture) != picture)
            window.Present();
    }
}

} // namespace paddock
