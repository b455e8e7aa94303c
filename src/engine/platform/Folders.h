#pragma once

#include <filesystem>
#include <string_view>

namespace paddock {

/// Where a program of this name keeps the user's data: under $XDG_DATA_HOME, or else ~/.local/share. Not created here.
/// Throws when the user has no home.
std::filesystem::path UserDataFolder(std::string_view name);

/// Looks for a font file wherever the system and the user keep fonts; empty when there is none.
std::filesystem::path FindSystemFont(std::string_view fileName);

} // namespace paddock
