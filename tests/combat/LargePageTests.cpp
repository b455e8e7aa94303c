/*
 * Takes pairs of blocks from the shared LargePageResource, fills them to the last byte and gives
 * them back, checking that they start on page boundaries and do not overlap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "combat/entities/LargePages.h"

namespace paddock::inline Velmo::Combat {
namespace {

TEST(LargePageResourceTest, HandsOutWholeAlignedRunsThatCanBeFilledToTheEndAndGivenBack) {
    std::pmr::memory_resource& pages = *LargePageResource::Shared();
    // Under a page, a page exactly, and a run of several that does not end on a page.
    for (const size_t bytes : {size_t{64}, LargePageResource::kPage, 3 * LargePageResource::kPage + 100}) {
        auto* first = static_cast<unsigned char*>(pages.allocate(bytes, 64));
        auto* second = static_cast<unsigned char*>(pages.allocate(bytes, 64));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % LargePageResource::kPage, 0u) << bytes;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(second) % LargePageResource::kPage, 0u) << bytes;
        std::memset(first, 0xA5, bytes);
        std::memset(second, 0x5A, bytes);
        // Checked after the second block was filled, so a second run starting inside the first
        // would have replaced this byte with 0x5A.
        EXPECT_EQ(first[bytes - 1], 0xA5) << "two runs overlap at " << bytes;
        EXPECT_EQ(second[0], 0x5A);
        pages.deallocate(second, bytes, 64);
        pages.deallocate(first, bytes, 64);
    }
    // An alignment larger than a page cannot be met by page-aligned runs and is refused with
    // bad_alloc, however small the size.
    EXPECT_THROW(static_cast<void>(pages.allocate(64, 2 * LargePageResource::kPage)), std::bad_alloc);
}

} // namespace
} // namespace paddock::inline Velmo::Combat
