/*
 * Answers each load or show request at once with a failure, through Notify so that an empty
 * callback is skipped; ShowAd's second callback stays uncalled because nothing appears.
 */
#include "services/ads/AdInterface.h"

#include "services/Notify.h"

namespace paddock {

bool AdInterfaceDefault::IsReadying(const std::string&) {
    return false;
}

void AdInterfaceDefault::LoadAd(std::function<void(bool)> callback) {
    Notify(callback, false);
}

void AdInterfaceDefault::ShowAd(const std::string&, std::function<void(AdCloseType)> callback, std::function<void()>) {
    Notify(callback, AdCloseType::LOAD_FAILED);
}

void AdInterfaceDefault::ShowPlaqueAd(const std::string&, std::function<void(bool)> callback) {
    Notify(callback, false);
}

} // namespace paddock
