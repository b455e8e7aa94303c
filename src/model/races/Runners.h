#pragma once

#include "model/horses/Aptitude.h"
#include "model/internal/Tables.h"

/// Building and balancing the runners of any race.
namespace paddock::rules {

/// How far the player's power may stray from a race's own before it is drawn back.
inline constexpr float kPowerLeeway = 1.3f;

/// An opponent of about that fight power, its stats in the proportions of its species.
RaceHorsePtr NewOpponent(const HorseRows& rows, std::int64_t uid, float fightPower, int cheers);
/// The field's tag and the track's two; none when the track is unknown.
TrackTags TagsOf(int fieldID, const std::string& trackID);
void ScaleStats(RaceHorseInfo& runner, float factor);

} // namespace paddock::rules
