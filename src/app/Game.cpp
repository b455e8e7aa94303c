#include "app/Game.h"

#include "framework/SurvivingRoot.h"

namespace paddock {

Game::Game(EngineOptions options) : mEngine(std::move(options)) {
    CreateSurvivingRoot();
}

Game::~Game() {
    mEngine.Quit();
}

} // namespace paddock
