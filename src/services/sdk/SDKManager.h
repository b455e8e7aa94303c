/*
 * Gives the game a single object to call, while the adapter behind it decides what happens. Wake
 * fills mSDKInterface, and the forwarding methods use it without a test, so none of them may be
 * called before that. Callers see only the SDKInterface type, so another adapter can be installed
 * in Wake without changing them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"
#include "services/sdk/SDKInterface.h"

#include <memory>

namespace paddock {

/// The game's one way to the publisher's SDK: forwards each call to the adapter that it installs when it wakes.
class SDKManager final : public Component, public SingleInstance<SDKManager> {
public:
    /// Ends when the adapter's own start-up has.
    Task<> Init() { return mSDKInterface->Init(); }

    void OnGameLoadingShow() { mSDKInterface->OnGameLoadingShow(); }
    void OnGameAppShow() { mSDKInterface->OnGameAppShow(); }
    void OnGameLevelStart(const std::string& levelId) { mSDKInterface->OnGameLevelStart(levelId); }
    void OnGameLevelFinished(const std::string& levelId, int score) {
        mSDKInterface->OnGameLevelFinished(levelId, score);
    }
    void OnGameLevelFail(const std::string& levelId, int score) { mSDKInterface->OnGameLevelFail(levelId, score); }
    // The adapter chooses between an id of its own and the random stored one; EmailManager sends
    // the result as "did".
    std::string GetDeviceId() { return mSDKInterface->GetDeviceId(); }
    bool OpenPersonalPrivacySettingWindow() { return mSDKInterface->OpenPersonalPrivacySettingWindow(); }
    bool OpenUserProtocol() { return mSDKInterface->OpenUserProtocol(); }
    void ReportEvent(const std::string& eventName, const EventData& data) {
        mSDKInterface->ReportEvent(eventName, data);
    }
    std::string FetchAgeLimitTips() { return mSDKInterface->FetchAgeLimitTips(); }
    // The callback is moved on to the adapter, so the manager keeps nothing between calls.
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) {
        mSDKInterface->VerifySensitiveWords(words, std::move(callback));
    }
    std::string FilterSensitiveWords(const std::string& words) { return mSDKInterface->FilterSensitiveWords(words); }
    bool InAppRating() { return mSDKInterface->InAppRating(); }
    // Neither adapter overrides Purchase, so a caller must not wait for an answer.
    void Purchase(const std::string& productId, std::function<void()> success, std::function<void()> fail) {
        mSDKInterface->Purchase(productId, std::move(success), std::move(fail));
    }

    // Owned here alone, unlike the SDK object inside the adapter, which the advert provider may
    // share.
    std::unique_ptr<SDKInterface> mSDKInterface;

private:
    void Wake() override;
    // Without this the adapter would never notice the back key.
    void Update() override;

    DESCRIBE(SDKManager, Component)
};

} // namespace paddock
