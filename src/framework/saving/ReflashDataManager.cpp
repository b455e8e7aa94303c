#include "framework/saving/ReflashDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/DamagedKeys.h"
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
std::optional<int64_t> StoredTime(std::string_view key) {
    const auto time = ParseNumber<int64_t>(PlayerPrefsEx::GetString(key));
    return time >= 0 && time <= kLatestTimestamp ? time : std::nullopt;
}

bool IsDamagedTime(std::string_view key) {
    return PlayerPrefsEx::HasKey(key) && !StoredTime(key);
}

/// A store written before the latest day begun was kept has the latest check instead, which began it or came later.
std::optional<int64_t> LatestDayBegunOrCheck(std::optional<int64_t> lastCheck) {
    const auto begun = StoredTime(ReflashDataManager::LATEST_DAY_BEGUN_KEY);
    return begun ? begun : lastCheck;
}

} // namespace

REGISTER_CLASS(ReflashDataManager)

void ReflashDataManager::Init() {
    StartScheduler([this] { CkeckReflash(); }, kSecondsBetweenChecks);
    datas = StoredFlags();
    FindDamagedTimes();
    if (PlayerPrefsEx::HasKey(REFLASH_DATA_KEY)) {
        if (const auto stored = PlayerPrefsEx::GetObject<StoredFlags>(REFLASH_DATA_KEY, nullptr))
            datas = *stored;
        else
            TakeDamagedFlagsAsUsed();
    }
    CkeckReflash();
}

void ReflashDataManager::TakeDamagedFlagsAsUsed() {
    // Fresh flags would let the day's sign-in and rewards be claimed again, so the day counts as spent instead.
    SetBool(DAY_TAKEN_AS_USED_KEY, true);
    // The file is whole but for the flags: it is kept as it was, and the farm goes on in one that holds the new flags.
    PreferenceStore& store = PreferenceStore::Get();
    const bool isKept = store.SetAside();
    DamagedKeys::Report(
        REFLASH_DATA_KEY,
        fmt::format("今天的每日记录：今天的签到、奖励和次数都按已用计，明天恢复。{}",
                    isKept ? fmt::format("原记录另存为 {}。", store.KeptAs().filename().string()) : std::string()));
    if (!isKept)
        Log::Error("原每日记录无法保留：{}", store.Failure());
}

void ReflashDataManager::FindDamagedTimes() {
    const auto report = [](const char* key, std::string_view told) {
        DamagedKeys::Report(key, fmt::format("每日记录里的时间（{}）：{}", key, told));
    };
    if (IsDamagedTime(LASH_LOGIN_TIME_KYE))
        report(LASH_LOGIN_TIME_KYE, "下次检查时重新记下。");
    // Neither the latest check nor the clock stands in for the latest day begun: both move back with a clock set back.
    mIsLatestDayBegunLost = IsDamagedTime(LATEST_DAY_BEGUN_KEY);
    if (mIsLatestDayBegunLost)
        report(LATEST_DAY_BEGUN_KEY, "按马场过到的日子记下，这一天不会再开始一次。");
    mIsForgottenDayLost = IsDamagedTime(DAY_BEGUN_AHEAD_FORGOTTEN_KEY);
    if (mIsForgottenDayLost)
        report(DAY_BEGUN_AHEAD_FORGOTTEN_KEY, "按马场记下的时间重新记下。");
    if (PlayerPrefsEx::HasKey(DAY_BEGUN_FAR_AHEAD_KEY) && PlayerPrefsEx::GetString(DAY_BEGUN_FAR_AHEAD_KEY) != "1") {
        // Taken as absent: a day begun that is kept can be waited for, one forgotten may be begun again.
        report(DAY_BEGUN_FAR_AHEAD_KEY, "按没有记过计，已经开始的一天照旧算数。");
        PlayerPrefsEx::DeleteKey(DAY_BEGUN_FAR_AHEAD_KEY);
    }
}

void ReflashDataManager::RecoverDamagedTimes(int64_t farmLatest, int64_t forgivenAhead) {
    if (!mIsLatestDayBegunLost && !mIsForgottenDayLost)
        return;
    if (mIsLatestDayBegunLost)
        PlayerPrefsEx::SetString(LATEST_DAY_BEGUN_KEY,
                                 std::to_string(std::clamp<int64_t>(farmLatest, 0, kLatestTimestamp)));
    if (mIsForgottenDayLost) {
        if (forgivenAhead > 0 && forgivenAhead <= kLatestTimestamp)
            PlayerPrefsEx::SetString(DAY_BEGUN_AHEAD_FORGOTTEN_KEY, std::to_string(forgivenAhead));
        else
            PlayerPrefsEx::DeleteKey(DAY_BEGUN_AHEAD_FORGOTTEN_KEY);
    }
    mIsLatestDayBegunLost = mIsForgottenDayLost = false;
    CkeckReflash();
}

void ReflashDataManager::CkeckReflash() {
    const TrustedTime& time = TrustedTime::Instance();
    if (!time.IsWorldTimeSafe() || mIsLatestDayBegunLost)
        return;
    const int64_t now = time.TimestampNow();
    const auto last = StoredTime(LASH_LOGIN_TIME_KYE);
    if (last && now < *last && *last - now <= kClockSetRightWhenBehindMs)
        return;
    const auto begun = LatestDayBegunOrCheck(last);
    const int64_t days = begun ? Utils::GetLocalDaysInterval(now, *begun) : 0;
    if (!begun || (days < 0 && PlayerPrefsEx::HasKey(DAY_BEGUN_FAR_AHEAD_KEY))) {
        // The clock's date is taken as begun: a first check, or one that forgets a day begun far ahead. Today's flags
        // stay as they are.
        if (begun && days < 0) {
            const auto forgotten = StoredTime(DAY_BEGUN_AHEAD_FORGOTTEN_KEY);
            PlayerPrefsEx::SetString(DAY_BEGUN_AHEAD_FORGOTTEN_KEY,
                                     std::to_string(std::max(*begun, forgotten.value_or(0))));
        }
        PlayerPrefsEx::SetString(LATEST_DAY_BEGUN_KEY, std::to_string(now));
        PlayerPrefsEx::DeleteKey(DAY_BEGUN_FAR_AHEAD_KEY);
    } else if (days >= 1) {
        // A date that a forgotten day had reached was begun already: today's flags stand for it.
        const auto forgotten = StoredTime(DAY_BEGUN_AHEAD_FORGOTTEN_KEY);
        const int64_t toForgotten = forgotten ? Utils::GetLocalDaysInterval(now, *forgotten) : 1;
        if (toForgotten > 0 || (toForgotten < 0 && days <= kDaysAheadTakenAsAMistake))
            ResetData();
        PlayerPrefsEx::SetString(LATEST_DAY_BEGUN_KEY, std::to_string(now));
        if (days > kDaysAheadTakenAsAMistake)
            PlayerPrefsEx::SetString(DAY_BEGUN_FAR_AHEAD_KEY, "1");
        else
            PlayerPrefsEx::DeleteKey(DAY_BEGUN_FAR_AHEAD_KEY);
    }
    PlayerPrefsEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(now));
}

void ReflashDataManager::ResetData() {
    datas.clear();
    PlayerPrefsEx::DeleteKey(REFLASH_DATA_KEY);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    Log::Info("清除昨日数据");
}

std::optional<int64_t> ReflashDataManager::LatestDayBegun() const {
    return mIsLatestDayBegunLost ? std::nullopt : StoredTime(LATEST_DAY_BEGUN_KEY);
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
