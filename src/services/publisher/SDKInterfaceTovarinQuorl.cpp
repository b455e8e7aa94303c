/*
 * Passes the game's start-up and level events first to mSdk and then to the SDKInterface bodies,
 * which log them. ReportEvent turns typed parameters into text for the SDK, and Update watches the
 * back key. The advert provider made in Init shares mSdk, so adverts and statistics go through one
 * SDK object.
 */
#include "services/publisher/SDKInterfaceTovarinQuorl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/settings/GameSettings.h"
#include "services/Notify.h"
#include "services/ads/AdManager.h"
#include "services/publisher/AdInterfaceTovarinQuorl.h"

namespace paddock {

Task<> SDKInterfaceTovarinQuorl::Init() {
    co_await NextFrame();
    // With any other AdShowType, AdManager gets no provider from here.
    if (GameSettings::Instance().AdShowType == AD_SHOW_TYPE::Real)
        AdManager::Instance()->Init(std::make_unique<AdInterfaceTovarinQuorl>(mSdk));
}

void SDKInterfaceTovarinQuorl::OnGameLoadingShow() {
    mSdk->RecordEvent("app_loading_show", {});
    SDKInterface::OnGameLoadingShow();
}

void SDKInterfaceTovarinQuorl::OnGameAppShow() {
    mSdk->RecordEvent("app_home_show", {});
    SDKInterface::OnGameAppShow();
}

void SDKInterfaceTovarinQuorl::OnGameLevelStart(const std::string& levelId) {
    mSdk->RecordLevelStart(levelId);
    SDKInterface::OnGameLevelStart(levelId);
}

void SDKInterfaceTovarinQuorl::OnGameLevelFinished(const std::string& levelId, int score) {
    mSdk->RecordLevelFinish(levelId, std::to_string(score));
    SDKInterface::OnGameLevelFinished(levelId, score);
}

void SDKInterfaceTovarinQuorl::OnGameLevelFail(const std::string& levelId, int score) {
    mSdk->RecordLevelFail(levelId, std::to_string(score));
    SDKInterface::OnGameLevelFail(levelId, score);
}

std::string SDKInterfaceTovarinQuorl::GetDeviceId() {
    return mDeviceId.empty() ? SDKInterface::GetDeviceId() : mDeviceId;
}

bool SDKInterfaceTovarinQuorl::OpenPersonalPrivacySettingWindow() {
    mSdk->OpenPrivacyPolicy();
    return true;
}

bool SDKInterfaceTovarinQuorl::OpenUserProtocol() {
    Log::Info("打开用户协议");
    mSdk->OpenUserAgreement();
    return true;
}

void SDKInterfaceTovarinQuorl::ReportEvent(const std::string& eventName, const EventData& data) {
    PublisherSdk::Attributes attributes;
    std::string listing;
    // Each value becomes text whatever type it holds, and the order is kept. The pairs ("id", "a")
    // and ("level", 3) give two text attributes and the listing "id=a, level=3".
    for (const auto& [key, value] : data) {
        attributes.emplace_back(key, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
        listing += fmt::format("{}{}={}", listing.empty() ? "" : ", ", key, attributes.back().second);
    }
    mSdk->RecordEvent(eventName, attributes);
    // The doubled braces print as single ones around the listing, as in "name:{id=a, level=3}".
    Log::Info("{}:{{{}}}", eventName, listing);
}

void SDKInterfaceTovarinQuorl::VerifySensitiveWords(const std::string&, std::function<void(bool)> callback) {
    Notify(callback, true);
}

bool SDKInterfaceTovarinQuorl::InAppRating() {
    // The request is made inside the log call, so removing this line would also stop the rating.
    // Its result is only logged: the caller gets true even where DesktopSdk answers false.
    Log::Info("开启应用内评分：{}", FlagText(mSdk->RequestRating()));
    return true;
}

void SDKInterfaceTovarinQuorl::Update() {
    if (!Input::WasKeyPressed(Key::Back))
        return;
    // The SDK's own exit dialog comes first. DesktopSdk has none, so there the game asks its own
    // question, and only the first handler quits.
    if (mSdk->HasExitDialog())
        mSdk->OpenExitDialog();
    else
        DialogManager::AddPopDialog("是否退出游戏？", [] { Engine::Get().RequestQuit(); }, [] {});
}

} // namespace paddock
