#include "framework/saving/ReflashDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/saving/SerializableDictionary.h"
#include "framework/saving/TrustedTime.h"

namespace paddock {
namespace {

using StoredFlags = Serialization::SerializableDictionary<std::string, std::string>;

constexpr float kSecondsBetweenChecks = 60;
/// The end of the year 9999.
constexpr int64_t kLatestTimestamp = 253'402'300'799'999;

/// Nothing when it is absent or no time at all.
std::optional<int64_t> LastCheckTime() {
    const auto time = ParseNumber<int64_t>(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE));
    return time >= 0 && time <= kLatestTimestamp ? time : std::nullopt;
}

} // namespace

REGISTER_CLASS(ReflashDataManager)

void ReflashDataManager::Init() {
    StartScheduler([this] { CkeckReflash(); }, kSecondsBetweenChecks);
    datas = StoredFlags();
    if (!PlayerPrefsEx::GetString(REFLASH_DATA_KEY).empty()) {
        if (const auto stored = PlayerPrefsEx::GetObject<StoredFlags>(REFLASH_DATA_KEY, nullptr))
            datas = *stored;
        else
            TakeDamagedFlagsAsUsed();
    }
    CkeckReflash();
}

void ReflashDataManager::TakeDamagedFlagsAsUsed() {
    // Fresh flags would let the day's sign-in and rewards be claimed again, so the day counts as spent instead.
    Log::Error("每日记录无法读取，今天的次数按已用计");
    if (PreferenceStore& store = PreferenceStore::Get(); !store.SetAside())
        Log::Error("原每日记录无法保留：{}", store.Failure());
    SetBool(DAY_TAKEN_AS_USED_KEY, true);
}

void ReflashDataManager::CkeckReflash() {
    const TrustedTime& time = TrustedTime::Instance();
    if (!time.IsWorldTimeSafe())
        return;
    const int64_t now = time.TimestampNow();
    const auto last = LastCheckTime();
    if (last && now < *last && *last - now <= kClockSetRightWhenBehindMs)
        return;
    if (last && Utils::GetLocalDaysInterval(now, *last) >= 1)
        ResetData();
    PlayerPrefsEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(now));
}

void ReflashDataManager::ResetData() {
    datas.clear();
    PlayerPrefsEx::DeleteKey(REFLASH_DATA_KEY);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    Log::Info("清除昨日数据");
}

void ReflashDataManager::SaveData() const {
    PlayerPrefsEx::SetObject(REFLASH_DATA_KEY, StoredFlags(datas));
}

bool ReflashDataManager::GetBool(std::string_view key) const {
    const std::string* value = datas.Find(key);
    return value ? *value == "1" : datas.Find(std::string_view(DAY_TAKEN_AS_USED_KEY)) != nullptr;
}

void ReflashDataManager::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

std::optional<std::string> ReflashDataManager::GetString(std::string_view key) const {
    const std::string* value = datas.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void ReflashDataManager::SetString(std::string_view key, std::string value) {
    datas.Set(std::string(key), std::move(value));
    SaveData();
}

int ReflashDataManager::GetInt(std::string_view key) const {
    return TextForm<int>::Parse(GetString(key).value_or("0"));
}

void ReflashDataManager::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

} // namespace paddock
