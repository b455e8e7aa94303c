#pragma once

#include "engine/ui/Graphic.h"

namespace paddock {

/// On a screen canvas, covers the whole screen in its colour, except for a hole where another node's rectangle is. The
/// hole is for the eye only: to let the pointer through a mask that `blocks`, add a `HitFilter`.
class HoleMask final : public Graphic {
public:
    void Draw(Painter& painter) override;

private:
    /// There is no hole while this is empty or hidden.
    Ref<Node> mHole;
    bool mRound = true;

    /// Of the corners of a hole that is not round.
    float mRadius = 0;

    DESCRIBE(HoleMask, Graphic, mHole, mRound, mRadius)
};

} // namespace paddock
