#pragma once

#include "engine/storage/Json.h"

namespace paddock {

/// Adds what every kind of feedback says of the game and the machine: "version", "platform" and "deviceKind".
void AddDeviceDetails(Json& report);

} // namespace paddock
