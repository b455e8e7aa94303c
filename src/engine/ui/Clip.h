#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// Confines its node and all below it to the node's rectangle, for the eye and for the pointer.
class Clip : public DrawScope, public HitFilter {
public:
    std::optional<Rect> ScopeClip() const override;
    bool AcceptsHit(Vec2 screenPoint) const override;

    DESCRIBE(Clip, DrawScope)
};

} // namespace paddock
