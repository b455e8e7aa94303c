/*
 * Answers an advert request with kAdNotReady inside the OpenAd call itself, and passes the two
 * legal pages to PlatformHelper::OpenLocalPage.
 */
#include "services/publisher/DesktopSdk.h"

#include "services/device/PlatformHelper.h"

namespace paddock {

void DesktopSdk::OpenAd(const std::string&, AdResultHandler onResult, AdPlayHandler) {
    onResult(kAdNotReady, "a desktop has no advert provider");
}

void DesktopSdk::OpenPrivacyPolicy() {
    PlatformHelper::OpenLocalPage("privacy.html");
}

void DesktopSdk::OpenUserAgreement() {
    PlatformHelper::OpenLocalPage("agreement.html");
}

} // namespace paddock
