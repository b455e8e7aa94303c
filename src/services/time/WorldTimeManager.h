#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/MessageManager.h"
#include "framework/SingleInstance.h"
#include "framework/saving/TrustedTime.h"

namespace paddock {

template <class T>
class Pending;

/// The game's clock: the device's, corrected by public time servers when the settings ask for that. Coming back to
/// the foreground makes the time untrusted until a server has answered again. Queries run on threads of their own
/// and share nothing but their result, so an answer that comes too late has nobody to reach.
class WorldTimeManager final : public CustomBehaviour,
                               public TrustedTime,
                               public IMessageHandler,
                               public SingleInstance<WorldTimeManager> {
public:
    using SingleInstance<WorldTimeManager>::Instance;

    void Init() {}

    int64_t TimestampNow() const override;
    bool IsWorldTimeSafe() const override { return mWorldTimeValid || !mIsNTPEnable; }

    /// Asks every server at once and takes the first answer. `callback` receives the time, or 0 when none came; it is
    /// not called when a batch is in flight already.
    Task<> GetWorldTime(std::function<void(int64_t)> callback = {});
    /// Asks until the time is trusted, with a message box after each failure.
    Task<> UpdateWorldTime();

    /// The developer panel's counter, in seconds. No rule reads it.
    void AddGMOffLineTime(int seconds);
    /// Tells DamagedKeys of a stored counter that cannot be read, and forgets it.
    static void ReportDamagedGMOffLineTime();
    int GetGMOffLineTime() const { return _addGMOffLineTime; }

    void MessageCallbackHandler(std::string_view route, const Value& msg) override;

private:
    void Wake() override {
        BecomeLastingInstance();
        Install(this);
    }
    void Start() override;

    Task<> RunBatch();
    bool IsAnswerWanted() const { return !mWorldTimeValid && mGetingNetTimeCount > 0; }
    void TakeAnswer(Pending<int64_t>& query);
    void ThreadTimeout();

    bool mWorldTimeValid = false;
    /// Network time less device time, in milliseconds.
    int64_t mOffsetTime = 0;
    /// Queries of the current batch that are still out.
    int mGetingNetTimeCount = 0;
    bool mIsGetNetworkSuccess = false;
    int64_t mTimeoutAction = kNoScheduler;
    Routine mBatch;
    bool mIsNTPEnable = false;
    int _addGMOffLineTime = 0;

    DESCRIBE(WorldTimeManager, CustomBehaviour)
};

} // namespace paddock
