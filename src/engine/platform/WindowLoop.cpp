#include "engine/platform/WindowLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/LostWindow.h"
#include "engine/platform/ScreenSetup.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"

namespace paddock {
namespace {

/// Quits the engine, which saves, should the display go away while the loop runs; the engine may end soon after.
class QuitOnDisplayLost {
public:
    explicit QuitOnDisplayLost(Engine& engine) {
        LostWindow::OnDisplayLost([&engine] { engine.Quit(); });
    }
    ~QuitOnDisplayLost() { LostWindow::OnDisplayLost(nullptr); }
    QuitOnDisplayLost(const QuitOnDisplayLost&) = delete;
    QuitOnDisplayLost& operator=(const QuitOnDisplayLost&) = delete;
};

} // namespace

void PlayInWindow(Engine& engine, Window& window) {
    WindowEvents events(window, engine);
    const QuitOnDisplayLost lastWords(engine);
    window.Show();
    FramePacer pacer(std::chrono::steady_clock::now());
    std::int64_t lastPicture = -1;
    while (!engine.IsQuitRequested()) {
        std::this_thread::sleep_until(pacer.NextStep());
        events.Poll();
        // Destroyed from outside, as when its display goes away, the window quits the game as closing it does.
        if (LostWindow::IsGone())
            engine.RequestQuit();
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
