/*
 * Keeps a rewarded video loaded and turns the provider's reports into a reward. A one-second tick
 * counts mIntervalTime down and asks for a load when none is ready. ShowRewardAd stores the
 * callback and position, then OnAdClosed pays through RewardSend or clears the load flags through
 * ResetStatus.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Log.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/settings/GameSettings.h"
#include "services/Notify.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {
namespace {

constexpr int kPreloadIntervalSeconds = 10;
constexpr int kPromptPreloadSeconds = 2;
constexpr float kLoadTimeoutSeconds = 30;
constexpr char kSkippedTip[] = "广告模式：跳过";

bool AreAdsReal() {
    return GameSettings::Instance().AdShowType == AD_SHOW_TYPE::Real;
}

} // namespace

REGISTER_CLASS(AdManager)

void AdManager::Init(std::unique_ptr<AdInterface> adInterface) {
    mAdInterface = std::move(adInterface);
    if (AreAdsReal())
        StartSchedulerOnce([this] { StartLoadAd(); }, 1);
}

void AdManager::StartLoadAd() {
    StartScheduler([this] { PreloadTick(); }, 1);
}

void AdManager::PreloadTick() {
    // The count starts at 0, so the first tick takes it to -1 and looks at once. After that, 10
    // reaches 0 on the tenth tick.
    if (--mIntervalTime > 0)
        return;
    mIntervalTime = kPreloadIntervalSeconds;
    if (!mIsAdReady)
        PreLoadAd();
}

void AdManager::PreLoadAd() {
    if (mIsLoadingAd)
        return;
    Log::Info("【AdManager】PreLoadAd");
    mIntervalTime = kPreloadIntervalSeconds;
    DataAnalyticsManager::OnRewardVideoRequest();
    if (!AreAdsReal())
        return;
    mIsLoadingAd = true;
    // Scheduled before LoadAd because a provider may answer inside that call, as
    // AdInterfaceDefault does, and the answer needs this id to cancel the timeout. If no answer
    // comes, clearing the flag lets a later tick ask again.
    const int64_t timeout = StartSchedulerOnce(
        [this] {
            mIsLoadingAd = false;
            Log::Warning("【AdManager】PreLoadAd 回调超时");
        },
        kLoadTimeoutSeconds);
    // The provider is this object's own, so its callbacks cannot outlive it.
    mAdInterface->LoadAd([this, timeout](bool ready) {
        mIsLoadingAd = false;
        // A failed load does not discard a video that was ready before it.
        mIsAdReady = mIsAdReady || ready;
        RemoveScheduler(timeout);
    });
}

void AdManager::ShowRewardAd(std::string adPosition, std::function<void(AdCloseType)> callback) {
    mRewardAdCallback = std::move(callback);
    mAdPosition = std::move(adPosition);
    const AD_SHOW_TYPE mode = GameSettings::Instance().AdShowType;
    if (mode == AD_SHOW_TYPE::Real) {
        ShowRealAd();
    } else if (mode == AD_SHOW_TYPE::Pass || mode == AD_SHOW_TYPE::Simulation) {
        // Both modes pay at once without the provider; only the tip differs.
        DialogManager::AddTipDialog(mode == AD_SHOW_TYPE::Pass ? kSkippedTip : "广告模式：模拟");
        RewardSend();
        ResetStatus();
    }
}

void AdManager::ShowRealAd() {
    // The flag says that a load succeeded, while the provider is asked about this very position.
    // Both must hold.
    if (mIsAdReady && mAdInterface->IsReadying(mAdPosition)) {
        mAdInterface->ShowAd(
            mAdPosition, [this](AdCloseType closeType) { OnAdClosed(closeType); },
            [this] {
                Log::Info("【AdManager】OnRewardedAdShow");
                DataAnalyticsManager::OnRewardVideoShow(mAdPosition);
            });
        return;
    }
    // The request is forgotten here, so a video that loads later pays nothing for it; the player
    // has to ask again.
    mAdPosition.clear();
    mRewardAdCallback = nullptr;
    mIsAdReady = false;
    DialogManager::AddTipDialog("广告正在加载中...");
    // Brings the next load forward but does not delay it: 7 seconds left become 2, and 1 stays 1.
    if (!mIsLoadingAd)
        mIntervalTime = std::min(mIntervalTime, kPromptPreloadSeconds);
}

// A video watched to its end arrives as FINISHED, which pays, and then CLOSE, which clears the
// flags and sets the next load two ticks ahead. CLOSE alone pays nothing.
void AdManager::OnAdClosed(AdCloseType closeType) {
    switch (closeType) {
    case AdCloseType::LOAD_FAILED:
        DataAnalyticsManager::OnRewardVideoShowEnd(mAdPosition, closeType);
        ResetStatus();
        Log::Info("【AdManager】OnRewardedAdError");
        break;
    case AdCloseType::CLOSE:
        ResetStatus();
        mIntervalTime = kPromptPreloadSeconds;
        Log::Info("【AdManager】OnRewardedAdClose");
        break;
    case AdCloseType::FINISHED:
        RewardSend();
        Log::Info("【AdManager】OnRewardedAdComplete");
        break;
    case AdCloseType::NONE:
        break;
    }
}

void AdManager::RewardSend() {
    // Both are taken first: the reward may ask for the next advert.
    const auto reward = std::exchange(mRewardAdCallback, nullptr);
    const std::string position = mAdPosition;
    // The exchange above emptied the member, so a second FINISHED for the same request finds no
    // reward to pay.
    if (reward) {
        Log::Info("【AdManager】RewardSend");
        reward(AdCloseType::FINISHED);
        DataAnalyticsManager::OnRewardVideoShowEnd(position, AdCloseType::FINISHED);
    }
}

void AdManager::ResetStatus() {
    mIsLoadingAd = false;
    mIsAdReady = false;
    Log::Info("【AdManager】ResetStatus");
}

void AdManager::ShowPlaqueAd(const std::string& adPosition, std::function<void(bool)> callback) {
    Log::Info("展示插屏广告:{}", adPosition);
    if (!AreAdsReal()) {
        DialogManager::AddTipDialog(kSkippedTip);
        return;
    }
    // The position is copied into the callback, since the caller's string may be gone by the time
    // the provider answers.
    mAdInterface->ShowPlaqueAd(adPosition, [adPosition, callback = std::move(callback)](bool shown) {
        Notify(callback, shown);
        DataAnalyticsManager::OnPlaqueAdShow(adPosition, shown);
    });
}

} // namespace paddock
