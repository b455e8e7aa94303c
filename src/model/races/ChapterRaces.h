#pragma once

#include "model/player/Goods.h"

#include <cstdint>

namespace paddock {

namespace ApiHelper {

/// Takes the entrance fee and builds the runners in `ChapterRace::mRacePlayers`. The race's scene calls it once it
/// has built the field, so a screen asks `CanStartHorseRace` before it opens the scene.
void StartHorseRace(int levelID, std::int64_t myHorseUID, const CodeCallback& callback = {});
/// Ranks count from 1, and -1 ends the race with no result. While no chapter race is running this refuses without a
/// tip, so it is safe to call on leaving a race of any mode.
void EndHorseRace(int levelID, int rankIndex, int useTime, int rewardMultiple, const CodeCallback& callback = {});
/// Gives no answer for a chapter without a reward row.
void ReceiveChapterBoxReward(int chapterID, const GoodsCallback& callback = {});
void UpdateRaceHorseUID(std::int64_t myHorseUID);
/// Reports the entry to a race (step 0) or its end (step 1).
void DataAnalyticsLevel(std::int64_t myHorseUID, int levelID, int setp, int rank);

} // namespace ApiHelper

namespace GameFunction {

/// The query form of the command of the same name.
Verdict CanReceiveChapterBoxReward(int chapterID);

/// Whether `StartHorseRace` would start that race now, and if not, the code and tip by which it refuses.
Verdict CanStartHorseRace(int levelID, std::int64_t myHorseUID);
std::int64_t GetRacingPrize(int chapterID, int levelID, int rankIndex);
/// The share of a level's recommended power that a rested horse must bring to it, as a factor of the horse's power.
float GetChapterPowerFloor();
/// 11 (grass), 12 (sand) or 13 (mud).
int GetRandomFieldId();

} // namespace GameFunction

} // namespace paddock
