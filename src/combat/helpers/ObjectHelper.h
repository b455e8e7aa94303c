/*
 * Exchanges two values of one type in place through std::swap.
 */
#pragma once

#include <utility>

namespace paddock::inline Velmo::Combat::ObjectHelper {

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

} // namespace paddock::inline Velmo::Combat::ObjectHelper
