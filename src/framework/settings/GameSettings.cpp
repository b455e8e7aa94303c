/*
 * Loads the build's settings once, remembers which file they came from and applies them to the
 * engine. Instance loads on first use and keeps the object in a shared slot; File goes through
 * Instance so that the path is filled in before it is read. Init then hands the values to the
 * screen, log, console, overlay and test-group manager.
 */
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

struct SettingsFile {
    std::filesystem::path path;
};

std::shared_ptr<GameSettings> LoadSettings() {
    // The order matters: the general file is used only when the Android one is not found.
    for (const char* name : {GameSettings::GameSetingsObjectNameAndroid, GameSettings::GameSetingsObjectName}) {
        if (const auto path = Assets::Get().Find(name, ".xml")) {
            Single<SettingsFile>().path = *path;
            return LoadData<GameSettings>(name);
        }
        if (name == GameSettings::GameSetingsObjectNameAndroid)
            Log::Warning("使用默认配置文件");
    }
    // Named where it belongs, beside the other settings, so that whoever reads the message knows what to put back.
    const auto labels = Assets::Get().Find("labels", ".xml");
    const std::filesystem::path folder = labels ? labels->parent_path() : std::filesystem::path("content/settings");
    const std::string message =
        fmt::format("游戏设置文件不存在：{}", (folder / GameSettings::GameSetingsObjectNameAndroid).string() + ".xml");
    Log::Error("{}", message);
    throw ContentError(message);
}

Log::Level LeastLevel(LogFilter filter) {
    // Assert has no level of its own here and gives the same result as Error.
    if (filter == LogFilter::Log)
        return Log::Level::Info;
    return filter == LogFilter::Warning ? Log::Level::Warning : Log::Level::Error;
}

} // namespace

const std::filesystem::path& GameSettings::File() {
    Instance();
    return Single<SettingsFile>().path;
}

GameSettings& GameSettings::Instance() {
    auto& settings = Single<std::shared_ptr<GameSettings>>();
    // The slot is filled only after LoadSettings returns, so a throw leaves it null and the next
    // call loads again.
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
    // With SHOW_FPS on, the world must already hold a node named DebugInfo that has a child to
    // switch on.
    if (SHOW_FPS)
        World::Get().Find("DebugInfo")->Child(0).SetActive(true);
    ABTestManager::Instance().Init(DefaultABTestGroup);
}

bool GameSettings::IsPlatfromEnable(TARGET_PLATFORM platforms) {
    // Tests one bit: 12 (ANDROID and IOS) & 4 is 4, so true, while IOS alone, 8 & 4, is 0.
    return (static_cast<int>(platforms) & static_cast<int>(TARGET_PLATFORM::ANDROID)) != 0;
}

} // namespace paddock
