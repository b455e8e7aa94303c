/*
 * Empties SDL's event queue, giving each event to the window first and then, by its type, to the
 * input, the engine or the window again. Text entry is settled before the queue is read, so the
 * input method follows the fields as the game last left them. Only references are held: the window
 * and the engine must outlive this object.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <csignal>

namespace paddock {

namespace {

constexpr std::array<std::pair<SDL_Keycode, Key>, 20> kKeys{{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F1, Key::Console},
    {SDLK_BACKQUOTE, Key::Console},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_SPACE, Key::Space},
    {SDLK_f, Key::F},
}};

// Several codes may share a key, as both Enter keys do. A code not in the table still counts as a
// key, `Other`.
Key ToKey(SDL_Keycode code) {
    const auto known = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return known != kKeys.end() ? known->second : Key::Other;
}

} // namespace

WindowEvents::WindowEvents(Window& window, Engine& engine) : mWindow(window), mEngine(engine) {
    // SDL does not listen for SIGHUP, which would end the program at once, so it is passed on as
    // SIGTERM, which SDL does turn into a request to quit.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

void WindowEvents::Poll() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
}

// SDL reports the first finger on a touch screen as the mouse, and SIGINT and SIGTERM as a request to quit.
void WindowEvents::Handle(const SDL_Event& event) {
    mWindow.Notice(event);
    switch (event.type) {
    case SDL_QUIT:
        mEngine.RequestQuit();
        break;
    case SDL_MOUSEMOTION:
        Input::MovePointer(mWindow.ToScreen({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 point = mWindow.ToScreen({event.button.x, event.button.y});
            event.button.state == SDL_PRESSED ? Input::PressPointer(point) : Input::ReleasePointer(point);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::TurnWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::TypeText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::Compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        // The text of this longer form is allocated by SDL and left to the receiver to free; the
        // temporary holds it until the call has returned.
        Input::Compose(SdlPtr<char>(event.editExt.text).get());
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        mWindow.ForgetTextures();
        break;
    default:
        break;
    }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    if (event.state == SDL_RELEASED) {
        Input::ReleaseKey(key);
    } else if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
        // Only while text is being entered does Ctrl+V paste; at other times it goes on below as a
        // plain key press.
        Input::TypeText(Desktop::Clipboard());
    } else if (event.repeat == 0 || (key != Key::Back && key != Key::Console)) {
        // Held down, those two would close one screen after another, or make the console flicker.
        Input::PressKey(key);
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        mEngine.SetFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::CancelAll();
        mEngine.SetFocus(false);
    }
}

// The input method runs only while a field is being edited, and puts its candidates beside that field.
void WindowEvents::FollowTextEntry() {
    const std::optional<Rect> area = Input::TextEntryArea();
    // Nothing to do when the input method already runs, or rests, as the field requires.
    if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // Screen points count upwards and window points downwards, so the field's greatest y is its
    // top edge: one from 100 to 140 starts at 140, and its height in the window comes out
    // positive.
    const glm::ivec2 topLeft = mWindow.FromScreen({area->min.x, area->max.y});
    const glm::ivec2 bottomRight = mWindow.FromScreen({area->max.x, area->min.y});
    const SDL_Rect field{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

} // namespace paddock
