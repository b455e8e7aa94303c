#pragma once

#include <string>

#include "app/Hooks.h"
#include "engine/Engine.h"

namespace paddock {

/// The whole game on an engine: it connects the layers, makes the managers that outlive scenes and opens the first
/// scene. The window's loop, the driver and the tests all play one of these.
class Game {
public:
    /// With an empty `launchScene` the managers stand alone, and nothing starts up.
    explicit Game(EngineOptions options, const std::string& launchScene = "StartScene");

    /// Quits as closing the window does, which saves.
    ~Game();

    Engine& GetEngine() { return mEngine; }

private:
    Hooks mHooks;
    Engine mEngine;
};

} // namespace paddock
