#pragma once

#include "app/Game.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace paddock {

/// The whole game, saving to memory only, with a driver. No frame has been played yet.
class GameTest : public testing::Test {
protected:
    LogWatch mLog;
    Game mGame{{.virtualNowMs = kTestNowMs}};
    Driver mDriver{mGame.GetEngine()};
};

} // namespace paddock
