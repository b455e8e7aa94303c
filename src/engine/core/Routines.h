#pragma once

#include <memory>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Task.h"

namespace paddock {

class Object;

/// Keeps the running routines and resumes each, oldest first, when its wait is over.
class Routines final : public Facility<Routines> {
public:
    ~Routines();

    Routine Start(const Object& owner, Task<> task);
    void StopAllOf(const Object& owner);
    void Resume(Wait::Phase phase);
    int Count() const { return static_cast<int>(mRunning.size()); }

private:
    static void Continue(RoutineState& routine);

    std::vector<std::shared_ptr<RoutineState>> mRunning;
};

} // namespace paddock
