#pragma once

#include <cstddef>
#include <functional>

namespace paddock::bake {

/// Calls `work` with 0 to count - 1 on every core that is free, and rethrows the first error once all have ended.
/// Calls may nest: together they never run more threads than there are cores.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace paddock::bake
