/*
 * Turns two points into a heading, wrapping negative results: -90 becomes 270.
 */
#include "battle/objects/Heading.h"

#include "model/Geometry.h"

namespace paddock {

float HeadingTo(Vec2 from, Vec2 to) {
    const float heading = GameFunction::GetAngleByPoint({from, 0}, {to, 0}) + 180;
    return heading < 0 ? heading + 360 : heading;
}

} // namespace paddock
