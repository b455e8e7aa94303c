/*
 * Routes questions about the player to the installed object, or to one shared default object while
 * none is installed.
 */
#include "StaticData/PlayerProgress.h"

#include "engine/core/Installed.h"

namespace paddock {

const PlayerProgress& PlayerProgress::Instance() {
    static const PlayerProgress kNewPlayer;
    return Installed<const PlayerProgress>::Or(kNewPlayer);
}

void PlayerProgress::Install(const PlayerProgress* progress) {
    Installed<const PlayerProgress>::Install(progress);
}

} // namespace paddock
