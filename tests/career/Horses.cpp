// The stable: one champion, bred again and again with horses from the best course, and a team to train beside it.
#include "career/Farmer.h"
#include "framework/Constant.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/market/HorseGeneration.h"
#include "model/market/Market.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/training/Training.h"

namespace paddock::career {
namespace {

// The only breeding house used here: pairing, hurrying and collecting must all name the same one.
constexpr int kHouse = 0;
/// The places of a run that go to horses not kept for their levels.
constexpr int kGuestPlaces = 2;

/// The stable, from the highest value down.
template <class Value>
HorseUIDs RankedBy(Value valueOf) {
    // A multimap keeps horses of equal value side by side, where a plain map would drop all but
    // one of them.
    std::multimap<double, std::int64_t, std::greater<>> ranking;
    // A horse on the shelf has left the stable.
    for (const auto& [uid, horse] : TestFarm::Player().mMyHorseInfos)
        if (!GameFunction::HorseIsOnShelf(uid))
            ranking.emplace(valueOf(horse), uid);
    HorseUIDs uids;
    for (const auto& [value, uid] : ranking)
        uids.push_back(uid);
    return uids;
}

// Power is taken as if each horse were rested, so a tiring race or run does not change who is
// champion or a regular.
HorseUIDs ByPower() {
    return RankedBy([](const HorsePtr& horse) { return GameFunction::GetHorseFightPower(horse, true); });
}

/// The other free horses, the most gifted first.
HorseUIDs Spares(const HorseUIDs& regulars) {
    // The order matters to callers: the front is the most gifted and the back the least, which is
    // the one that MakeRoom parts with.
    HorseUIDs spares = RankedBy(GameFunction::GetHorseAllZiZhi);
    std::erase_if(spares, [&](std::int64_t uid) {
        return std::ranges::count(regulars, uid) > 0 || !GameFunction::HorseIsAvailable(uid);
    });
    return spares;
}

/// Aptitudes are hidden in the deal room, so the choice goes by the quality on the badge.
DealHorsePtr BestLooking(const std::string& courseID) {
    // A lower number is a better quality, hence the minimum. The batch must not be empty.
    return std::ranges::min(
        TestFarm::Player().mDealRoomInfos.At(courseID)->dealHorseInfos, {},
        [](const DealHorsePtr& horse) { return Tables::Horse.GetSingleDataByID(horse->ID)->Quality; });
}

} // namespace

// Needs at least one horse in the stable that is not on the shelf, as the front of an empty list
// is undefined.
MyHorsePtr Farmer::Champion() {
    return Player().FindHorse(ByPower().front());
}

HorseUIDs Farmer::Regulars() {
    const Static_Task_t* task = OpenTask(TaskType::HorseLevelCount);
    // With 5 training places and no task, 3 horses are kept; a task that wants 4 raises that to 4.
    // With 2 places the sum gives 0, and the 1 keeps the champion from being sold.
    const int count = std::max(
        {1, GameFunction::GetTrainSlotCount(Player().mAccountLevel) - kGuestPlaces, task ? task->CompleteNumber : 0});
    HorseUIDs regulars = ByPower();
    // Capped by the size of the stable, because growing the list would fill it with UIDs of 0.
    regulars.resize(std::min(regulars.size(), static_cast<size_t>(count)));
    return regulars;
}

HorseUIDs Farmer::TrainingTeam() {
    // Regulars come first and spares fill up behind them. Busy horses are struck out before the
    // cut, so their places pass to others: with 5 places, 3 regulars of whom one is busy, and 4
    // free spares, 6 horses remain and the last spare stays home.
    HorseUIDs team = Regulars();
    std::ranges::copy(Spares(team), std::back_inserter(team));
    std::erase_if(team, std::not_fn(GameFunction::HorseIsAvailable));
    team.resize(std::min(team.size(), static_cast<size_t>(GameFunction::GetTrainSlotCount(Player().mAccountLevel))));
    return team;
}

MyHorsePtr Farmer::DeputyFor(const MyHorsePtr& main) {
    const float least = GameFunction::GetDeputyHorseRequireZiZhi(main, false);
    MyHorsePtr deputy;
    // Spares come most gifted first, so each one that will do replaces the one before, and the
    // humblest is left at the end. For a main horse of aptitude 100 and a least of 80, spares of
    // 110, 90 and 70 give the 90. A spare of 113 is above 112 and is returned at once. Null means
    // that none will do.
    for (const std::int64_t uid : Spares(Regulars())) {
        const MyHorsePtr spare = Player().FindHorse(uid);
        const float aptitude = GameFunction::GetHorseAllZiZhi(spare);
        // A far better deputy passes on its lead; failing that, the humblest that will do is the one to part with.
        if (constexpr float kFarBetter = 1.12f; aptitude > kFarBetter * GameFunction::GetHorseAllZiZhi(main))
            return spare;
        if (aptitude >= least && spare != main)
            deputy = spare;
    }
    return deputy;
}

MyHorsePtr Farmer::BreedingHorse(bool anyHorse) {
    // A pair already in a house rules out another, even if its foal is only waiting to be
    // collected.
    if (!Player().mBreedInfos.empty())
        return nullptr;
    for (const std::int64_t uid : ByPower()) {
        if (GameFunction::IsCanAddMainBreed(Player().mAccountLevel, uid))
            return Player().FindHorse(uid);
        // Without `anyHorse` only the strongest is tried, so a champion that cannot breed yet
        // gives null and not a weaker horse.
        if (!anyHorse)
            break;
    }
    return nullptr;
}

std::int64_t Farmer::BreedingCost(const MyHorsePtr& main, const MyHorsePtr& deputy) {
    // The dearer of the two sets the price, and they are not added up: 300 and 500 cost 500.
    return std::max(GameFunction::GetBreedCost(main), GameFunction::GetBreedCost(deputy));
}

void Farmer::Breed(const MyHorsePtr& main, const MyHorsePtr& deputy) {
    // A ticket is used only for two horses of different IDs, and only when one is held.
    const bool usesTicket = main->ID != deputy->ID && Player().GetPropCount(Constant::Ticket_Wenyu) > 0;
    ApiHelper::StartBreed(kHouse, main->UID, deputy->UID, usesTicket, false, Must("breeding"));
    // The keen player's foal can be collected straight after this. The frugal player's pair has to
    // wait out its time, and CollectFoal answers false until then.
    if (IsKeen())
        WatchAdvert([] { ApiHelper::QuicklyBreed(kHouse); });
    Did(5 * takes::kScreen, fmt::format("pairs {} with {}", main->name, deputy->name));
}

bool Farmer::CollectFoal() {
    const auto pair = Player().mBreedInfos.Get(kHouse);
    if (!pair || pair->downTime > 0)
        return false;
    ApiHelper::EndBreed(kHouse, Must("a foal"));
    Did(3 * takes::kScreen, "collects a foal");
    return true;
}

bool Farmer::MakeRoom() {
    if (GameFunction::StableSlotIsEnough())
        return false;
    HorseUIDs spares = Spares(Regulars());
    // A horse out on a run must not be the one that goes.
    std::erase_if(spares, GameFunction::HorseIsTraining);
    // Answering false would tell the caller that there is room, so a stable with nothing to part
    // with stops the career instead.
    if (spares.empty())
        throw std::runtime_error("the stable is full of horses that cannot be sold");
    // The shelf is tried first, and the horse is sold outright only when Shelve turns it down.
    if (Shelve(spares.back()))
        return true;
    ApiHelper::SellHorse(spares.back(), false, Must("a sale"));
    Did(2 * takes::kScreen, "sells a horse");
    return true;
}

void Farmer::Shop(const std::string& courseID) {
    Spend(2 * takes::kScreen);
    ApiHelper::EntryDealHouse(courseID, rules::kNoGuide, Must("a course"));
    const int best = Tables::RaceCourse.GetSingleDataByID(courseID)->MaxQuality;
    // With a best quality of 2 on the course, a batch whose best horse is a 3 is changed and one
    // with a 2 is kept. The loop also ends when no further change can be paid for, and then the
    // best of the last batch is bought.
    while (BestLooking(courseID)->quality > best && CanPayFor(PaidExtra::BatchChange))
        ApiHelper::ChangeDealHorse(rules::kNoGuide, PayFor(PaidExtra::BatchChange), Must("a new batch"));

    Spend(takes::kScreen);
    const DealHorsePtr horse = StartDeal(courseID, BestLooking(courseID)->UID);
    AskAboutMarks(courseID, horse);
    CloseDeal(horse, rules::kNoGuide);
}

DealHorsePtr Farmer::StartDeal(const std::string& courseID, std::int64_t horseUID) {
    ApiHelper::AssessmentHorseAll(courseID, horseUID);
    ApiHelper::StartDealHorse(courseID, horseUID, Must("judging"));
    // The horse is looked up again in its room once judging has begun, and this pointer serves the
    // questions and the purchase.
    return Player().mDealRoomInfos.At(courseID)->FindHorse(horseUID);
}

void Farmer::AskAboutMarks(const std::string& courseID, const DealHorsePtr& horse) {
    for (const std::string& mark : horse->scarInfos.Keys()) {
        // Asked again before each mark, since a question may be the last that the game allows.
        // Marks after that are passed over and take no time.
        if (GameFunction::CanCheckDealHorse(*horse).IsDone()) {
            ApiHelper::CheckDealHorse(courseID, horse->UID, Tables::HorseScar.GetDataByID(mark)->Mod, false,
                                      [](int code, bool) { Must("a question")(code); });
            Spend(takes::kMark);
        }
    }
}

void Farmer::CloseDeal(const DealHorsePtr& horse, int guideIndex) {
    // By now the deal is open and the player has no other way out of it, so a refusal is an error
    // and not a reason to walk away.
    if (!GameFunction::CanEndDealHorse(horse).IsDone())
        throw std::runtime_error("a deal was opened that cannot be closed");
    ApiHelper::EndDealHorse(horse, guideIndex, Must("a purchase"));
    Did(takes::kScreen, fmt::format("buys horse {} for {}", horse->ID, horse->dealPrice));
}

} // namespace paddock::career
