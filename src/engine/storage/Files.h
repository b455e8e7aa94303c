#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace paddock {

// Whole files as bytes. Each throws std::system_error, naming the file, when it fails.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace paddock
