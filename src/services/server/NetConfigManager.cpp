/*
 * Fetches a small set of named values from the server and works out from them whether the lottery
 * is open. Init checks the address and starts LoadNetConfig, which retries through NetAPI, stores
 * the values as text in mNetConfig and then calls UpdateLotteryActiveOpenStatus, whether or not a
 * configuration came. Readers go through Setting, which falls back to a default for a key that the
 * server did not send.
 */
#include "services/server/NetConfigManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/helpers/Utils.h"
#include "framework/settings/GameSettings.h"
#include "services/server/NetAPI.h"
#include "services/server/StandInServer.h"
#include "services/time/WorldTimeManager.h"

#include <nlohmann/json.hpp>

namespace paddock {
namespace {

constexpr int kAttempts = 3;
constexpr float kSecondsBetweenAttempts = 1;

/// The start of the day that a "yyyy-MM-dd" text names, if it names one.
std::optional<DateTime> ReadDate(const std::string& text) {
    const std::vector<int> parts = Utils::ParseList<int>(text, '-');
    try {
        // "2024-05-01" splits into three parts and gives a date, while "2024-05" has two and gives
        // none. Parts that DateTime rejects with out_of_range give none as well.
        return parts.size() == 3 ? std::optional(DateTime(parts[0], parts[1], parts[2])) : std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace

REGISTER_CLASS(NetConfigManager)

void NetConfigManager::Init() {
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.NetEnable)
        return;
    // The network speaks HTTP alone, and an address that it would refuse on every call is the settings' fault.
    const std::string& address = settings.HttpUrl;
    const std::string scheme = ToLower(address.substr(0, address.find(':') + 1));
    if (!address.empty() && scheme != "http:" && scheme != "https:" && !address.starts_with(StandInServer::kAddress))
        throw ContentError(fmt::format("{}: HttpUrl \"{}\": 服务器地址须以 http:// 或 https:// 开头",
                                       GameSettings::File().string(), address));
    Run(LoadNetConfig());
}

Task<> NetConfigManager::LoadNetConfig() {
    for (int attempt = 1;; ++attempt) {
        Log::Info("加载服务器配置:{}", attempt);
        struct Answer {
            bool arrived = false;
            std::optional<Json> config;
        };
        // Shared with both callbacks, which run while this coroutine is suspended and must find
        // the answer still alive.
        const auto answer = std::make_shared<Answer>();
        // A null config still fills the optional, so it counts as an answer and is not asked for
        // again. Only the failure callback leaves config empty.
        NetAPI::LoadConfig([answer](const Json& config) { *answer = {true, std::make_optional(config)}; },
                           [answer] { answer->arrived = true; });
        co_await Until([answer] { return answer->arrived; });

        if (answer->config) {
            Log::Info("加载服务器配置：成功");
            if (answer->config->is_object()) {
                // Cleared first because emplace keeps an existing entry, and because keys that the
                // server no longer sends should fall back to the settings.
                mNetConfig.clear();
                for (const auto& member : answer->config->items())
                    mNetConfig.emplace(member.key(), PlainText(member.value()));
            }
            break;
        }
        Log::Warning("加载服务器配置：失败");
        // The last attempt ends without a wait, so three failures involve two pauses.
        if (attempt == kAttempts)
            break;
        co_await Seconds(kSecondsBetweenAttempts);
    }
    UpdateLotteryActiveOpenStatus();
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.LotteryEnable)
        return;
    // With nothing loaded the key is missing and reads as an empty text, so the lottery closes.
    if (Setting("lotteryEnable", "") != "true") {
        mIsLotteryActiveOpen = false;
        Log::Info("抽奖活动未开启");
        return;
    }
    Log::Info("抽奖活动开启");
    const std::string startText = Setting("lotteryStartTime", settings.LotteryStartTime);
    const std::string endText = Setting("lotteryEndTime", settings.LotteryEndTime);
    Log::Info("抽奖活动时间：{}——{}", startText, endText);
    const auto firstDay = ReadDate(startText);
    const auto lastDay = ReadDate(endText);
    if (!firstDay || !lastDay)
        return;
    mStartTime = *firstDay;
    // The last day counts in full: for 2024-05-03 the end is 2024-05-04 00:00:00 less one second,
    // which is 2024-05-03 23:59:59.
    mEndTime = lastDay->AddDays(1).AddSeconds(-1);
    const int64_t now = WorldTimeManager::Instance()->TimestampNow();
    // Compares with the corrected clock of WorldTimeManager, not the device's own. Both ends are
    // exclusive.
    mIsLotteryActiveOpen = Utils::DateTimeToTimestamp(mStartTime, Utils::kCalendarHourOffset) < now &&
                           now < Utils::DateTimeToTimestamp(mEndTime, Utils::kCalendarHourOffset);
}

std::string NetConfigManager::GetLotteryActiveTime() const {
    constexpr std::string_view kPattern = "yyyy年MM月dd日";
    return mStartTime.Format(kPattern) + "-" + mEndTime.Format(kPattern);
}

std::string NetConfigManager::GetQQKey() const {
    return Setting("androidQQKey", GameSettings::Instance().QQKey);
}

std::string NetConfigManager::GetQQNum() const {
    return Setting("androidQQNum", GameSettings::Instance().QQNum);
}

std::string NetConfigManager::Setting(const std::string& key, const std::string& fallback) const {
    const auto found = mNetConfig.find(key);
    // Only a missing key falls back. An empty text from the server replaces the default.
    return found == mNetConfig.end() ? fallback : found->second;
}

} // namespace paddock
