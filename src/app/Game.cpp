#include "app/Game.h"

#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "framework/SurvivingRoot.h"
#include "scenes/start/StartScene.h"

namespace paddock {

Game::Game(EngineOptions options, const std::string& launchScene) : mEngine(std::move(options)) {
    CreateSurvivingRoot();
    World::Get().KeepAcrossScenes(*Instantiate("Guide/GuideLayer"));
    if (!launchScene.empty())
        StartScene::Initialize(launchScene);
}

Game::~Game() {
    mEngine.Quit();
}

} // namespace paddock
