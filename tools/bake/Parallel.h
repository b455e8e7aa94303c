#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace paddock::bake {

/// Calls `work` with 0 to count - 1 on every core that is free, and rethrows the first error once all have ended.
/// Calls may nest: together they never run more threads than the job count allows.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

/// Lets `ParallelFor` run at most so many threads at once, the caller's among them; one for each core unless set.
void LimitJobs(int jobs);

/// The job count in a build tool's arguments: `-j6`, `-j 6`, `--jobs=6`, or `--parallel 6`.
/// None when it is not given, or is unlimited.
std::optional<int> JobsIn(const std::vector<std::string>& arguments);

/// How many jobs the build that runs the baker allows: the nearest make's or ninja's `-j` among the processes above
/// this one, else CMAKE_BUILD_PARALLEL_LEVEL or MAKEFLAGS, else one for each core.
int BuildJobCount();

} // namespace paddock::bake
