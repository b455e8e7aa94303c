#include "model/GameHooks.h"

namespace paddock {

namespace {

GameHooks* gInstalled = nullptr;

} // namespace

GameHooks& GameHooks::Instance() {
    static GameHooks defaults;
    return gInstalled ? *gInstalled : defaults;
}

void GameHooks::Install(GameHooks* hooks) {
    gInstalled = hooks;
}

} // namespace paddock
