/*
 * Sends each entry to the console, the log file and the listeners under one lock, so entries from
 * different threads do not mix. Every entry passes through Write, which applies the two levels,
 * builds one line for console and file, and gives listeners the bare message. The other functions
 * change the shared Outlets under the same lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace paddock::Log {
namespace {

constexpr size_t kFileLimit = 1 << 20;

// The mutex is recursive because a listener may log while Write holds it, and OpenFile warns with
// it held.
struct Outlets {
    std::recursive_mutex mutex;
    Level level = Level::Info;
    Level consoleLevel = Level::Info;
    std::unique_ptr<spdlog::logger> file;
    std::vector<Listener*> listeners;
};

/// Never destroyed: a worker thread that nobody waits for may still log while the program exits.
Outlets& TheOutlets() {
    static Outlets& outlets = *new Outlets;
    return outlets;
}

} // namespace

void Write(Level level, std::string_view message) {
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
    Outlets& outlets = TheOutlets();
    const std::scoped_lock lock(outlets.mutex);
    // Off has no name in kNames, so an entry at that level is turned away before the lookup.
    if (level < outlets.level || level == Level::Off)
        return;

    const std::string line = fmt::format("[{}] {}", kNames[static_cast<int>(level)], message);
    if (level >= outlets.consoleLevel)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (outlets.file)
        outlets.file->info(line);
    // Goes by index because a listener may add another as it hears this, and the vector may then
    // move.
    for (size_t i = 0; i < outlets.listeners.size(); ++i)
        outlets.listeners[i]->mHear(level, message);
}

void SetLevel(Level level) {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().level = level;
}

void SetConsoleLevel(Level level) {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().consoleLevel = level;
}

void OpenFile(const std::filesystem::path& path) {
    const std::scoped_lock lock(TheOutlets().mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kFileLimit, 1);
        auto file = std::make_unique<spdlog::logger>("paddock", std::move(sink));
        file->set_pattern("%Y-%m-%d %T %v");
        file->flush_on(spdlog::level::info);
        // Replaced only once the new file is ready, so a failure leaves an earlier one in use.
        TheOutlets().file = std::move(file);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("no log file: {}", error.what());
    }
}

void Failure(std::string_view what, const std::exception& error) {
    Error("{}: {}", what, error.what());
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : mHear(std::move(hear)) {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits out a Write on another thread, which could otherwise call a listener that is gone.
    const std::scoped_lock lock(TheOutlets().mutex);
    std::erase(TheOutlets().listeners, this);
}

} // namespace paddock::Log
