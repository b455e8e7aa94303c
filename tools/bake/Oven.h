#pragma once

#include "bake/Plan.h"

namespace paddock::bake {

/// What a bake did.
struct Outcome {
    int made = 0;
    int fromCache = 0;
    int unchanged = 0;
    std::vector<std::string> errors; ///< the plan's, then the jobs'
};

/// Brings the baked folder up to date with the plan, and removes what earlier bakes made and this one does not.
/// `cache` (empty for none) keeps every result by the hash of its inputs; bakes running at once may share it.
Outcome Bake(const Plan& plan, const Path& baked, const Path& cache = {});

} // namespace paddock::bake
