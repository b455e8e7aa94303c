#include "app/Game.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/SurvivingRoot.h"
#include "framework/resources/BakedCheck.h"
#include "scenes/start/StartScene.h"
#include "ui/hub/guide/GuideManager.h"

namespace paddock {

Game::Game(EngineOptions options, const std::string& launchScene) : mEngine(std::move(options)) {
    // Before anything is drawn from them, so that a damaged atlas leaves the start-up box its words.
    CheckInstalledBakedFiles();
    CreateSurvivingRoot();
    Node& guideLayer = *Instantiate("Guide/GuideLayer");
    World::Get().KeepAcrossScenes(guideLayer);
    Guide::Install(guideLayer.Get<GuideManager>().Get());
    if (!launchScene.empty())
        StartScene::Initialize(launchScene);
}

Game::~Game() {
    mEngine.Quit();
}

} // namespace paddock
