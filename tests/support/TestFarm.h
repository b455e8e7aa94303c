#pragma once

#include "engine/Engine.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "support/DialogScreens.h"

#include <cstdint>
#include <optional>
#include <string>

namespace paddock {

/// Monday 2026-01-05, noon at UTC+8.
inline constexpr std::int64_t kFarmStartMs = 1767585600000;

/// A new player on the shipped tables, started as the game starts one, with the virtual clock and no scene. It needs
/// no test framework, so benchmarks and simulated players can use it too.
class TestFarm {
public:
    explicit TestFarm(std::uint64_t seed = 1);

    static UserModel& Player() { return UserModel::Instance(); }
    static RunningManager& Running() { return *RunningManager::Instance(); }

    /// Plays frames.
    void Play(float seconds) { mEngine.Play(seconds); }
    /// Lets time pass in one jump, then catches up as the game does on coming back, new day included.
    static void Away(std::int64_t seconds);
    /// Saves, forgets the player and starts up from the save.
    static void Restart();

    // Short cuts past the rules. They work on whichever player is current, also in the full game.

    static std::int64_t Gold();
    static void SetProp(const std::string& propID, std::int64_t count);
    static void SetGold(std::int64_t count);
    /// Adds a level-1 horse with market gifts and no talents; the first of the horse table unless one is named.
    static MyHorsePtr GiveHorse(const std::string& horseID = {});
    /// Also builds whatever has opened by then.
    static void SetAccountLevel(int level);
    /// Wins every race before that chapter.
    static void SetChapter(int chapterID);
    /// The last level and chapter, that many horses (enough for every breeding house, shelf place and training), and
    /// something in every list of the save.
    static void MakeLateGame(size_t horseCount = 60);

private:
    DialogScreens mScreens;
    Engine mEngine;
};

} // namespace paddock
