#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace paddock {

/// Hands out storage whose new elements are left as they are found instead of zeroed, for stores that are written
/// right after they grow: a draw list's vertices and indices are most of a megabyte a frame, and zeroing them first
/// would cost as much as writing them.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* /*place*/) noexcept {}
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

/// A vector whose `resize` leaves what it adds unwritten, for the caller to fill.
template <class T>
using UnfilledVector = std::vector<T, UnfilledAllocator<T>>;

} // namespace paddock
