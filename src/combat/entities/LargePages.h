#pragma once

#include <cstddef>
#include <memory_resource>

namespace paddock::inline Velmo::Combat {

/// Memory in whole large pages, asked of the system directly and marked for the kernel to back with huge pages where
/// it can. A battle of thousands of units walks megabytes of its storage every tick: in small pages that is thousands
/// of address translations, more than the processor keeps, while in large ones it is a handful.
///
/// Each allocation is rounded up to whole large pages; meant for the few big blocks of a battle's storage.
class LargePageResource final : public std::pmr::memory_resource {
public:
    static constexpr size_t kPage = size_t{2} << 20;

    /// The one that every battle's storage draws on; it keeps no state.
    static LargePageResource* Shared();

private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* place, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace paddock::inline Velmo::Combat
