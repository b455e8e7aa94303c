/*
 * Drives the window, its events and its loop on SDL's dummy video driver, so that no display is
 * needed. Events are pushed into SDL's queue, Poll hands them to the engine, and the effect on
 * Input and focus is read after the next step.
 */
#include "engine/platform/Window.h"

#include <csignal>

#include "engine/platform/Desktop.h"
#include "engine/platform/WindowEvents.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

class WindowTest : public EngineTest {
protected:
    /// On SDL's dummy display, which has no graphics card.
    static Window OpenWindow() {
        // SDL reads the variable when it starts its video part, so it must be set before the
        // window is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return Window("test");
    }

    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    // Taken by value so that callers can build the event in place; SDL copies it into its queue.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THROW(Window("test"), std::runtime_error);
}

TEST_F(WindowTest, PassesOnThePointerKeysAndFocus) {
    Window window = OpenWindow();
    WindowEvents events(window, mEngine);
    const glm::ivec2 point = window.FromScreen({200, 1500});
    // The window counts y downwards and the screen upwards, so a higher point on the screen has a
    // smaller y in the window.
    EXPECT_LT(window.FromScreen({0, 1900}).y, point.y);

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = point.x,
                     .y = point.y}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    events.Poll();
    mEngine.Step();
    EXPECT_TRUE(Input::IsPointerHeld());
    // Window positions are whole pixels, so the way there and back may be off by a little.
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(200, 1500)), 5);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back));

    // The button's release is never sent. Losing the focus must let go of it, or it would seem
    // held for ever.
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    events.Poll();
    mEngine.Step();
    EXPECT_FALSE(mEngine.HasFocus());
    EXPECT_FALSE(Input::IsAnythingHeld());
}

TEST_F(WindowTest, ASignalEndsTheLoopInGoodOrder) {
    Window window = OpenWindow();
    // Raised from within a frame, the signal is the one thing here that ends PlayInWindow, and it
    // must do so by asking the engine to quit.
    Spawn("<Node/>").After(0.05f, [] { std::raise(SIGTERM); });
    PlayInWindow(mEngine, window);
    EXPECT_TRUE(mEngine.IsQuitRequested());
}

TEST(Desktop, WithoutAWindowNothingReachesTheMachine) {
    // With no window the text is held by the program itself, and can still be read back.
    Desktop::SetClipboard("青原");
    EXPECT_EQ(Desktop::Clipboard(), "青原");
    EXPECT_FALSE(Desktop::OpenLink("http://127.0.0.1/"));
}

} // namespace
} // namespace paddock
