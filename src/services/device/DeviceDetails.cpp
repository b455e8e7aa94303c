#include "services/device/DeviceDetails.h"

#include "engine/platform/Device.h"

#include <nlohmann/json.hpp>

namespace paddock {

void AddDeviceDetails(Json& report) {
    report["version"] = PADDOCK_VERSION;
    report["platform"] = "Android"; // the only platform that the server knows
    report["deviceKind"] = Device::ModelName();
}

} // namespace paddock
