#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace paddock {

/// The operations of the publisher's platform SDK that the two adapters rely on. Handlers run on the main thread.
class PublisherSdk {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    /// `result` is one of the two codes below, or any other for an error.
    using AdResultHandler = std::function<void(int result, const std::string& details)>;
    using AdPlayHandler = std::function<void(bool playing, const std::string& adName)>;

    static constexpr int kAdCompleted = 0;
    static constexpr int kAdNotReady = -1;

    virtual ~PublisherSdk() = default;

    // Adverts
    virtual bool IsAdReady(const std::string& position) = 0;
    /// `onPlay` may be empty.
    virtual void OpenAd(const std::string& position, AdResultHandler onResult, AdPlayHandler onPlay) = 0;

    // Statistics
    virtual void RecordEvent(const std::string& name, const Attributes& attributes) = 0;
    virtual void RecordLevelStart(const std::string& levelId) = 0;
    virtual void RecordLevelFinish(const std::string& levelId, const std::string& score) = 0;
    virtual void RecordLevelFail(const std::string& levelId, const std::string& score) = 0;

    // Pages and rating
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual bool RequestRating() = 0;

    // Leaving
    virtual bool HasExitDialog() = 0;
    virtual void OpenExitDialog() = 0;
};

/// How the publisher's log lines write a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace paddock
