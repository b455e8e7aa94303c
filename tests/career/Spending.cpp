// What the gold goes on. The player follows the tasks on the screen, and otherwise builds.
#include <optional>

#include "career/Farmer.h"
#include "framework/Constant.h"
#include "framework/helpers/Utils.h"
#include "model/collections/Library.h"
#include "model/market/Market.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/rewards/Rewards.h"
#include "model/training/Training.h"

namespace paddock::career {
namespace {

/// The marks that are found can raise a horse's price by about a half, though they seldom do at all.
constexpr float kPriceMargin = 1.5f;

// Gives the table row for the building's present level plus levelsAhead. A null means that the
// table has no such level, which LowestBuilding uses to recognise a building that is fully raised.
const Static_TrainingBuildingLevel_t* RowOf(BuildingType type, int levelsAhead = 0) {
    return Tables::BuildingLevel.GetBuild(static_cast<int>(type),
                                          TestFarm::Player().mTrainBuildInfos.At(type)->buildLevel + levelsAhead);
}

/// The lowest open building, so that the others have always caught up when one starts a new stage.
std::optional<BuildingType> LowestBuilding() {
    std::vector<BuildingType> open;
    std::ranges::copy_if(kBuildingTypes, std::back_inserter(open),
                         [](BuildingType type) { return GameFunction::IsUnLockBuilding(type) && RowOf(type, 1); });
    // std::ranges::min needs at least one element, so the empty list has to leave here.
    if (open.empty())
        return std::nullopt;
    // The pair compares levels first and the upgrade price second. With levels 3, 3 and 4 and
    // prices 500, 200 and 100, the second building is chosen.
    return std::ranges::min(open, {},
                            [](BuildingType type) { return std::pair(RowOf(type)->Level, RowOf(type)->UpGradeGold); });
}

// Reads the last entry of the course's price list as the dearest, so the list must ascend. A last
// entry of 2000 gives a budget of 3000.
std::int64_t HorseBudget(const std::string& courseID) {
    const int dearest = Utils::ParseList<int>(Tables::RaceCourse.GetSingleDataByID(courseID)->HorsePrice).back();
    return static_cast<std::int64_t>(kPriceMargin * static_cast<float>(dearest));
}

/// The level of a book that the library would offer next, or null.
const Static_BookTalent_t* NextReading(const BookTalentInfo& book) {
    const UserModel& player = TestFarm::Player();
    const Static_BookTalent_t* next = Tables::BookTalent.GetBookTalent(book.ID, book.level + 1);
    if (!next || player.mAccountLevel < next->MainLevelUnlock || !GameFunction::BookTalentIsUnlock(book.ID))
        return nullptr;
    // A previous book holds this one back while the player has an entry for it below PreBookLevel.
    // If level 3 is needed, level 2 gives null and level 3 gives the row. No entry holds nothing
    // back.
    const auto earlier = player.mBookTalentInfos.Get(next->PreBook);
    return earlier && earlier->level < next->PreBookLevel ? nullptr : next;
}

} // namespace

// Tries the uses of gold in order of rank and returns after the first that applies: a book, a
// foal, another horse, a building. True means that something was done in this call, even if it was
// just an advert or making room.
bool Farmer::SpendGold() {
    const UserModel& player = Player();
    if (StudyBook())
        return true;

    const std::string course = GameFunction::GetMaxUnlockRacetrack();
    // Making room counts as a step of its own, so when it succeeds the purchase is left to another
    // call.
    const auto shop = [&] { return MakeRoom() || BuyOrSave(HorseBudget(course), [&] { Shop(course); }); };
    const bool isHeldBack = !ChooseRace().level && (OpenTask(TaskType::RaceID) || !LowestBuilding() ||
                                                    player.mAccountLevel == Tables::MainLevel.GetMaxLevel());
    const bool needsAnyFoal = OpenTask(TaskType::BreederOnce) != nullptr;
    const bool needsFoal = mHasBred && (isHeldBack || needsAnyFoal || OpenTask(TaskType::ZiZhiScoreCount));
    if (const MyHorsePtr main = needsFoal ? BreedingHorse(needsAnyFoal) : nullptr) {
        const MyHorsePtr deputy = DeputyFor(main);
        if (!deputy)
            return shop();
        // This returns even when the foal cannot be bred yet, because a horse is in training or
        // gold is short. Falling through would let a building eat the savings.
        return player.mTrainHorseInfos.empty() && BuyOrSave(BreedingCost(main, deputy), [&] { Breed(main, deputy); });
    }
    if (mHasSecondHorse && (OpenTask(TaskType::XiangMaOnce) || OpenTask(TaskType::HorseQualityCount)))
        return shop();
    if (mHasBred && std::ssize(player.mMyHorseInfos) < GameFunction::GetTrainSlotCount(player.mAccountLevel))
        return shop();

    const std::optional<BuildingType> building = LowestBuilding();
    // The price of going up stands in the row of the present level, not in that of the level to be
    // reached.
    return building && BuyOrSave(RowOf(*building)->UpGradeGold, [&] { Upgrade(*building); });
}

// Buys when the gold covers the price and the entrance fee of the race chosen next. At price 1000
// and fee 200, 1200 buys, 1100 waits, and 900 may take an advert. After an advert it returns true
// without having bought.
bool Farmer::BuyOrSave(std::int64_t price, const std::function<void()>& buy) {
    const Entry race = ChooseRace();
    if (Gold() >= price + (race.level ? race.level->EntranceGold : 0)) {
        buy();
        return true;
    }
    if (!IsKeen() || Gold() >= price || !GameFunction::CanAddGoldByAds().IsDone())
        return false;
    WatchAdvert([] { ApiHelper::AddGoldByAds(GameFunction::GetAdsGoldReward().count, Must("gold for an advert")); });
    Did(takes::kScreen, "takes gold for an advert");
    return true;
}

bool Farmer::StudyBook() {
    const UserModel& player = Player();
    if (!GameFunction::IsUnLockHorseBooks())
        return false;
    const Static_BookTalent_t* cheapest = nullptr;
    for (const auto& [id, book] : player.mBookTalentInfos) {
        // The comparison is strict, so among equal prices in book coins the first one met is kept.
        // Gold is checked afterwards, for that book alone.
        if (const Static_BookTalent_t* next = NextReading(*book); next && (!cheapest || next->Price < cheapest->Price))
            cheapest = next;
    }
    if (!cheapest || Gold() < cheapest->GoldPrice)
        return false;

    if (player.GetPropCount(Constant::BookCoin_ID) >= cheapest->Price) {
        ApiHelper::BookTalentUpLevel(cheapest->Id, Must("a book"));
        Did(2 * takes::kScreen, fmt::format("studies book {} to level {}", cheapest->Id, cheapest->Level));
    } else if (IsKeen() && GameFunction::GetExtraAdvertsLeft(PaidExtra::BookCoins) > 0) {
        // The advert adds coins and studies nothing, so the book itself waits for a later call.
        WatchAdvert([] { ApiHelper::AddBookTalentPointByAds(); });
        Did(takes::kScreen, "takes book coins for an advert");
    } else {
        return false;
    }
    return true;
}

void Farmer::Upgrade(BuildingType type) {
    ApiHelper::UpLevelTrain(type, Must("an upgrade"));
    // The row is looked up after the upgrade, so the note names the level that the building has by
    // then.
    Did(takes::kScreen, fmt::format("raises {} to level {}", EnumName(type), RowOf(type)->Level));
}

} // namespace paddock::career
