// Chapter races, each run for real.
#include "career/Farmer.h"
#include "model/care/HoofCare.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRaces.h"
#include "model/races/Runners.h"
#include "model/tasks/Tasks.h"
#include "scenes/race/RaceManager.h"
#include "support/QuickRace.h"

namespace paddock::career {
namespace {

/// The share of the recommended power from which a race seems worth its fee.
constexpr float kHopefulShare = 0.95f;
/// A lost race is tried again in the same sitting only with this much more power.
constexpr float kGainForRetry = 1.02f;

// Power depends on the level's field and track, so the best horse for one level need not be the
// best for another. By default the horse counts in its present condition.
float PowerAt(const Static_Chapter_t& level, const MyHorsePtr& horse, bool isRested = false) {
    return static_cast<float>(
        GameFunction::GetHorseFightPower(horse, isRested, rules::TagsOf(level.Field, level.TrackId)));
}

} // namespace

Farmer::Entry Farmer::ChooseRace() const {
    const UserModel& player = Player();
    const float boost = IsKeen() ? 1 + GameFunction::GetMoraleBoost() : 1;
    const float threshold = GameFunction::GetChapterPowerFloor();
    const HorseUIDs regulars = Regulars();
    // Takes the first level in the table's order that passes every test, so a level that is too
    // hard for now does not block a later one.
    for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(player.mChapterID)) {
        if (player.mChapterLevelInfos.At(level->LevelId)->isPass)
            continue;
        // Only the horses kept for their levels are considered, and there must be at least one.
        const MyHorsePtr horse = player.FindHorse(
            std::ranges::max(regulars, {}, [&](std::int64_t uid) { return PowerAt(*level, player.FindHorse(uid)); }));
        const float power = PowerAt(*level, horse);
        const auto recommended = static_cast<float>(level->RecommendPower);
        const auto loss = mLostWith.find(level->LevelId);
        // The floor is tested against rested power, the hope of winning against present power with
        // the boost. For a recommended 1000, a horse of 900 with a boost of 1.1 counts as 990 and
        // passes the 950 needed; without the boost it does not. After a loss at 900 it must reach
        // 918 to try again.
        if (threshold * PowerAt(*level, horse, true) >= recommended && power * boost >= kHopefulShare * recommended &&
            (loss == mLostWith.end() || power >= kGainForRetry * loss->second))
            return {level, horse, IsKeen() && (power < recommended || level->LevelId == mHardRace)};
    }
    return {};
}

// Leaves the main line's tasks out, and takes whatever race ChooseRace finds.
bool Farmer::RaceForTask() {
    return OpenTask(TaskType::RaceID, false) && Race();
}

bool Farmer::Race() {
    if (MustWatchTheGround())
        return false;
    const Entry entry = ChooseRace();
    // The level is tested first, since it is null when no race is worth trying.
    if (!entry.level || Gold() < entry.level->EntranceGold)
        return false;
    RunRace(entry, IsKeen());
    return true;
}

void Farmer::RunRace(const Entry& entry, bool doublesPrize) {
    const Static_Chapter_t& level = *entry.level;
    // Taken before the boost and the race, because ChooseRace compares a later attempt with this
    // number and also leaves the boost out there.
    const float power = PowerAt(level, entry.horse);
    if (entry.needsBoost)
        WatchAdvert([&] { ApiHelper::UpHorseMorale(entry.horse->UID); });

    const int place =
        QuickRace::PlayLevel(level.LevelId, entry.horse->UID, QuickRace::Cheers::All, doublesPrize ? 2 : 1);
    // Places count from 1, so 0 can only mean that the race did not take place.
    if (place == 0)
        throw std::runtime_error(fmt::format("race {} was refused", level.LevelId));
    // The race uses all its cheers, and the tasks are told of each one: 3 cheers give 3 events.
    for (int cheer = GameFunction::GetCheerSpurtCount(Player().mAccountLevel); cheer > 0; --cheer)
        GameFunction::ExecTaskEvent(TaskType::RaceCheerOnce);
    if (doublesPrize)
        WatchAdvert();

    // Anything but first place is a loss. The power noted replaces that of an earlier loss, and
    // the keen player will boost the horse at the next try even if its power is enough.
    if (place > 1) {
        mLostWith[level.LevelId] = power;
        mHardRace = level.LevelId;
    }
    Did(takes::kAroundRace + static_cast<int>(RaceManager::Instance().mRaceTimer),
        fmt::format("{} race {} with power {} of {}{}", place == 1 ? "wins" : "loses", level.LevelId, power,
                    level.RecommendPower, entry.needsBoost ? ", boosted" : ""));
}

} // namespace paddock::career
