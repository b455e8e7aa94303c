/*
 * On waking, makes itself the lasting instance and installs SDKInterfaceTovarinQuorl over a
 * DesktopSdk, whose updates it then drives from its own.
 */
#include "services/sdk/SDKManager.h"

#include "services/publisher/DesktopSdk.h"
#include "services/publisher/SDKInterfaceTovarinQuorl.h"

namespace paddock {

REGISTER_CLASS(SDKManager)

void SDKManager::Wake() {
    BecomeLastingInstance();
    mSDKInterface = std::make_unique<SDKInterfaceTovarinQuorl>(std::make_shared<DesktopSdk>());
}

void SDKManager::Update() {
    mSDKInterface->Update();
}

} // namespace paddock
