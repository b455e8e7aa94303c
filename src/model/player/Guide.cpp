/*
 * Gives callers a guide at all times, falling back to an inert one when none is installed.
 */
#include "model/player/Guide.h"

#include "engine/core/Installed.h"

namespace paddock {

Guide& Guide::Instance() {
    static Guide none;
    return Installed<Guide>::Or(none);
}

Guide::~Guide() {
    Installed<Guide>::Leave(this);
}

void Guide::Install(Guide* guide) {
    Installed<Guide>::Install(guide);
}

} // namespace paddock
