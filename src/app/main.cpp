#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "engine/Version.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Node.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/LoadingComponent.h"

namespace paddock {
namespace {

/// Shows why the game cannot start in its own message box, on the loading screen of a game that keeps nothing, and
/// returns once the player has read it.
void ShowFailure(Window& window, const std::string& text) {
    Game notice({.useDevices = true}, "");
    Instantiate("Framework/LoadingScreen");
    notice.GetEngine().Step();
    const Ref<LoadingComponent> screen = LoadingComponent::Instance();
    screen->Init();
    screen->Show();
    // Nothing is loading.
    screen->GetNode().FindBelow("Progress")->SetActive(false);
    DialogManager::AddPopDialog(text, [] { Engine::Get().RequestQuit(EXIT_FAILURE); });
    PlayInWindow(notice.GetEngine(), window);
}

/// Answers the status to exit with.
int Play(const std::string& dataFolder) {
    // The window comes first, so that without a display the farm is not touched.
    Window window("青原马场");
    const std::filesystem::path folder =
        dataFolder.empty() ? UserDataFolder("paddock") : std::filesystem::absolute(dataFolder);
    std::optional<Game> game;
    try {
        game.emplace(EngineOptions{.dataFolder = folder, .seed = std::random_device()(), .useDevices = true});
    } catch (const DataFolderInUse&) {
        ShowFailure(window, fmt::format("青原马场已经开着，\n正在用这个存档文件夹：\n{}\n请回到那个窗口继续。",
                                        folder.string()));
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
