#pragma once

#include "engine/Engine.h"

namespace paddock {

/// The whole game on an engine: it connects the layers, makes the managers that outlive scenes and opens the first
/// scene. The window's loop, the driver and the tests all play one of these.
class Game {
public:
    explicit Game(EngineOptions options);

    /// Quits as closing the window does, which saves.
    ~Game();

    Engine& GetEngine() { return mEngine; }

private:
    Engine mEngine;
};

} // namespace paddock
