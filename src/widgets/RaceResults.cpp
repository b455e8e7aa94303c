/*
 * Sorts a race's runners for its results and builds a PlayRanking row for each; ShowResultRows
 * keeps the order it is given, so any sorting has to come first.
 */
#include "widgets/RaceResults.h"

#include <limits>

#include "engine/core/StableSort.h"
#include "widgets/Cells.h"
#include "widgets/PlayRanking.h"

namespace paddock {

std::vector<RaceHorsePtr> InFinishingOrder(std::vector<RaceHorsePtr> runners) {
    StableSort(runners, {}, [](const RaceHorsePtr& runner) {
        // A negative rank counts as the largest int: ranks -1, 2, 1 come out as 1, 2, -1.
        return runner->rankIndex < 0 ? std::numeric_limits<int>::max() : runner->rankIndex;
    });
    return runners;
}

void ShowResultRows(Ref<Node> list, Ref<Node> original, const std::vector<RaceHorsePtr>& runners, RaceModeType mode) {
    int index = 0;
    // The index is raised before use, so the first row gets 1.
    FillWithCells<PlayRanking>(
        list, original, runners,
        [&](PlayRanking& row, const RaceHorsePtr& runner) { row.Init(*runner, ++index, mode); }, "Result");
}

} // namespace paddock
