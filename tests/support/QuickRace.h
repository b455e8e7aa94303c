#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "scenes/race/UnseenRace.h"

namespace paddock {

/// The game's unseen race, with a player who may cheer. It needs only a `TestFarm`, and also works in the whole game
/// outside the race's scene.
class QuickRace : public UnseenRace {
public:
    enum class Cheers { None, All };

    /// Starts a level of the player's chapter, runs it and settles it, as the screens would. Answers the player's
    /// place, or 0 if the start was refused.
    static int PlayLevel(int levelID, std::int64_t horseUID, Cheers cheers = Cheers::All, int rewardMultiple = 1);

    using UnseenRace::UnseenRace;

    /// Plays on until all are home, and answers their records. Throws if that takes minutes. A player who cheers also
    /// fires its horse's skill whenever that is worth it.
    const std::vector<RecordData>& Finish(Cheers cheers = Cheers::None, const std::function<void()>& eachFrame = {});
};

} // namespace paddock
