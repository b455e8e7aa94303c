// What the tutorial has the player do, with time to read each of its steps.
#include "career/Farmer.h"
#include "model/breeding/Breeding.h"
#include "model/market/HorseGeneration.h"
#include "model/market/Market.h"
#include "model/player/Unlocks.h"
#include "model/training/Training.h"

namespace paddock::career {
namespace {

/// The groups of the guide table.
enum Lesson { kFirstHorse = 1, kFirstRace, kFirstLevel, kFirstRun, kFirstUpgrade, kSecondHorse, kBreeding = 9 };

constexpr char kFirstCourse[] = "1";
constexpr char kSecondCourse[] = "2";
// Handed to StartDeal as the horse's UID in the tutorial's batches.
constexpr std::int64_t kFirstSlot = 1;
constexpr int kFirstHouse = 0;

// Counts the guide rows that belong to the lesson, at 3 seconds each: a group of 4 rows takes 12
// seconds.
int ReadingTime(Lesson lesson) {
    return takes::kTutorialStep *
           static_cast<int>(std::ranges::count(Tables::Guide.GetRows(), lesson, &Static_Guide_t::ID));
}

} // namespace

// The order is fixed, since each lesson leaves what the next one needs: the horse bought here is
// the champion that races, the race brings level 2, and the same horse then goes on the run.
void Farmer::LearnTheBasics() {
    Spend(ReadingTime(kFirstHorse));
    ApiHelper::EntryDealHouse(kFirstCourse, rules::kFirstGuide, Must("the first course"));
    const DealHorsePtr horse = StartDeal(kFirstCourse, kFirstSlot);
    AskAboutMarks(kFirstCourse, horse);
    CloseDeal(horse, rules::kNoGuide);

    Spend(ReadingTime(kFirstRace));
    // No boost and no doubled prize, so even the keen player watches no advert in this race.
    RunRace({Tables::Chapter.GetChapter(1).front(), Champion()}, false);
    Spend(ReadingTime(kFirstLevel));
    if (!LevelUp())
        throw std::runtime_error("the tutorial's race did not lead to level 2");

    Spend(ReadingTime(kFirstRun));
    ApiHelper::StartTrainHorses({Champion()->UID}, true, Must("the first run"));
    TapBubble(Champion()->UID);
    // Time passes a second at a time until the run is over, because the result can be collected
    // only then.
    while (Player().mTrainDownTime > 0)
        Spend(1);
    ApiHelper::EndTrainHorses(1, Must("the first run's result"));
    Did(takes::kRunResult, "collects the tutorial's run");

    Spend(ReadingTime(kFirstUpgrade));
    Upgrade(BuildingType::Circle);
}

// Gives at most one lesson for each call. Breeding waits until no run is going, as the champion
// may be out on it, but it does not depend on the second horse having been bought.
bool Farmer::TakeLesson() {
    if (!mHasSecondHorse && GameFunction::IsUnLockRacetrackFunction(kSecondCourse))
        BuySecondHorse();
    else if (!mHasBred && GameFunction::IsUnLockBreedFunction() && Player().mTrainHorseInfos.empty())
        BreedWithLentMate();
    else
        return false;
    return true;
}

void Farmer::BuySecondHorse() {
    // Set before anything else, so that the lesson is never begun twice.
    mHasSecondHorse = true;
    Spend(ReadingTime(kSecondHorse));
    ApiHelper::EntryDealHouse(kSecondCourse, rules::kNoGuide, Must("the second course"));
    // Swaps the batch for the guide's own before the deal opens on its first slot.
    ApiHelper::ChangeDealHorse(rules::kSecondGuide, false);
    const DealHorsePtr horse = StartDeal(kSecondCourse, kFirstSlot);
    // The tutorial's mirror shows every mark at once, for nothing.
    ApiHelper::LookAllDealHorse(kSecondCourse, horse->UID, rules::kSecondGuide, false, Must("the mirror"));
    // Seeing a mark in the mirror costs one tap of time, against 7 seconds for asking the dealer
    // about it.
    for (size_t mark = 0; mark < horse->scarInfos.size(); ++mark)
        Spend(takes::kTap);
    CloseDeal(horse, rules::kSecondGuide);
}

void Farmer::BreedWithLentMate() {
    mHasBred = true;
    Spend(ReadingTime(kBreeding));
    // Chosen before the mate arrives and kept, because the champion could be a different horse
    // once the lent one stands in the stable.
    const MyHorsePtr main = Champion();
    // The mate's UID is known only inside the callback, so the breeding has to start there.
    ApiHelper::AddHorseByBreed(main, [&](int, std::int64_t mate) {
        ApiHelper::StartBreed(kFirstHouse, main->UID, mate, false, true, Must("the tutorial's breeding"));
    });
    ApiHelper::QuicklyBreed(kFirstHouse);
    // Looks in house 0, which is where this pair was put, and the hurrying above lets the foal be
    // taken at once.
    CollectFoal();
}

} // namespace paddock::career
