#include "engine/ui/Graphic.h"

namespace paddock {

REGISTER_CLASS(Graphic)

} // namespace paddock
