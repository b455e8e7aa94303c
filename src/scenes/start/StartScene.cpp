/*
 * Brings the game from launch to its first playable scene. Initialize chooses which scene to load,
 * and Start runs StartInit, which wraps StartSteps so that an exception from a step ends in a
 * message and an exit. The steps depend on their order: settings and SDK, network configuration,
 * resources, content check, tables, then the player's save. EntryGame comes last, called through
 * the loading overlay, and enters either the scene remembered in Launch or the training ground.
 */
#include "scenes/start/StartScene.h"

#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"
#include "battle/skills/SkillAssetCheck.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/dialogs/AwaitedAnswer.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/LoadingComponent.h"
#include "framework/resources/BakedCheck.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/TemplateCheck.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/DamagedSave.h"
#include "framework/saving/ReflashDataManager.h"
#include "framework/settings/GameSettings.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/developer/SaveSlots.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/device/PlatformHelper.h"
#include "services/sdk/SDKInterface.h"
#include "services/sdk/SDKManager.h"
#include "services/server/NetAPI.h"
#include "services/server/NetConfigManager.h"
#include "services/time/WorldTimeManager.h"
#include <fmt/ranges.h>

namespace paddock {
namespace {

constexpr float kStepPause = 0.01f;
constexpr float kPreloadBegins = 0.1f;
constexpr size_t kIdleHorsesPreloaded = 5;
/// Of what is wrong with the tables, the box shows this much, and the log all.
constexpr size_t kFindingsShown = 4;

struct Launch {
    /// Entered in place of the training ground.
    std::string EnterScene;
};

/// The models of the horses that the training ground is likely to show first.
std::vector<std::string> FirstHorseModels() {
    const UserModel& player = UserModel::Instance();
    const bool isTraining = player.mTrainDownTime > 0;
    std::vector<std::int64_t> uids = isTraining ? player.mTrainHorseInfos.Keys() : player.mMyHorseInfos.Keys();
    // The min keeps resize from growing the list: eight horses are cut to five, while three stay
    // three instead of being padded with zero uids.
    if (!isTraining)
        uids.resize(std::min(uids.size(), kIdleHorsesPreloaded));

    std::vector<std::string> models;
    for (const std::int64_t uid : uids) {
        const MyHorsePtr horse = player.FindHorse(uid);
        // A horse that can't be found, or that lacks its table row or its type, is left out, so a
        // gap in the data costs only a preload. Two horses of one type put the same path in twice.
        const auto* row = horse ? StaticDataInterface::Horse.GetSingleDataByID(horse->ID) : nullptr;
        if (const auto* kind = row ? StaticDataInterface::HorseType.GetHorseData(row->HorseType) : nullptr)
            models.push_back("Common/Prefab/TrainUnit/" + kind->Mod + ".xml");
    }
    return models;
}

} // namespace

REGISTER_CLASS(StartScene)

void StartScene::Initialize(const std::string& launchScene) {
    // The demo test wins over the test prefix: "TestDemo" is loaded directly, while "TestRoad"
    // opens the start scene and is remembered for EntryGame. Other names open the start scene and
    // leave the training ground as the goal.
    const bool isDemo = launchScene.find("Demo") != std::string::npos || launchScene.find("demo") != std::string::npos;
    if (!isDemo && launchScene.starts_with("Test"))
        Single<Launch>().EnterScene = launchScene;
    World::Get().LoadScene(isDemo ? launchScene : Constant::StartScene);
}

void StartScene::Start() {
    World::Get().KeepAcrossScenes(GetNode());
    LoadingComponent::Instance()->Show();
    Run(StartInit());
}

Task<> StartScene::StartInit() {
    // The text is carried out of the handler because C++ doesn't allow co_await inside a catch
    // block, and the message box has to be awaited.
    std::string failure;
    try {
        co_await StartSteps();
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Broken content or settings stop the start for good: better to say what and where than to stand still.
    Log::Error("游戏无法启动：{}", failure);
    co_await LeaveWithMessage("游戏无法启动：\n" + failure);
}

Task<> StartScene::StartSteps() {
    const Ref<LoadingComponent> loading = LoadingComponent::Instance();
    loading->SetProgress(0.03f);
    co_await Seconds(kStepPause);

    GameSettings::Instance().Init();
    co_await SDKManager::Instance()->Init();
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::Open);
    loading->Init();
    co_await Seconds(kStepPause);

    DataAnalyticsManager::OnGameInit(DataGameInitSetp::InitTime);
    loading->SetProgress(kPreloadBegins);
    NetConfigManager::Instance()->Init();
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadRes);
    co_await PreloadRes();

    // Runs before the tables are initialised, so that unfit content stops the start here: the
    // ContentError it throws ends up in StartInit's handler.
    CheckContent();
    StaticDataInterface::Init();
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadData);
    loading->SetProgress(1);
    co_await NextFrame();

    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadSaveData);
    co_await LoadPlayer();
    // EntryGame is handed over as a callback, not called, so the scene changes only when the
    // loading overlay invokes it.
    loading->LoadFinish(EntryGame);
    PlatformHelper::OnAfterGameInited();
}

void StartScene::CheckContent() {
    const auto [texts, files] = check::ReadGameTables();
    // The rules try the tables' random look-ups, which must not move the game's own draws on.
    const Random aside(0);
    check::Texts findings = check::CheckTables(texts, files);
    std::ranges::move(CheckSkillAssets(), std::back_inserter(findings));
    std::ranges::move(CheckTemplates(), std::back_inserter(findings));
    std::ranges::copy(BakedFindings(), std::back_inserter(findings));
    if (findings.empty())
        return;
    for (const std::string& finding : findings)
        Log::Error("{}", finding);
    // With six findings the box lists four and adds a line for the other two; with four or fewer
    // that line is left out.
    const size_t shown = std::min(findings.size(), kFindingsShown);
    std::string message = fmt::format("{}", fmt::join(findings.begin(), findings.begin() + shown, "\n"));
    if (shown < findings.size())
        message += fmt::format("\n……另有 {} 处，见日志", findings.size() - shown);
    throw ContentError(message);
}

Task<> StartScene::PreloadRes() {
    // Load progress from 0 to 1 is mapped onto the bar from 0.1 to 1, so a half-finished load
    // shows 0.55 and the bar doesn't fall back behind the earlier steps.
    co_await ResourceManager::LoadResourcesByLabels({"preload"}, [](float progress) {
        LoadingComponent::Instance()->SetProgress(Lerp(kPreloadBegins, 1.0f, progress));
    });
    Log::Info("资源加载完成");
}

Task<> StartScene::LoadPlayer() {
    // Awaited before UserModel's Init further down, so the check of the save is over by the time
    // the player model is set up.
    co_await EnsureSaveIsReadable<UserModel>(Constant::KEY_USER_SAVE_DATA);
    ReflashDataManager::Instance()->Init();
    // The sound switches were read as the game opened; the rest of the store's keys are looked at here.
    NetAPI::ReportDamagedGiftLists();
    ReportDamagedDeviceId();
    WorldTimeManager::ReportDamagedGMOffLineTime();
    SaveSlots::ReportDamaged();
    // Taken after the reports above, so that one notice can cover them together. With nothing to
    // tell, no box opens and the start goes straight on.
    if (const std::vector<std::string> told = DamagedKeys::Take(); !told.empty())
        co_await AskPlayer(DamagedKeys::Notice(told), BoxButtons::Ok);
    // RunningManager is set up in two halves around UserModel's Init; keep the three calls in this
    // order.
    RunningManager::Instance()->InitStaticData();
    UserModel::Instance().Init();
    RunningManager::Instance()->Init();
}

void StartScene::EntryGame() {
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::EnterMain);
    LoadingComponent::Instance()->Hide();
    // Only the training ground is given models to preload. FirstHorseModels reads both the player
    // and the horse tables, so it can't be called before LoadPlayer has finished.
    if (const std::string& scene = Single<Launch>().EnterScene; !scene.empty())
        EngineHelper::LoadSceneAsync(scene);
    else
        EngineHelper::LoadSceneAsync(Constant::TrainScene, false, FirstHorseModels());
}

} // namespace paddock
