/*
 * Reads and writes whole files in binary mode, turning a failed stream into a std::system_error
 * with errno and the path.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace paddock {
namespace {

void Check(const std::ios& stream, const std::filesystem::path& file) {
    if (!stream)
        throw std::system_error(errno, std::generic_category(), file.string());
}

void Write(const std::filesystem::path& file, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream stream(file, mode | std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a write that fails only then is still seen by the check.
    stream.close();
    Check(stream, file);
}

} // namespace

std::string ReadFile(const std::filesystem::path& file) {
    // A missing file already throws here, as a filesystem_error, which is a std::system_error.
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    Check(stream.read(bytes.data(), std::ssize(bytes)), file);
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    Write(file, bytes, std::ios::trunc);
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
    Write(file, bytes, std::ios::app);
}

} // namespace paddock
