#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace paddock {

/// Lets no file grow past so many bytes, as a full disk does, for as long as it lives.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t largestFile) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = largestFile, .rlim_max = mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    /// No file may grow more than a page beyond the size that this one has now.
    static FullDisk PastPageOf(const std::filesystem::path& file) {
        constexpr std::uintmax_t kPage = 4096;
        return FullDisk(std::filesystem::file_size(file) + kPage);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mUsual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mUsual{};
};

} // namespace paddock
