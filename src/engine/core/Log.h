#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The game's log: to the console, to a size-capped file, and to whoever listens. Safe on any thread.
namespace paddock::Log {

enum class Level { Debug, Info, Warning, Error, Off };

void Write(Level level, std::string_view message);

/// Entries below this level are dropped altogether.
void SetLevel(Level level);

/// Entries below this level stay off the console; the file and the listeners still get them.
void SetConsoleLevel(Level level);

/// Also writes to `path` from now on, keeping one older file when it fills. A file that cannot be opened is a warning.
void OpenFile(const std::filesystem::path& path);

/// Hears every entry for as long as it lives, on the thread that wrote it.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);

    std::function<void(Level, std::string_view)> mHear;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Failure(std::string_view what, const std::exception& error);

} // namespace paddock::Log

namespace paddock {

/// Runs `work`; if it throws, logs the error under `what` and answers false, so that play goes on.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Failure(what, error);
        return false;
    }
}

} // namespace paddock
