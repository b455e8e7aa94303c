#pragma once

#include "services/ads/AdInterface.h"
#include "services/publisher/PublisherSdk.h"

#include <memory>

namespace paddock {

/// Shows the publisher's adverts. Only the latest rewarded request is remembered: a late result of an earlier one
/// reaches the latest one's callback.
class AdInterfaceTovarinQuorl final : public AdInterface {
public:
    explicit AdInterfaceTovarinQuorl(std::shared_ptr<PublisherSdk> sdk) : mSdk(std::move(sdk)) {}

    void Init() {}
    bool IsReadying(const std::string& adName) override;
    /// Answers true at once: the SDK keeps its adverts loaded by itself.
    void LoadAd(std::function<void(bool)> callback) override;
    void ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                std::function<void()> onAdShow) override;
    void ShowPlaqueAd(const std::string& adPosition, std::function<void(bool)> callback) override;

    // For an SDK that reports these moments separately.
    void OnRewardClick();
    void OnAdVideoDidSkip();
    void OnRewardVerify(bool rewardVerify, float rewardAmount, const std::string& rewardName);
    void InvokeLoadAd(bool ready);
    void InvokeShowAd(AdCloseType closeType);

private:
    void OnVideoPlay(bool playing, const std::string& adName);
    void OnVideoResult(int result, const std::string& details);

    std::shared_ptr<PublisherSdk> mSdk;
    std::function<void(bool)> mAdLoadCallback;
    std::function<void(AdCloseType)> mAdShowCallback;
    std::function<void()> mOnAdShowCallback;
    std::string mAdPosition;
};

} // namespace paddock
