/*
 * Picks adventure rows that depend on the account level. The lives come from the band that holds
 * the player's current level, while tasks are filtered by whether their game is open and then
 * drawn without repeats. The draw takes its candidates from the filter, so a change to what counts
 * as open reaches both.
 */
#include "StaticData/AdventureTables.h"

#include "StaticData/Lists.h"
#include "StaticData/PlayerProgress.h"
#include "StaticData/StaticDataInterface.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

const Static_PartyHp_t* StaticPartyHp::GetDataByAccountLv() const {
    const int level = PlayerProgress::Instance().GetAccountLevel();
    const Static_PartyHp_t* band =
        FirstWhere([&](const auto& row) { return row.MainLevelMin <= level && level <= row.MainLevelMax; });
    return band ? band : Last();
}

StaticPartyTask::Selection StaticPartyTask::GetUnlockTask(int accountLevel,
                                                          const std::vector<std::string>& noInclude) const {
    constexpr std::string_view kAnyGame = "-1";
    return Where([&](const auto& task) {
        const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(task.PartyID);
        // A task that names a game without a row is left out, since the lookup then gives null.
        const bool isOpen = task.PartyID == kAnyGame || (game && game->Condition <= accountLevel);
        return isOpen && !lists::Holds(noInclude, task.TaskId);
    });
}

StaticPartyTask::Selection StaticPartyTask::GetRandomTasks(int count, int accountLevel,
                                                           const std::vector<std::string>& noInclude) const {
    Selection candidates = GetUnlockTask(accountLevel, noInclude);
    Selection drawn;
    // Asking for 3 when two tasks are open returns both; a count of zero or less returns none.
    while (std::ssize(drawn) < count && !candidates.empty()) {
        // Rebuilt for each draw, because the weights must match the shrinking candidates position
        // by position.
        const std::vector<int> weights = lists::Column(candidates, &Static_PartyTask_t::Weight);
        drawn.push_back(RandomHelper::RandomItemByWeights(candidates, weights));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

} // namespace paddock
