#pragma once

#include "app/Game.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace paddock {

/// The managers of the whole game, saving to memory only, with a driver but no scene. No frame has been played yet.
class GameTest : public testing::Test {
protected:
    LogWatch mLog;
    Game mGame{{.virtualNowMs = kTestNowMs}, ""};
    Driver mDriver{mGame.GetEngine()};
};

} // namespace paddock
