#pragma once

#include <filesystem>

namespace paddock {

/// Claims a folder for one holder at a time, across processes. The system drops the claim when the process ends,
/// however it ends, and nothing is written, so a crash leaves no stale lock and a read-only folder can be claimed.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when somebody else had the folder first.
    bool IsHeldElsewhere() const { return mHeldElsewhere; }

private:
    int mDescriptor = -1;
    bool mHeldElsewhere = false;
};

} // namespace paddock
