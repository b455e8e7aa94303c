#pragma once

#include "engine/core/Describe.h"

namespace paddock::inline Velmo::Combat {

/// A block of configuration that can be switched off as a whole.
class ToggleClass {
public:
    virtual ~ToggleClass() = default;

    bool Enable = false;

    DESCRIBE(ToggleClass, void, Enable)
};

} // namespace paddock::inline Velmo::Combat
