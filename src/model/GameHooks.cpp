/*
 * Hands out the installed hooks, or one shared do-nothing object while none are installed.
 */
#include "model/GameHooks.h"

#include "engine/core/Installed.h"

namespace paddock {

GameHooks& GameHooks::Instance() {
    static GameHooks defaults;
    return Installed<GameHooks>::Or(defaults);
}

void GameHooks::Install(GameHooks* hooks) {
    Installed<GameHooks>::Install(hooks);
}

} // namespace paddock
