/*
 * Hands out the installed screens, or silent defaults that report no open screen while none are
 * installed.
 */
#include "model/ScreenHooks.h"

#include "engine/core/Installed.h"

namespace paddock {

ScreenHooks& ScreenHooks::Instance() {
    static ScreenHooks defaults;
    return Installed<ScreenHooks>::Or(defaults);
}

void ScreenHooks::Install(ScreenHooks* screens) {
    Installed<ScreenHooks>::Install(screens);
}

} // namespace paddock
