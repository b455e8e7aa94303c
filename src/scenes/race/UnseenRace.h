#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/NodeRef.h"
#include "model/races/RaceModeType.h"
#include "scenes/race/RaceCard.h"
#include "scenes/race/RecordData.h"

namespace paddock {

/// A race with the game's own manager, runners, track and triggers, but with no scene, no views and no frames of the
/// engine: the clock stands still. The runners start at the gate, so times lack the walk to it. It is how a meeting's
/// race that the game was stopped in is run to its end at the next start.
class UnseenRace {
public:
    /// Leaves the field at the gate, to be looked at through `RaceManager`.
    explicit UnseenRace(const RaceCard& card, RaceModeType mode = RaceModeType::CHAPTER);
    ~UnseenRace();
    UnseenRace(const UnseenRace&) = delete;
    UnseenRace& operator=(const UnseenRace&) = delete;

    /// Plays a sixtieth of a second.
    void Step();
    /// Plays the countdown.
    void Start();
    /// Plays on until all are home, and answers their records in finishing order. Throws if that takes minutes.
    /// `beforeFrame` and `afterFrame` may be empty.
    const std::vector<RecordData>& Finish(const std::function<void()>& beforeFrame = {},
                                          const std::function<void()>& afterFrame = {});

private:
    void ReportTriggers();

    Ref<Node> mRoot;
    /// Each runner's trigger box.
    std::vector<Ref<Node>> mBoxes;
};

/// Runs the meeting's race of `MeetingRace::Current()` unseen, and answers the UID of its first home; none when it
/// cannot be run.
std::optional<std::int64_t> RunMeetingUnseen();

} // namespace paddock
