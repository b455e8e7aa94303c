#pragma once

#include "services/publisher/PublisherSdk.h"
#include "services/sdk/SDKInterface.h"

#include <memory>

namespace paddock {

/// Connects the game to its publisher's SDK, and answers the back key with the question whether to quit.
class SDKInterfaceTovarinQuorl final : public SDKInterface {
public:
    explicit SDKInterfaceTovarinQuorl(std::shared_ptr<PublisherSdk> sdk) : mSdk(std::move(sdk)) {}

    /// When adverts are real, gives the advert manager its provider.
    Task<> Init() override;
    void OnGameLoadingShow() override;
    void OnGameAppShow() override;
    void OnGameLevelStart(const std::string& levelId) override;
    void OnGameLevelFinished(const std::string& levelId, int score) override;
    void OnGameLevelFail(const std::string& levelId, int score) override;
    std::string GetDeviceId() override;
    bool OpenPersonalPrivacySettingWindow() override;
    bool OpenUserProtocol() override;
    void ReportEvent(const std::string& eventName, const EventData& data) override;
    std::string FetchAgeLimitTips() override { return {}; }
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    std::string FilterSensitiveWords(const std::string& words) override { return words; }
    bool InAppRating() override;
    void Update() override;

private:
    std::shared_ptr<PublisherSdk> mSdk;
    /// An id given by the SDK; empty while it gives none.
    std::string mDeviceId;
};

} // namespace paddock
