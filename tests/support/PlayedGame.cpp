#include "support/PlayedGame.h"

#include "engine/core/Clock.h"
#include "framework/settings/GameSettings.h"

namespace paddock {

PlayedGame::PlayedGame(Tutorial tutorial, std::uint64_t seed) : mTutorial(tutorial), mSeed(seed) {
    Launch(kFarmStartMs);
}

void PlayedGame::Enter() {
    Drive("tap enterGame\nwait 2.5");
}

void PlayedGame::Relaunch(std::int64_t secondsLater) {
    const std::int64_t nowMs = Clock::Get().NowMs() + secondsLater * 1000;
    // What a test has written straight into the model is saved too.
    Player().mDataIsChanged = true;
    mGame.reset();
    Launch(nowMs);
    Enter();
}

void PlayedGame::Launch(std::int64_t nowMs) {
    mGame = std::make_unique<Game>(EngineOptions{.dataFolder = mFolder.Path(), .seed = mSeed++, .virtualNowMs = nowMs});
    GameSettings::Instance().GAME_GUIDE_OFF = mTutorial == Tutorial::Off;
    mDriver = std::make_unique<Driver>(mGame->GetEngine());
    mDriver->Until("enterGame");
}

} // namespace paddock
