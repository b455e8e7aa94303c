/*
 * Registers the base class of the data assets, whose members are defined in the header.
 */
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock {

REGISTER_CLASS(CustomSerializedScriptableObject)

} // namespace paddock
