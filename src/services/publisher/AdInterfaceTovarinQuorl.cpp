/*
 * Runs adverts through mSdk->OpenAd and turns the SDK's answers into what the game's callbacks
 * expect. For a rewarded advert, ShowAd stores the caller's two callbacks, and OnVideoPlay and
 * OnVideoResult later answer through them. ShowPlaqueAd stores nothing in the object: its callback
 * travels inside the result handler.
 */
#include "services/publisher/AdInterfaceTovarinQuorl.h"

#include "engine/core/Log.h"
#include "framework/dialogs/DialogManager.h"
#include "services/Notify.h"

namespace paddock {
namespace {

// Goes into the log only; the caller sees LOAD_FAILED.
constexpr int kCannotPlayCode = 200;

} // namespace

bool AdInterfaceTovarinQuorl::IsReadying(const std::string& adName) {
    const bool ready = mSdk->IsAdReady(adName);
    Log::Info("【AdTovarin】 IsReadying:{}", FlagText(ready));
    return ready;
}

void AdInterfaceTovarinQuorl::LoadAd(std::function<void(bool)> callback) {
    Notify(callback, true);
}

void AdInterfaceTovarinQuorl::ShowAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                                     std::function<void()> onAdShow) {
    // The callbacks are stored before OpenAd because a handler may run inside that call, as it
    // does with DesktopSdk.
    mAdShowCallback = std::move(callback);
    mOnAdShowCallback = std::move(onAdShow);
    mAdPosition = adPosition;
    Log::Info("【AdTovarinQuorl】ShowAd:{}", mAdPosition);
    // Both handlers hold a bare `this`, so this object must outlive every result that is still to
    // come.
    mSdk->OpenAd(
        mAdPosition, [this](int result, const std::string& details) { OnVideoResult(result, details); },
        [this](bool playing, const std::string& adName) { OnVideoPlay(playing, adName); });
}

void AdInterfaceTovarinQuorl::OnVideoPlay(bool playing, const std::string& adName) {
    if (playing) {
        Log::Info("【AdTovarinQuorl】OnRewardedAdShow");
        // The callback is taken out of the member before it runs, so one ShowAd announces its
        // start at most once. A callback that itself starts another ShowAd does not have the new
        // one wiped.
        Notify(std::exchange(mOnAdShowCallback, nullptr));
    } else {
        Log::Error("【AdTovarinQuorl】OnAdShowFail : errCode={}--msg={}", kCannotPlayCode, adName);
        InvokeShowAd(AdCloseType::LOAD_FAILED);
    }
}

void AdInterfaceTovarinQuorl::OnVideoResult(int result, const std::string& details) {
    if (result == PublisherSdk::kAdCompleted) {
        Log::Info("【AdTovarinQuorl】OnVideoComplete");
        // A completed advert calls the same callback twice, with FINISHED and then CLOSE. The
        // receiver must expect both, and InvokeShowAd therefore leaves the callback in place.
        InvokeShowAd(AdCloseType::FINISHED);
        Log::Info("【AdTovarinQuorl】OnRewardedAdClosed");
        InvokeShowAd(AdCloseType::CLOSE);
    } else if (result == PublisherSdk::kAdNotReady) {
        // With DesktopSdk every ShowAd ends here: the caller gets LOAD_FAILED and the player a
        // tip.
        InvokeShowAd(AdCloseType::LOAD_FAILED);
        DialogManager::AddTipDialog("广告正在加载中...");
    } else {
        // Any code but the two named ones counts as an error: a result of 5 gives LOAD_FAILED, and
        // its details reach only the log.
        Log::Error("【AdTovarinQuorl】OnVideoError");
        InvokeShowAd(AdCloseType::LOAD_FAILED);
        Log::Error("【AdTovarinQuorl】OnVideoError:{}", details);
    }
}

void AdInterfaceTovarinQuorl::ShowPlaqueAd(const std::string& adPosition, std::function<void(bool)> callback) {
    const bool ready = mSdk->IsAdReady(adPosition);
    Log::Info("【AdTovarinQuorl】 IsReadying:{}", FlagText(ready));
    if (!ready) {
        Log::Info("【AdTovarinQuorl】ShowPlaqueAd: 广告未准备好");
        Notify(callback, false);
        return;
    }
    // The callback is captured by copy, so a later ShowPlaqueAd cannot replace the one that
    // belongs to this request.
    const auto onResult = [callback](int result, const std::string& details) {
        if (result == PublisherSdk::kAdCompleted)
            Log::Info("【AdTovarinQuorl】ShowPlaqueAd:⼴告打开成功,{}", details);
        else if (result == PublisherSdk::kAdNotReady)
            Log::Info("【AdTovarinQuorl】ShowPlaqueAd:⼴告未准备好");
        else
            Log::Info("【AdTovarinQuorl】ShowPlaqueAd:⼴告打开失败,{}", details);
        Notify(callback, result == PublisherSdk::kAdCompleted);
    };
    mSdk->OpenAd(adPosition, onResult, nullptr);
}

void AdInterfaceTovarinQuorl::OnRewardClick() {
    Log::Info("【AdTovarinQuorl】OnRewardClick");
}

void AdInterfaceTovarinQuorl::OnAdVideoDidSkip() {
    Log::Info("【AdTovarinQuorl】OnAdVideoDidSkip~");
}

void AdInterfaceTovarinQuorl::OnRewardVerify(bool rewardVerify, float rewardAmount, const std::string& rewardName) {
    Log::Info("【AdTovarinQuorl】OnRewardVerify : rewardVerify = {}--rewardAmount = {}--rewardName = {}",
              FlagText(rewardVerify), rewardAmount, rewardName);
    InvokeShowAd(AdCloseType::FINISHED);
}

void AdInterfaceTovarinQuorl::InvokeLoadAd(bool ready) {
    Notify(std::exchange(mAdLoadCallback, nullptr), ready);
}

void AdInterfaceTovarinQuorl::InvokeShowAd(AdCloseType closeType) {
    Notify(mAdShowCallback, closeType);
}

} // namespace paddock
