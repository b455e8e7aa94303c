#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "model/horses/HorseInfo.h"
#include "model/races/RaceModeType.h"

namespace paddock {

class Node;

/// Those who finished, by rank, and then the others as they were listed.
std::vector<RaceHorsePtr> InFinishingOrder(std::vector<RaceHorsePtr> runners);

/// Fills `list` with a copy of the result row `original` for each runner as listed, named Result0, Result1 and so on.
void ShowResultRows(Ref<Node> list, Ref<Node> original, const std::vector<RaceHorsePtr>& runners, RaceModeType mode);

} // namespace paddock
