#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace paddock {

/// Reads what the baker made, by the list of files that it keeps (ledger.txt in the baked folder): every file there,
/// each atlas with its pages, every sound. Each is read where the game finds it, in the first of the roots that holds
/// it. Each finding names the file. An atlas that is missing or broken is marked damaged, so that the box which names
/// it can still be built without its pictures. Baked templates are read with the other templates.
std::vector<std::string> CheckBakedFiles(const std::filesystem::path& baked,
                                         const std::vector<std::filesystem::path>& roots);

/// Checks the installed baked folder, as the game's assets find its files, once as the game opens and before anything
/// drawn from it is built.
void CheckInstalledBakedFiles();
/// What that check found, for the start-up box.
const std::vector<std::string>& BakedFindings();

} // namespace paddock
