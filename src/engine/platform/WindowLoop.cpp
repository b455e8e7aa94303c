#include "engine/platform/WindowLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"

namespace paddock {

void PlayInWindow(Engine& engine, Window& window) {
    WindowEvents events(window, engine);
    window.Show();
    FramePacer pacer(std::chrono::steady_clock::now());
    while (!engine.IsQuitRequested()) {
        std::this_thread::sleep_until(pacer.NextStep());
        events.Poll();
        for (int steps = pacer.TakeSteps(std::chrono::steady_clock::now()); steps > 0; --steps)
            engine.Step();
        window.Present();
    }
}

} // namespace paddock
