#include "services/device/DeviceDetails.h"

#include "engine/Version.h"
#include "engine/platform/Device.h"

#include <nlohmann/json.hpp>

namespace paddock {

void AddDeviceDetails(Json& report) {
    report["version"] = VersionText();
    report["platform"] = "Android"; // the only platform that the server knows
    report["deviceKind"] = Device::ModelName();
}

} // namespace paddock
