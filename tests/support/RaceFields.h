#pragma once

#include <cstdint>

#include "scenes/race/RaceCard.h"

namespace paddock {

struct Static_Chapter_t;

// Fields of runners for tests and benchmarks of the race. They work on whichever player is current.

/// A level against a horse such as a player might bring: any plain kind, with market gifts and as many talents as its
/// rivals have, scaled to a share of the level's recommended power.
RaceCard LevelAtPower(const Static_Chapter_t& level, float share);

/// Five like horses without talents, every stat of which is `stat`. The first is the player's.
RaceCard EvenField(const std::string& track, float stat, int cheers = 0);

/// These go through the rules, as the screens do, and leave the race's scene ready to be opened.
void EnterChapterRace(int levelID, std::int64_t horseUID);
void EnterLadderRace(std::int64_t horseUID);
void EnterMeetingRace(int backedLane);

} // namespace paddock
