#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "engine/Version.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/storage/PreferenceStore.h"

namespace paddock {
namespace {

/// Answers the status to exit with.
int Play(const std::string& dataFolder) {
    // The window comes first, so that without a display the farm is not touched.
    Window window("青原马场");
    std::optional<Game> game;
    try {
        game.emplace(EngineOptions{.dataFolder = dataFolder.empty() ? UserDataFolder("paddock")
                                                                    : std::filesystem::absolute(dataFolder),
                                   .seed = std::random_device()(),
                                   .useDevices = true});
    } catch (const DataFolderInUse& error) {
        window.ShowFailure(error.what());
        throw;
    }
    // Only now is the folder ours: a second copy of the game must not write to the first one's log.
    Log::OpenFile(game->GetEngine().Options().dataFolder / "paddock.log");
    PlayInWindow(game->GetEngine(), window);
    return game->GetEngine().ExitStatus();
}

} // namespace
} // namespace paddock

int main(int argc, char** argv) try {
    std::string dataFolder;
    CLI::App options("Paddock (青原马场): buy, train, breed and race horses.", "paddock");
    options.set_version_flag("--version", "paddock " + paddock::VersionText());
    options.add_option("--data", dataFolder, "Where the farm is saved (default: $XDG_DATA_HOME/paddock)")
        ->type_name("DIR");
    CLI11_PARSE(options, argc, argv);

    return paddock::Play(dataFolder);
} catch (const std::exception& error) {
    fmt::print(stderr, "paddock: {}\n", error.what());
    return EXIT_FAILURE;
}
