#pragma once

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"
#include "services/ads/AdInterface.h"

#include <memory>

namespace paddock {

/// Plays rewarded videos and interstitials. By the settings it skips them, simulates them or has a provider show
/// them, and in the last case keeps one video loaded.
class AdManager final : public CustomBehaviour, public SingleInstance<AdManager> {
public:
    /// Installs the provider and, when adverts are real, starts preloading.
    void Init(std::unique_ptr<AdInterface> adInterface);
    void StartLoadAd();
    void PreLoadAd();

    /// `callback` runs at most once, and only ever with FINISHED: an advert that is not ready, fails or is closed
    /// early gives no answer. A new request replaces one that is pending.
    void ShowRewardAd(std::string adPosition, std::function<void(AdCloseType)> callback);
    void RewardSend();
    void ResetStatus();

    /// Answers only when adverts are real.
    void ShowPlaqueAd(const std::string& adPosition, std::function<void(bool shown)> callback);

    /// The game runs on beneath an advert.
    void SetGamePause(bool) {}

private:
    void Wake() override { BecomeLastingInstance(); }
    void PreloadTick();
    void ShowRealAd();
    void OnAdClosed(AdCloseType closeType);

    std::unique_ptr<AdInterface> mAdInterface = std::make_unique<AdInterfaceDefault>();
    std::string mAdPosition;
    bool mIsLoadingAd = false;
    bool mIsAdReady = false;
    /// Seconds until the next look at whether a video must be loaded.
    int mIntervalTime = 0;
    std::function<void(AdCloseType)> mRewardAdCallback;

    DESCRIBE(AdManager, CustomBehaviour)
};

} // namespace paddock
