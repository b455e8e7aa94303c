// The game's window destroyed from outside, as when its display goes away, must end the game as closing the window
// does: saved, and with success. The window system would otherwise end it on the first request that names the window.

#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace paddock {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The game in a window of that display, on a data folder of its own, its standard error kept in the folder.
pid_t StartGame(const std::string& screen, const fs::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", screen.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen((folder / "stderr.txt").c_str(), "w", stderr))
            _exit(126);
        execl(PADDOCK_GAME, PADDOCK_GAME, "--data", folder.c_str(), nullptr);
        _exit(127);
    }
    return pid;
}

/// The top window whose class is the game's, once it is shown.
std::optional<::Window> GameWindow(::Display* display) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<::Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        XWindowAttributes attributes{};
        if (XGetClassHint(display, children[i], &hint) != 0) {
            if (std::string(hint.res_class ? hint.res_class : "") == "paddock" &&
                XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                found = children[i];
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    XFree(children);
    return found;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The exit status, or none if the game has not ended by then.
std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds longest) {
    for (const auto until = std::chrono::steady_clock::now() + longest; std::chrono::steady_clock::now() < until;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

TEST(LostWindow, AWindowDestroyedFromOutsideSavesAndQuitsAsClosingItDoes) {
    const VirtualDisplay screen("480x860x24");
    ASSERT_FALSE(screen.Name().empty()) << "Xvfb could not start: ./check installs it (tools/packages.txt)";
    const struct Folder {
        Folder() { fs::create_directories(path); }
        ~Folder() { fs::remove_all(path); }
        fs::path path = fs::temp_directory_path() / ("paddock-lost-window-" + std::to_string(getpid()));
    } data;
    const fs::path& folder = data.path;
    const pid_t game = StartGame(screen.Name(), folder);
    ::Display* display = XOpenDisplay(screen.Name().c_str());
    ASSERT_NE(display, nullptr);

    // Destroyed once the game is in play, its save read.
    std::optional<::Window> window;
    for (const auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;) {
        window = GameWindow(display);
        if (window && Read(folder / "paddock.log").find("加载用户存档") != std::string::npos)
            break;
        window.reset();
        std::this_thread::sleep_for(200ms);
    }
    if (!window)
        FAIL() << "the game never showed its window";
    std::this_thread::sleep_for(2s);
    XDestroyWindow(display, *window);
    XSync(display, False);

    const std::optional<int> status = WaitForExit(game, 60s);
    if (!status) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    XCloseDisplay(display);
    EXPECT_EQ(status, 0) << Read(folder / "stderr.txt");
    EXPECT_TRUE(fs::exists(folder / "preferences.db")) << "nothing was saved";
    EXPECT_NE(Read(folder / "paddock.log").find("游戏进入后台"), std::string::npos) << "the game did not quit";
}

} // namespace
} // namespace paddock
