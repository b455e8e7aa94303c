#include "framework/settings/GameSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenSetup.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/DebugConsole.h"

namespace paddock {

REGISTER_CLASS(FolderFormat)
REGISTER_CLASS(GameSettings)

namespace {

std::shared_ptr<GameSettings> LoadSettings() {
    if (Assets::Get().Find(GameSettings::GameSetingsObjectNameAndroid, ".xml"))
        return LoadData<GameSettings>(GameSettings::GameSetingsObjectNameAndroid);
    Log::Warning("使用默认配置文件");
    if (Assets::Get().Find(GameSettings::GameSetingsObjectName, ".xml"))
        return LoadData<GameSettings>(GameSettings::GameSetingsObjectName);
    Log::Error("游戏设置文件不存在");
    throw ContentError("游戏设置文件不存在");
}

Log::Level LeastLevel(LogFilter filter) {
    if (filter == LogFilter::Log)
        return Log::Level::Info;
    return filter == LogFilter::Warning ? Log::Level::Warning : Log::Level::Error;
}

} // namespace

GameSettings& GameSettings::Instance() {
    auto& settings = Single<std::shared_ptr<GameSettings>>();
    if (!settings)
        settings = LoadSettings();
    return *settings;
}

// The engine follows one pointer only, so there is no multi-touch to switch off.
void GameSettings::Init() const {
    ScreenSetup::Instance().picturesPerSecond = GAME_FRAME;
    ScreenSetup::Instance().staysAwake = true;
    Log::SetLevel(LOG_ENALE ? LeastLevel(LOG_TYPE) : Log::Level::Off);
    if (DEBUGGER_ENALE)
        DebugConsole::Install();
    if (SHOW_FPS)
        World::Get().Find("DebugInfo")->Child(0).SetActive(true);
    ABTestManager::Instance().Init(DefaultABTestGroup);
}

bool GameSettings::IsPlatfromEnable(TARGET_PLATFORM platforms) {
    return (static_cast<int>(platforms) & static_cast<int>(TARGET_PLATFORM::ANDROID)) != 0;
}

} // namespace paddock
