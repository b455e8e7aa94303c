/*
 * Keeps an offset between network time and the device's clock and adds it to the time it gives
 * out. GetWorldTime runs one batch at a time: RunBatch queries the configured hosts in the
 * background, and TakeAnswer uses the first good reply on the coroutine's side. A one-second
 * scheduler starts a new batch whenever the time is not valid, which is so at the start, after a
 * failed batch and after the game is shown again.
 */
#include "services/time/WorldTimeManager.h"

#include "engine/core/Log.h"
#include "engine/net/Pending.h"
#include "engine/net/Udp.h"
#include "framework/Constant.h"
#include "framework/dialogs/AwaitedAnswer.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/settings/GameSettings.h"
#include "services/Notify.h"
#include "services/time/Sntp.h"

#include <random>

namespace paddock {
namespace {

// Shorter than the batch's ten seconds, so a silent server can fail its own query before the whole
// batch is given up.
constexpr auto kAnswerTimeout = std::chrono::milliseconds(9000);
constexpr float kBatchTimeoutSeconds = 10;
/// The offset in use stands until a server contradicts it by more than this.
constexpr int64_t kToleranceMs = 30'000;

/// One blocking exchange. The token must be unguessable, so it does not come from the game's seeded source.
int64_t GetRemoteTime(const std::string& host, uint16_t port) {
    std::random_device entropy;
    // The lowest bit is set so that the token is never 0 and an answer with a blank originate
    // field cannot match it.
    const std::string request = Sntp::Request(uint64_t{entropy()} << 32 | entropy() | 1);
    return Sntp::ReadTime(ExchangeDatagram(host, port, request, kAnswerTimeout), request);
}

Pending<int64_t> GetNetworkTime(const std::string& host, uint16_t port) {
    // Host and port are captured by value, since the background query may outlast the batch that
    // started it.
    return Pending<int64_t>::InBackground([host, port] { return GetRemoteTime(host, port); });
}

} // namespace

REGISTER_CLASS(WorldTimeManager)

void WorldTimeManager::Start() {
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
    mIsNTPEnable = GameSettings::Instance().NTP_CHECK_ENABLE;
    if (!mIsNTPEnable)
        return;
    Run(GetWorldTime());
    StartScheduler(
        [this] {
            if (!mBatch.IsRunning() && !mWorldTimeValid)
                Run(GetWorldTime());
        },
        1);
}

int64_t WorldTimeManager::TimestampNow() const {
    return Utils::TimestampNow() + mOffsetTime;
}

Task<> WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
    if (mBatch.IsRunning()) {
        Log::Warning("当前正在更新世界时间，无法重复获取");
        co_return;
    }
    if (mIsNTPEnable) {
        mBatch = Run(RunBatch());
        co_await Finished(mBatch);
    } else {
        // With the check switched off the device's clock is accepted as it is.
        mWorldTimeValid = mIsGetNetworkSuccess = true;
    }
    if (!mIsGetNetworkSuccess) {
        Log::Info("获取时间失败");
        Notify(callback, 0);
        co_return;
    }
    const int64_t now = TimestampNow();
    const DateTime shown = Utils::TimestampToDateTime(now, GameSettings::Instance().TIMEZONE_OFFSET_HOUR);
    Log::Info("获取时间成功：{}", shown.Format("yyyy/M/d H:mm:ss"));
    Log::Info("误差值：{}", mOffsetTime);
    Notify(callback, now);
}

Task<> WorldTimeManager::RunBatch() {
    const GameSettings& settings = GameSettings::Instance();
    std::vector<Pending<int64_t>> queries;
    for (const std::string& host : settings.NTP_SERVER_URL_LIST) {
        try {
            queries.push_back(GetNetworkTime(host, static_cast<uint16_t>(settings.NTP_PORT)));
        } catch (const std::system_error&) {
            // A query that cannot be started is skipped, and the other hosts are still asked.
            Log::Warning("线程错误");
        }
    }
    mIsGetNetworkSuccess = false;
    // Counts only the queries that started. With none, the loop below is skipped and the batch
    // fails at once.
    mGetingNetTimeCount = static_cast<int>(queries.size());
    mTimeoutAction = StartSchedulerOnce([this] { ThreadTimeout(); }, kBatchTimeoutSeconds);

    // Ends on the first good answer, when no query is left, or when ThreadTimeout sets the count
    // to 0. The same test inside the loop keeps later answers of that frame from being taken.
    while (IsAnswerWanted()) {
        co_await NextFrame();
        for (Pending<int64_t>& query : queries)
            if (IsAnswerWanted() && query.IsReady())
                TakeAnswer(query);
    }
    mGetingNetTimeCount = 0;
    RemoveScheduler(std::exchange(mTimeoutAction, kNoScheduler));
}

void WorldTimeManager::TakeAnswer(Pending<int64_t>& query) {
    // Counted before the try, so a failed query also brings the batch nearer its end.
    --mGetingNetTimeCount;
    try {
        const int64_t offset = query.Take() - Utils::TimestampNow();
        // Measured against the offset in use: with 0 in use, 12,000 ms changes nothing, while
        // 45,000 ms becomes the new offset. Small network delays therefore do not make the clock
        // jump.
        if (std::abs(offset - mOffsetTime) > kToleranceMs)
            mOffsetTime = offset;
        mWorldTimeValid = mIsGetNetworkSuccess = true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void WorldTimeManager::ThreadTimeout() {
    mGetingNetTimeCount = 0;
    // The timer has fired, so RunBatch must not find its old id to remove.
    mTimeoutAction = kNoScheduler;
}

Task<> WorldTimeManager::UpdateWorldTime() {
    while (!mWorldTimeValid) {
        Log::Info("UpdateWorldTime");
        co_await GetWorldTime();
        // The loop tests the flag again a frame later, so if the game is shown in between, the
        // time is asked for anew.
        if (mWorldTimeValid)
            co_await NextFrame();
        else
            co_await AskPlayer("连接超时，请检查网络后重试", BoxButtons::Ok);
    }
}

void WorldTimeManager::AddGMOffLineTime(int seconds) {
    _addGMOffLineTime += seconds;
    PlayerPrefsEx::SetObject(Constant::KEY_GM_OFFLINE_TIME, _addGMOffLineTime);
}

void WorldTimeManager::ReportDamagedGMOffLineTime() {
    // Returns when nothing is stored or when the stored number can be read; only a damaged entry
    // goes on.
    if (!PlayerPrefsEx::HasKey(Constant::KEY_GM_OFFLINE_TIME) ||
        PlayerPrefsEx::GetObject<int>(Constant::KEY_GM_OFFLINE_TIME, nullptr))
        return;
    DamagedKeys::Report(Constant::KEY_GM_OFFLINE_TIME, "开发者的离线时间：已清零，游戏不受影响。");
    // With the key gone, the next call finds nothing to report.
    PlayerPrefsEx::DeleteKey(Constant::KEY_GM_OFFLINE_TIME);
}

void WorldTimeManager::MessageCallbackHandler(std::string_view route, const Value&) {
    if (route == CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW) {
        // Only the trust is withdrawn. mOffsetTime stays, so TimestampNow keeps the last
        // correction until a new answer arrives.
        mWorldTimeValid = false;
        Log::Info("非安全时间");
    }
}

} // namespace paddock
