#pragma once

#include "model/horses/HorseInfo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

/// The chapter race being set up or run, and the morale bonus bought for it. Nothing of it is saved.
class ChapterRace {
public:
    /// The one of the run.
    static ChapterRace& Current();

    /// Whether the chapter of the last race has since been completed.
    bool IsPassLevel() const;
    void InitRacingPlayers(int chapterID, int levelID, std::int64_t horseUID);
    /// Adds opponents of the first level of the player's chapter until there are `count` runners: for a race that no
    /// screen has set up.
    void FillField(std::size_t count);
    /// An owned horse as a runner, with its stats as they are now; null when it is not owned.
    static RaceHorsePtr GetMyRaceHorseInfo(std::int64_t myHorseUID);
    /// The bonus lasts until the next chapter race starts or the hub turns to another page.
    void DropMorale() { UpHorseMorale = 0; }
    /// The player has finished the race's chapter and goes on in that one.
    void MoveOnToChapter(int chapterID) { ChapterID = chapterID; }
    /// The player is back on the chapter map, with no level in hand.
    void LeaveLevel() { LevelID = 0; }

    int ChapterID = 0;
    int LevelID = 0;
    bool IsRacing = false;
    std::int64_t RacingMyHorseID = 0;
    /// The player's horse first.
    std::vector<RaceHorsePtr> mRacePlayers;
    /// A bonus to every stat, until the next chapter race has started.
    float UpHorseMorale = 0;
};

} // namespace paddock
