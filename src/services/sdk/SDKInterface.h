#pragma once

#include "engine/core/Task.h"
#include "services/analytics/EventData.h"

#include <functional>
#include <string>

namespace paddock {

/// All that the game asks of a publisher's SDK, with bodies for what makes sense without one.
class SDKInterface {
public:
    virtual ~SDKInterface() = default;

    virtual Task<> Init() = 0;
    virtual void OnGameLoadingShow();
    virtual void OnGameAppShow();
    virtual void OnGameLevelStart(const std::string& levelId);
    virtual void OnGameLevelFinished(const std::string& levelId, int score);
    virtual void OnGameLevelFail(const std::string& levelId, int score);
    /// Made at random on first use and kept in the preference store.
    virtual std::string GetDeviceId();
    virtual bool OpenPersonalPrivacySettingWindow() = 0;
    virtual bool OpenUserProtocol() = 0;
    virtual void ReportEvent(const std::string& eventName, const EventData& data) = 0;
    /// Empty when the game's own notice is to be shown.
    virtual std::string FetchAgeLimitTips();
    /// Answers true when the words may be used.
    virtual void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) = 0;
    virtual std::string FilterSensitiveWords(const std::string& words) = 0;
    virtual bool InAppRating() = 0;
    /// The game sells nothing: this calls neither callback.
    virtual void Purchase(const std::string& productId, std::function<void()> success, std::function<void()> fail);
    /// Called every frame.
    virtual void Update() {}
};

/// Tells DamagedKeys of a device id stored as anything but text, and forgets it, so that `GetDeviceId` makes a new one.
void ReportDamagedDeviceId();

/// The adapter for a platform without a publisher: each feature logs that it is not supported.
class SDKInterfaceDefault final : public SDKInterface {
public:
    Task<> Init() override;
    bool OpenPersonalPrivacySettingWindow() override;
    bool OpenUserProtocol() override;
    void ReportEvent(const std::string& eventName, const EventData& data) override;
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    std::string FilterSensitiveWords(const std::string& words) override;
    bool InAppRating() override;
};

} // namespace paddock
