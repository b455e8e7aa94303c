/*
 * Holds the bodies that an adapter can inherit or call, which log start-up and level events and
 * keep a device id in the preference store. SDKInterfaceDefault answers the remaining calls
 * without any SDK. ReportDamagedDeviceId clears a stored id of the wrong type, after which
 * GetDeviceId finds none and makes a new one.
 */
#include "services/sdk/SDKInterface.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "services/Notify.h"

namespace paddock {
namespace {

// Applies to new ids only: one already stored is used at whatever length it has.
constexpr int kDeviceIdLength = 16;

void LogUnsupported(std::string_view feature) {
    Log::Info("当前平台不支持：{}", feature);
}

} // namespace

void SDKInterface::OnGameLoadingShow() {
    Log::Info("GameEvent: OnGameLoadingShow");
}

void SDKInterface::OnGameAppShow() {
    Log::Info("GameEvent: OnGameAppShow");
}

void SDKInterface::OnGameLevelStart(const std::string& levelId) {
    Log::Info("GameEvent: OnGameLevelStart={}", levelId);
}

void SDKInterface::OnGameLevelFinished(const std::string& levelId, int score) {
    Log::Info("GameEvent: OnGameLevelFinished={},{}", levelId, score);
}

void SDKInterface::OnGameLevelFail(const std::string& levelId, int score) {
    Log::Info("GameEvent: OnGameLevelFail={},{}", levelId, score);
}

void ReportDamagedDeviceId() {
    const PreferenceStore::Value* stored = PreferenceStore::Get().Find(Constant::KEY_FAKE_DEVICE_ID);
    // No stored id is normal, as on a first start, and text is the right type. Only another type,
    // such as a number, goes on to be reported.
    if (!stored || std::holds_alternative<std::string>(*stored))
        return;
    DamagedKeys::Report(Constant::KEY_FAKE_DEVICE_ID, "设备标识：已换用新的标识。");
    PlayerPrefsEx::DeleteKey(Constant::KEY_FAKE_DEVICE_ID);
}

// A new id is stored before it is returned, so later calls get the same one. An empty text under
// the key counts as no id and is replaced.
std::string SDKInterface::GetDeviceId() {
    std::string id = PlayerPrefsEx::GetString(Constant::KEY_FAKE_DEVICE_ID);
    if (id.empty()) {
        id = Utils::RandomString(kDeviceIdLength);
        PlayerPrefsEx::SetString(Constant::KEY_FAKE_DEVICE_ID, id);
        Log::Info("随机生成设备ID字符串");
    }
    return id;
}

std::string SDKInterface::FetchAgeLimitTips() {
    LogUnsupported("适龄提示");
    return {};
}

void SDKInterface::Purchase(const std::string&, std::function<void()>, std::function<void()>) {
    Log::Info("接口未实现：内购");
}

Task<> SDKInterfaceDefault::Init() {
    // Waits a frame as SDKInterfaceTovarinQuorl::Init does, so start-up takes the same course with
    // either adapter.
    co_await NextFrame();
}

bool SDKInterfaceDefault::OpenPersonalPrivacySettingWindow() {
    LogUnsupported("打开隐私协议");
    // Tells the caller that no page was opened; SDKInterfaceTovarinQuorl returns true here.
    return false;
}

bool SDKInterfaceDefault::OpenUserProtocol() {
    LogUnsupported("打开用户协议");
    return false;
}

void SDKInterfaceDefault::ReportEvent(const std::string& eventName, const EventData&) {
    LogUnsupported("数据上报--" + eventName);
}

void SDKInterfaceDefault::VerifySensitiveWords(const std::string&, std::function<void(bool)> callback) {
    LogUnsupported("敏感词检测");
    // Nothing is checked here, so answering false would reject every text.
    Notify(callback, true);
}

std::string SDKInterfaceDefault::FilterSensitiveWords(const std::string& words) {
    LogUnsupported("过滤敏感词");
    return words;
}

bool SDKInterfaceDefault::InAppRating() {
    LogUnsupported("评分");
    return false;
}

} // namespace paddock
