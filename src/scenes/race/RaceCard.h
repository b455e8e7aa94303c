#pragma once

#include <string>
#include <vector>

#include "model/horses/HorseInfo.h"
#include "model/races/RaceModeType.h"

namespace paddock {

/// Where a race is run and who runs in it, whatever its mode.
struct RaceCard {
    struct Entry {
        RaceHorsePtr horse;
        bool isPlayer = false;
        bool mustWin = false;
    };

    /// The race that the rules have set up for that mode. Throws if they have set none up.
    static RaceCard Of(RaceModeType mode, int levelID);

    std::string title;
    /// The `Res` of the track's row.
    std::string track;
    int fieldID = 0;
    float distanceMultiple = 1;
    /// Lane 1 first.
    std::vector<Entry> entries;
};

} // namespace paddock
