/*
 * Turns moments of play into named events with key and value parameters, and sends them through
 * ReportEvent to SDKManager. Rewarded-video events are built in layers: ReportVideoAt puts the
 * position in front of the caller's data, and ReportVideo puts the advert type and id in front of
 * that. OnGameInit and Level also call dedicated SDKManager methods for certain steps. While there
 * is no SDKManager instance, an event is logged as an error and dropped, so callers need no check
 * of their own.
 */
#include "services/analytics/DataAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/settings/GameSettings.h"
#include "services/sdk/SDKManager.h"

#include <algorithm>
#include <array>

namespace paddock {
namespace {

// Must stay equal to an entry of kScenes in GetRitSceneDescribe. The fallback there looks this
// text up again, and would call itself without end if it were missing.
constexpr char kPositionType[] = "多倍奖励";
constexpr int kGuideStepsPerGroup = 1000;

const char* ResultText(bool success) {
    return success ? "成功" : "失败";
}

const char* WinText(bool isWin) {
    return isWin ? "胜利" : "失败";
}

// Only 0 reads as the start; any other number reads as the end.
const char* StepText(int step) {
    return step == 0 ? "开始" : "结束";
}

const char* InitStepName(DataGameInitSetp step) {
    constexpr std::array kNames{"打开App", "初始化时间", "加载配置文件", "加载资源", "加载用户存档", "进入主界面"};
    // Names are matched to steps counted from 1. Step 0 wraps round to the largest size_t, so the
    // single bound check turns away both 0 and anything above 6, and the name is then empty.
    const size_t index = static_cast<size_t>(step) - 1;
    return index < kNames.size() ? kNames[index] : "";
}

const char* NetworkName() {
    switch (Device::NetworkReachability()) {
    case Device::Reachability::None:
        return "无网络";
    case Device::Reachability::Carrier:
        return "移动网络";
    case Device::Reachability::LocalNetwork:
        return "WiFi";
    }
    // Reached only by a value that matches none of the cases.
    return "";
}

/// Every rewarded-video event opens with the same two parameters.
void ReportVideo(const std::string& eventName, EventData data) {
    // The data is this function's own copy, so inserting into it leaves the caller's list as it
    // was.
    data.insert(data.begin(), {{"ad_type", "激励视频"}, {"rit_id", GameSettings::Instance().AdId_Android}});
    DataAnalyticsManager::ReportEvent(eventName, data);
}

void ReportVideoAt(const std::string& eventName, const std::string& adPosition, EventData data) {
    // This pair goes in first and ReportVideo then inserts ahead of it. OnRewardVideoShowEnd thus
    // sends ad_type, rit_id, ad_position, ad_position_type, result, growth_deepevent, in that
    // order.
    data.insert(data.begin(), {{"ad_position", adPosition}, {"ad_position_type", kPositionType}});
    ReportVideo(eventName, std::move(data));
}

} // namespace

DataAnalyticsManager& DataAnalyticsManager::Instance() {
    // Built on the first call; the language makes that initialisation happen once even if several
    // threads arrive together.
    static DataAnalyticsManager instance;
    return instance;
}

void DataAnalyticsManager::ReportEvent(const std::string& eventName, const EventData& data) {
    if (SDKManager::Instance())
        SDKManager::Instance()->ReportEvent(eventName, data);
    else
        Log::Error("数据接口未初始化");
}

void DataAnalyticsManager::OnGameInit(DataGameInitSetp setp) {
    // Open and EnterMain each have an SDK call of their own, made before the general event. Other
    // steps send the event alone.
    if (SDKManager::Instance() && setp == DataGameInitSetp::Open)
        SDKManager::Instance()->OnGameLoadingShow();
    else if (SDKManager::Instance() && setp == DataGameInitSetp::EnterMain)
        SDKManager::Instance()->OnGameAppShow();
    ReportEvent("tovarin_game_init",
                {{"initid", static_cast<int>(setp)}, {"initname", InitStepName(setp)}, {"network", NetworkName()}});
}

void DataAnalyticsManager::OnGuideEvent(int groupId, int index, const std::string& desc) {
    // Group 3 with index 12 gives 3012. An index must stay below 1000, or it runs into the next
    // group: 3 with 1000 equals 4 with 0.
    ReportEvent("tovarin_game_guide", {{"guideid", groupId * kGuideStepsPerGroup + index}, {"guidedesc", desc}});
}

void DataAnalyticsManager::OnRewardVideoRequest() {
    ReportVideo("tovarin_game_request", {});
}

void DataAnalyticsManager::OnRewardVideoShow(const std::string& adPosition) {
    ReportVideoAt(
        "tovarin_game_show", adPosition,
        {{"rit_scene", "0"}, {"rit_scene_describe", GetRitSceneDescribe(kPositionType)}, {"growth_deepevent", 1}});
}

void DataAnalyticsManager::OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType) {
    // CLOSE has a text of its own. Of the rest, LOAD_FAILED reads as failure and FINISHED as
    // success.
    const char* result = closeType == AdCloseType::CLOSE ? "跳过" : ResultText(closeType != AdCloseType::LOAD_FAILED);
    ReportVideoAt("tovarin_game_show_end", adPosition, {{"result", result}, {"growth_deepevent", 1}});
}

void DataAnalyticsManager::OnRewardVideoSend(const std::string& errCode, bool isSuccess) {
    ReportVideo("tovarin_game_send", {{"ad_code", errCode}, {"result", ResultText(isSuccess)}});
}

void DataAnalyticsManager::OnRewardVideoButtonShow(const std::string& adPosition) {
    ReportVideoAt("tovarin_game_button_show", adPosition, {});
}

void DataAnalyticsManager::OnRewardVideoButtonClick(const std::string& adPosition) {
    ReportVideoAt("tovarin_game_button_click", adPosition, {{"growth_deepevent", 1}});
}

void DataAnalyticsManager::OnPlaqueAdShow(const std::string& adPosition, bool success) {
    ReportEvent("custom_event_plaquead_show", {{"ad_position", adPosition}, {"result", ResultText(success)}});
}

// The argument is ignored, as all positions share one type.
std::string DataAnalyticsManager::GetPositionType(std::string_view) {
    return kPositionType;
}

std::string DataAnalyticsManager::GetRitSceneDescribe(std::string_view adPositionType) {
    // The order is part of the reported data, because an entry's place becomes its number.
    // Inserting or moving an entry changes the numbers of those after it.
    constexpr std::array<std::string_view, 12> kScenes{"抽奖",     "复活",     "多倍奖励", "体力获取",
                                                       "解锁物品", "解锁关卡", "加速",     "升级物品",
                                                       "跳过",     "保留进度", "每日任务", "分享"};
    const auto* found = std::ranges::find(kScenes, adPositionType);
    // Places count from 1 and go out as text: "多倍奖励" is the third entry and gives "3". An unknown
    // type gets the number of kPositionType.
    return found == kScenes.end() ? GetRitSceneDescribe(kPositionType) : std::to_string(found - kScenes.begin() + 1);
}

// The result is fixed at 1, so call this only for a task that is done.
void DataAnalyticsManager::Task(const std::string& taskId, const std::string& taskName, const std::string& taskType) {
    ReportEvent("tovarin_game_task",
                {{"tasktype", taskType}, {"taskid", taskId}, {"taskname", taskName}, {"result", 1}});
}

// This and the two wrappers below differ only in the type text they pass to Task.
void DataAnalyticsManager::TaskMainThread(const std::string& taskId, const std::string& taskName) {
    Task(taskId, taskName, "主线任务");
}

void DataAnalyticsManager::TaskDaliy(const std::string& taskId, const std::string& taskName) {
    Task(taskId, taskName, "每日任务");
}

void DataAnalyticsManager::TaskLevel(const std::string& taskId, const std::string& taskName) {
    Task(taskId, taskName, "马场升级");
}

void DataAnalyticsManager::UpgradeBuild(const std::string& buildType, int level) {
    ReportEvent("custom_event_upgradebuilding", {{"buildtype", buildType}, {"level", level}});
}

// The level goes out as text here, whereas UpgradeBuild and BookLevelUp send a number.
void DataAnalyticsManager::RacetrackLevelUp(const std::string& level) {
    ReportEvent("custom_event_racetrack_levelup", {{"level", level}});
}

void DataAnalyticsManager::Level(int levelId, int64_t curPower, const std::string& horseType, int setp, int rank) {
    // The power is sent as text, unlike horsePower in PVP, which stays a number.
    ReportEvent("custom_event_level", {{"levelid", levelId},
                                       {"step", setp == 0 ? "进入" : "结束"},
                                       {"horseType", horseType},
                                       {"power", std::to_string(curPower)},
                                       {"rank", rank}});
    // ReportEvent above has already logged the absence, so this return is silent.
    if (!SDKManager::Instance())
        return;
    const std::string level = std::to_string(levelId);
    // Step 0 is a start. Step 1 is a finish for rank 1 and a failure for other ranks, so step 1
    // with rank 3 calls OnGameLevelFail. Any other step sends only the event above.
    if (setp == 0)
        SDKManager::Instance()->OnGameLevelStart(level);
    else if (setp == 1 && rank == 1)
        SDKManager::Instance()->OnGameLevelFinished(level, rank);
    else if (setp == 1)
        SDKManager::Instance()->OnGameLevelFail(level, rank);
}

void DataAnalyticsManager::TrainEvent(const std::string& eventId, bool selectedTrue) {
    ReportEvent("custom_event_train_event", {{"eventid", eventId}, {"selected", selectedTrue ? "是" : "否"}});
}

void DataAnalyticsManager::Train(int setp) {
    // The key is "setp" here and in SmallGame, but "step" in Level. Keys are part of the reported
    // data, so renaming one changes the event.
    ReportEvent("custom_event_train", {{"setp", StepText(setp)}});
}

void DataAnalyticsManager::BreederHorse(const std::string& parentHorseType1, const std::string& parentHorseType2,
                                        int64_t zizhi1, int64_t zizhi2) {
    ReportEvent(
        "custom_event_breeder_horse",
        {{"horseType1", parentHorseType1}, {"horseType2", parentHorseType2}, {"zizhi1", zizhi1}, {"zizhi2", zizhi2}});
}

void DataAnalyticsManager::StartXiangMa(const std::string& machangType, const std::string& horseType) {
    ReportEvent("custom_event_start_xiang_ma", {{"machangType", machangType}, {"horseType", horseType}});
}

// Sends the same two keys as StartXiangMa, so the two events can be compared by both.
void DataAnalyticsManager::BuyHorse(const std::string& machangType, const std::string& horseType) {
    ReportEvent("custom_event_buy_xiang_ma", {{"machangType", machangType}, {"horseType", horseType}});
}

void DataAnalyticsManager::SellHorse(const std::string& horseType, int horseLevel) {
    ReportEvent("custom_event_sell_horse", {{"horseType", horseType}, {"horseLevel", horseLevel}});
}

void DataAnalyticsManager::SmallGame(const std::string& gameId, int rank, int step) {
    // The rank goes out with the start as well as the end, so a caller must pass a value for both.
    ReportEvent("custom_event_small_game", {{"gameId", gameId}, {"rank", rank}, {"setp", StepText(step)}});
}

void DataAnalyticsManager::SaiMaDaHui(bool isWin, float rewardRate, float selectRate) {
    // Here, in PVP and in TolvaneSaiMa, isWin travels as the text from WinText, not as a boolean.
    ReportEvent("custom_event_sai_ma_da_hui",
                {{"isWin", WinText(isWin)}, {"rewardRate", rewardRate}, {"selectRate", selectRate}});
}

void DataAnalyticsManager::PVP(const std::string& horseType, int64_t horsePower, bool isWin, int totalScore,
                               int changeScore) {
    ReportEvent("custom_event_pvp", {{"horseType", horseType},
                                     {"horsePower", horsePower},
                                     {"isWin", WinText(isWin)},
                                     {"totalScore", totalScore},
                                     {"changeScore", changeScore}});
}

void DataAnalyticsManager::TolvaneSaiMa(const std::string& stageId, int64_t zongzizhi, bool isWin) {
    ReportEvent("custom_event_tolvane_sai_ma",
                {{"stageId", stageId}, {"zongzizhi", zongzizhi}, {"isWin", WinText(isWin)}});
}

void DataAnalyticsManager::BookLevelUp(const std::string& bookId, int level) {
    ReportEvent("custom_event_book_level_up", {{"bookId", bookId}, {"level", level}});
}

void DataAnalyticsManager::SampleCollectionFinished(const std::string& horseType, int finishedCount) {
    ReportEvent("custom_event_sample_collection", {{"horseType", horseType}, {"finishedCount", finishedCount}});
}

} // namespace paddock
