#pragma once

#include <string>

#include "framework/CustomBehaviour.h"

namespace paddock {

/// Starts the game behind the title screen: settings, services, tables and the player, one step after another, and
/// then waits for the enter button.
class StartScene final : public CustomBehaviour {
public:
    /// Opens the first scene of a launch. That is the start scene, unless a demo is asked for; a test scene is entered
    /// after start-up, in place of the training ground.
    static void Initialize(const std::string& launchScene);

private:
    void Start() override;
    /// Shows what stops the start, if anything does, and leaves.
    Task<> StartInit();
    Task<> StartSteps();
    /// Throws `ContentError`, naming files and lines, when the tables or the skill assets are not fit to play.
    static void CheckContent();
    static Task<> PreloadRes();
    static Task<> LoadPlayer();
    static void EntryGame();

    DESCRIBE(StartScene, CustomBehaviour)
};

} // namespace paddock
