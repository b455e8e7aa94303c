/*
 * Forwards the rules' calls on races and the hub's page to the race code and the hub's bar,
 * fetching the instance anew on each call.
 */
#include "app/Hooks.h"

#include "scenes/race/RaceManager.h"
#include "scenes/race/UnseenRace.h"
#include "ui/hub/home/DownWeight.h"

namespace paddock {

void Hooks::SetRaceLevel(int levelID) {
    RaceManager::Instance().mCurLevelID = levelID;
}

std::optional<std::int64_t> Hooks::RunMeetingUnseen() {
    return paddock::RunMeetingUnseen();
}

bool Hooks::IsTrainPageShown() const {
    const Ref<DownWeight> bar = DownWeight::Instance();
    return bar && bar->IsTrainUI();
}

// Not the opposite of IsTrainPageShown: without a bar both are false.
bool Hooks::IsAnotherPageShown() const {
    const Ref<DownWeight> bar = DownWeight::Instance();
    return bar && !bar->IsTrainUI();
}

} // namespace paddock
