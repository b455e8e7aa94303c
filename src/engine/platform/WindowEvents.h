#pragma once

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace paddock {

class Engine;
class Window;

/// Turns what happens to the window into the game's input, focus and quitting. SIGINT, SIGTERM and the
/// terminal's closing all ask to quit as the close button does.
class WindowEvents {
public:
    WindowEvents(Window& window, Engine& engine);

    /// Handles everything that has happened since the last call.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void FollowTextEntry();

    Window& mWindow;
    Engine& mEngine;
};

} // namespace paddock
