#include "engine/ui/Group.h"

namespace paddock {

REGISTER_CLASS(Group)

} // namespace paddock
