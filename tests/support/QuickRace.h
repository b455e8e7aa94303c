#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/NodeRef.h"
#include "scenes/race/RaceCard.h"
#include "scenes/race/RecordData.h"

namespace paddock {

/// A race with the game's own manager, runners, track and triggers, but with no scene, no views and no frames of the
/// engine: the clock stands still. The runners start at the gate, so times lack the walk to it. It needs only a
/// `TestFarm`, and also works in the whole game outside the race's scene.
class QuickRace {
public:
    enum class Cheers { None, All };

    /// Starts a level of the player's chapter, runs it and settles it, as the screens would. Answers the player's
    /// place, or 0 if the start was refused.
    static int PlayLevel(int levelID, std::int64_t horseUID, Cheers cheers = Cheers::All, int rewardMultiple = 1);

    /// Leaves the field at the gate, to be looked at through `RaceManager`.
    explicit QuickRace(const RaceCard& card, RaceModeType mode = RaceModeType::CHAPTER);
    ~QuickRace();
    QuickRace(const QuickRace&) = delete;
    QuickRace& operator=(const QuickRace&) = delete;

    /// Plays a sixtieth of a second.
    void Step();
    /// Plays the countdown.
    void Start();
    /// Plays on until all are home, and answers their records. Throws if that takes minutes. A player who cheers also
    /// fires its horse's skill whenever that is worth it.
    const std::vector<RecordData>& Finish(Cheers cheers = Cheers::None, const std::function<void()>& eachFrame = {});

private:
    void ReportTriggers();

    Ref<Node> mRoot;
    /// Each runner's trigger box.
    std::vector<Ref<Node>> mBoxes;
};

} // namespace paddock
