#include "app/Game.h"

namespace paddock {

Game::Game(EngineOptions options) : mEngine(std::move(options)) {}

Game::~Game() {
    mEngine.Quit();
}

} // namespace paddock
