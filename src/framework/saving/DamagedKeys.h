#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Values of the preference store that could not be used, gathered for start-up to tell the player in one box. Each
/// owner reads its own keys, decides what to do instead, and reports it here; the farm's own save asks a question of
/// its own instead (DamagedSave.h).
namespace paddock::DamagedKeys {

/// Logs it as an error, and keeps `told` (what the player is to know of it) for the next `Take`, unless it is kept
/// already.
void Report(std::string_view key, std::string told);

/// What has been reported since the last call, in the order reported.
std::vector<std::string> Take();

/// The one sentence that puts them before the player.
std::string Notice(const std::vector<std::string>& told);

} // namespace paddock::DamagedKeys
