#pragma once

#include <memory>
#include <string_view>

#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "support/TestFarm.h"

namespace paddock {

/// The real game on a data folder of its own, started as far as its enter button. Arrange the farm with `TestFarm`'s
/// short cuts, `Enter`, and play on with the driver. It needs no test framework.
class PlayedGame {
public:
    enum class Tutorial { Off, On };

    explicit PlayedGame(Tutorial tutorial = Tutorial::Off, std::uint64_t seed = 1);
    /// The game on a stored farm, a player record's text as the driver's `--farm` takes it, from a moment of its own.
    PlayedGame(const std::filesystem::path& farm, std::int64_t nowMs);

    static UserModel& Player() { return UserModel::Instance(); }
    static RunningManager& Running() { return *RunningManager::Instance(); }

    /// Taps the enter button and waits for the hub to settle.
    void Enter();

    /// Quits, starts again on the same data folder so many seconds later, and enters.
    void Relaunch(std::int64_t secondsLater = 0);

    /// Steps as a script has them, one a line. One that fails throws.
    void Drive(std::string_view steps) { GetDriver().Run(steps); }
    Driver& GetDriver() { return *mDriver; }

    const std::filesystem::path& DataFolder() const { return mFolder.Path(); }

private:
    void Launch(std::int64_t nowMs, const std::filesystem::path& farm = {});

    Tutorial mTutorial;
    std::uint64_t mSeed;
    TemporaryFolder mFolder;
    std::unique_ptr<Game> mGame;
    std::unique_ptr<Driver> mDriver;
};

} // namespace paddock
