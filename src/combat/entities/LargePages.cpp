#include "combat/entities/LargePages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace paddock::inline Velmo::Combat {
namespace {

size_t WholePages(size_t bytes) {
    return (bytes + LargePageResource::kPage - 1) / LargePageResource::kPage * LargePageResource::kPage;
}

} // namespace

LargePageResource* LargePageResource::Shared() {
    static LargePageResource shared;
    return &shared;
}

void* LargePageResource::do_allocate(size_t bytes, size_t alignment) {
    if (alignment > kPage)
        throw std::bad_alloc();
    const size_t size = WholePages(bytes == 0 ? 1 : bytes);
    // The system gives page alignment only: ask for one large page more and give back what lies either side of an
    // aligned run, so that the kernel may map the run with large pages.
    const size_t mapped = size + kPage;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    const auto address = reinterpret_cast<uintptr_t>(start);
    const uintptr_t aligned = (address + kPage - 1) / kPage * kPage;
    if (aligned > address)
        munmap(start, aligned - address);
    if (const size_t after = address + mapped - (aligned + size); after > 0)
        munmap(reinterpret_cast<void*>(aligned + size), after);
    void* run = reinterpret_cast<void*>(aligned);
    // Only advice: a kernel without large pages, or with none free, maps small ones and the memory works the same.
    madvise(run, size, MADV_HUGEPAGE);
    return run;
}

void LargePageResource::do_deallocate(void* place, size_t bytes, size_t) {
    munmap(place, WholePages(bytes == 0 ? 1 : bytes));
}

} // namespace paddock::inline Velmo::Combat
