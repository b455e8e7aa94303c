#pragma once

#include "engine/core/Ref.h"

namespace paddock {

/// A node by name only, for headers that hold, pass or answer nodes without reaching into one. Sources that use a node
/// include engine/scene/Node.h.
class Node;

} // namespace paddock
