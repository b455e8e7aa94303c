#pragma once

#include "engine/core/Describe.h"

namespace paddock {

/// A closed interval of numbers. One that starts after its end contains nothing.
struct Range {
    /// Every finite number.
    static const Range Max;

    float Diff() const { return End - Start; }
    bool ContainValue(float value) const { return Start <= value && value <= End; }

    float Start = 0;
    float End = 0;

    DESCRIBE(Range, void, Start, End)
};

} // namespace paddock
