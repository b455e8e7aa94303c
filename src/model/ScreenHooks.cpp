#include "model/ScreenHooks.h"

namespace paddock {

namespace {

ScreenHooks* gInstalled = nullptr;

} // namespace

ScreenHooks& ScreenHooks::Instance() {
    static ScreenHooks defaults;
    return gInstalled ? *gInstalled : defaults;
}

void ScreenHooks::Install(ScreenHooks* screens) {
    gInstalled = screens;
}

} // namespace paddock
