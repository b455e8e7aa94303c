/*
 * Gives drawing the node's rectangle as its clip and holds the pointer to that same rectangle.
 */
#include "engine/ui/Clip.h"

#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"

namespace paddock {

REGISTER_CLASS(Clip)

std::optional<Rect> Clip::ScopeClip() const {
    return GetNode().LocalRect();
}

bool Clip::AcceptsHit(Vec2 screenPoint) const {
    return ContainsScreenPoint(GetNode(), screenPoint);
}

} // namespace paddock
