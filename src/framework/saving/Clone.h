#pragma once

#include "engine/core/TypeOf.h"
#include "engine/storage/Nrbf.h"

#include <fmt/format.h>

/// Deep copies by way of the binary form. Only described members are copied; the copy shares nothing with its source.
/// A shared pointer gives a new record of the same real class.
namespace paddock::Clone {

template <class T>
T CloneTest(const T& RealObject) {
    T copy{};
    nrbf::Read(nrbf::Write({&TypeOf<T>(), const_cast<T*>(&RealObject)}), {&TypeOf<T>(), &copy});
    return copy;
}

/// Says on the standard output why an object cannot be serialised, before passing that failure on.
template <class T>
T DepthClone(const T& t) {
    try {
        return CloneTest(t);
    } catch (const SerializationError& error) {
        fmt::print("Failed to serialize. Reason: {}\n", error.what());
        throw;
    }
}

} // namespace paddock::Clone
