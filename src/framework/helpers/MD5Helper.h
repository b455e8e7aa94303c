#pragma once

#include <filesystem>
#include <string>

namespace paddock::MD5Helper {

/// The digest of a file's content, as 32 lower-case hexadecimal digits. Throws when the file cannot be read.
std::string FileMD5(const std::filesystem::path& filePath);

} // namespace paddock::MD5Helper
