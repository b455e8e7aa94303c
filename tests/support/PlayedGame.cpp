#include "support/PlayedGame.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/settings/GameSettings.h"

namespace paddock {

PlayedGame::PlayedGame(Tutorial tutorial, std::uint64_t seed) : mTutorial(tutorial), mSeed(seed) {
    Launch(kFarmStartMs);
}

PlayedGame::PlayedGame(const std::filesystem::path& farm, std::int64_t nowMs) : mTutorial(Tutorial::Off), mSeed(1) {
    Launch(nowMs, farm);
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

void PlayedGame::Launch(std::int64_t nowMs, const std::filesystem::path& farm) {
    mGame = std::make_unique<Game>(EngineOptions{.dataFolder = mFolder.Path(), .seed = mSeed++, .virtualNowMs = nowMs});
    GameSettings::Instance().GAME_GUIDE_OFF = mTutorial == Tutorial::Off;
    // The player record is read once the first scene loads, so a farm put in the store now is the one played.
    if (!farm.empty()) {
        std::ifstream text(farm);
        if (!text)
            throw std::runtime_error("cannot read " + farm.string());
        std::string record;
        std::getline(text, record);
        PreferenceStore::Get().Set(Constant::KEY_USER_SAVE_DATA, record);
    }
    mDriver = std::make_unique<Driver>(mGame->GetEngine());
    mDriver->Until("enterGame");
}

} // namespace paddock
