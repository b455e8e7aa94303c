/*
 * Reads the whole file into memory and hashes it in one call.
 */
#include "framework/helpers/MD5Helper.h"

#include "engine/storage/Files.h"

#include <md5.h>

#include <array>

namespace paddock::MD5Helper {

std::string FileMD5(const std::filesystem::path& filePath) {
    const std::string content = ReadFile(filePath);
    // Room for 32 digits and the closing zero; the returned string copies them.
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const uint8_t*>(content.data()), content.size(), digits.data());
}

} // namespace paddock::MD5Helper
