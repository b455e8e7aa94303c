/*
 * Holds an flock on the folder's own descriptor until the destructor closes it.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace paddock {

// The second member reads the first, so their order in the class matters. A folder that cannot be
// opened, or fails to lock for another reason, does not count as held elsewhere.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      mHeldElsewhere(mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
    if (mDescriptor >= 0)
        close(mDescriptor);
}

} // namespace paddock
