#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Facility.h"

namespace paddock {

struct EngineOptions {
    /// Where the preference store and the log live. Empty keeps everything in memory.
    std::filesystem::path dataFolder;

    /// Searched before the installed content.
    std::vector<std::filesystem::path> extraContent;

    std::uint64_t seed = 1;

    /// Runs on a virtual clock from these milliseconds since 1970 UTC, in place of the device's.
    std::optional<std::int64_t> virtualNowMs;

    /// Whether sound, links and the clipboard reach the real machine.
    bool useDevices = false;
};

/// Provides every facility for as long as it lives, and plays frames. It needs no window: the game's loop, the driver
/// and the tests all call `Step`.
class Engine final : public Facility<Engine> {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    const EngineOptions& Options() const { return mOptions; }

    /// Plays one sixtieth of a second.
    void Step();

    /// Plays as many frames as make up the time.
    void Play(float seconds);

    bool HasFocus() const { return mFocused; }
    void SetFocus(bool focused);

    /// Asks whoever runs the loop to stop after this frame and call `Quit`. A game that cannot go on gives the status
    /// for the process to exit with.
    void RequestQuit(int exitStatus = 0) {
        mQuitRequested = true;
        mExitStatus = exitStatus != 0 ? exitStatus : mExitStatus;
    }
    bool IsQuitRequested() const { return mQuitRequested; }
    int ExitStatus() const { return mExitStatus; }

    /// Tells the components, once, that the game is closing.
    void Quit();

private:
    struct Facilities;

    EngineOptions mOptions;
    std::unique_ptr<Facilities> mFacilities;
    bool mFocused = true;
    bool mQuitRequested = false;
    bool mHasQuit = false;
    int mExitStatus = 0;
};

} // namespace paddock
