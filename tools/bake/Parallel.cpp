/*
 * Shares numbered work among threads and works out how many there may be. One count of free cores
 * serves the whole process, so nested ParallelFor calls draw on the same limit instead of
 * multiplying it. The calling thread always works too, so a call makes progress even when no core
 * is free. BuildJobCount finds a limit and LimitJobs sets it; as that overwrites the count, it
 * belongs before any parallel work.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace paddock::bake {
namespace {

int Cores() {
    // The library may answer 0 when it does not know.
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

/// Threads that may still start, beside those that run.
std::atomic<int> gFreeCores = Cores() - 1;

bool TakeCore() {
    // fetch_sub gives the value from before: at 1 the last core is taken, at 0 the count drops to
    // -1 and is put back below.
    if (gFreeCores.fetch_sub(1) > 0) {
        return true;
    }
    ++gFreeCores;
    return false;
}

std::optional<int> PositiveNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number from 1 up: "8" passes, while "8x", "0", an empty text and
    // one too large for an int do not.
    if (error != std::errc() || end != text.data() + text.size() || number < 1) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Reads up to the end because files in /proc report no size. One that cannot be opened gives
    // an empty string.
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The parent's id from /proc/ID/stat, whose second field, the program's name, may hold spaces and brackets.
int ParentOf(int process) {
    const std::string stat = ReadAll(std::filesystem::path("/proc") / std::to_string(process) / "stat");
    // The last bracket ends the name, whatever the name holds: from "12 (a) b) S 7" this leaves "S
    // 7", so the parent is 7. With no file the parent is 0, which ends the search.
    const size_t nameEnd = stat.rfind(')');
    std::istringstream rest(nameEnd == std::string::npos ? std::string() : stat.substr(nameEnd + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    return parent;
}

/// The `-j` of the nearest make or ninja above this process, if it gave one.
std::optional<int> JobsOfBuildTool() {
    for (int process = ParentOf(getpid()); process > 1; process = ParentOf(process)) {
        const std::vector<std::string> arguments =
            Split(ReadAll(std::filesystem::path("/proc") / std::to_string(process) / "cmdline"), '\0');
        if (arguments.empty()) {
            continue;
        }
        const std::string program = std::filesystem::path(arguments.front()).filename();
        if (program == "ninja" || program == "make" || program == "gmake") {
            // The nearest build tool settles it. If it gave no number, tools further up are not
            // asked.
            return JobsIn({arguments.begin() + 1, arguments.end()});
        }
    }
    return std::nullopt;
}

} // namespace

void LimitJobs(int jobs) {
    // One less, as the calling thread takes a core itself.
    gFreeCores = std::max(jobs, 1) - 1;
}

std::optional<int> JobsIn(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string_view next = i + 1 < arguments.size() ? std::string_view(arguments[i + 1]) : "";
        if (argument == "-j" || argument == "--jobs" || argument == "--parallel") {
            // A flag standing alone takes its number from the next argument, and ends the search
            // even if that is no number. "-j8" and "--jobs=8" are read below.
            return PositiveNumber(next);
        }
        for (const std::string_view prefix : {"--jobs=", "--parallel=", "-j"}) {
            if (argument.starts_with(prefix) && PositiveNumber(argument.substr(prefix.size()))) {
                return PositiveNumber(argument.substr(prefix.size()));
            }
        }
    }
    return std::nullopt;
}

// The build tool's own arguments come first, then the two environment variables, then the number
// of cores.
int BuildJobCount() {
    if (const std::optional<int> jobs = JobsOfBuildTool()) {
        return *jobs;
    }
    if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL")) {
        if (const std::optional<int> jobs = PositiveNumber(level)) {
            return *jobs;
        }
    }
    if (const char* flags = std::getenv("MAKEFLAGS")) {
        if (const std::optional<int> jobs = JobsIn(Split(flags, ' '))) {
            return *jobs;
        }
    }
    return Cores();
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex errorMutex;
    std::exception_ptr firstError;
    const auto doNext = [&] {
        // The atomic increment gives each index to one thread only.
        const size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            // Keeps the first error alone. The remaining items still run, and the error is thrown
            // again once all are done.
            firstError = firstError ? firstError : std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // Starts a helper only if an item is left for it: with 3 items and none begun, two helpers
        // join this thread. The test comes before TakeCore, so no core is taken for nothing. It
        // runs again after each item, to pick up cores freed elsewhere.
        while (next + helpers.size() + 1 < count && TakeCore()) {
            helpers.emplace_back([&] {
                while (doNext()) {
                }
                ++gFreeCores;
            });
        }
    } while (doNext());
    // Joins the helpers. They use this function's locals, and `firstError` is final only after
    // they have ended.
    helpers.clear();

    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace paddock::bake
