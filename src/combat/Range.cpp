/*
 * Registers `Range` by class and defines its widest interval.
 */
#include "combat/Range.h"

#include <limits>

namespace paddock {

REGISTER_CLASS(Range)

const Range Range::Max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

} // namespace paddock
