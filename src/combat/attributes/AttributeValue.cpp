#include "combat/attributes/AttributeValue.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(AttributeValue)
REGISTER_CLASS(NumberValue)

} // namespace paddock::inline Velmo::Combat
