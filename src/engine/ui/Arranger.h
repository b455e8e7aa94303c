#pragma once

#include <cstdint>

#include "engine/ui/Axes.h"

namespace paddock {

class Node;

/// The side of a component that sizes or places nodes. It works only after it has asked to, and then by the frame's
/// end.
class Arranger {
public:
    /// Does now all the arranging that is due, for code that must measure what it has just changed.
    static void SettleAll();

    /// How many times anything has been arranged.
    static std::int64_t PassCount();

protected:
    virtual ~Arranger() = default;

    /// The changes that it makes itself do not ask for another pass.
    virtual void Arrange() = 0;
    void RequestArrange();

private:
    bool mIsDue = false;
};

/// The directions in which a node follows its parent's size.
Axes StretchedAxes(const Node& node);

/// The directions in which a node has been given no size, and does not stretch either.
Axes UnsizedAxes(const Node& node);

} // namespace paddock
