/*
 * Registers the components of Drawable.h, even the abstract Drawable.
 */
#include "engine/render/Drawable.h"

namespace paddock {

REGISTER_CLASS(Sorted)
REGISTER_CLASS(Drawable)
REGISTER_CLASS(SortGroup)
REGISTER_CLASS(DrawScope)

} // namespace paddock
