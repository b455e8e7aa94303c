/*
 * Builds horses to be given as prizes from table rows and random draws, and leaves the player's
 * stable alone. A fixed reward takes its gifts and talents from its own reward row, while the
 * lottery and advert prizes pass through one shared draw that rolls them. The advert prize and its
 * advertised quality each rebuild the same pool from the open courses, so they agree only while
 * those courses stay the same.
 */
#include "model/horses/RewardHorses.h"

#include "framework/helpers/RandomHelper.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/market/HorseGeneration.h"
#include "model/player/Unlocks.h"

#include <optional>

namespace paddock::GameFunction {

using namespace rules;

namespace {

// The rows must exist, since `NewHorse` throws on a missing one; both callers test them first.
HorsePtr NewPrizeHorse(const HorseRows& rows) {
    HorsePtr horse = NewHorse(rows);
    horse->price = rows.horse->Price;
    horse->talentInfos = BirthTalents(*rows.species);
    return horse;
}

/// A horse with drawn gifts and talents, of the best quality that the player's market offers.
HorsePtr DrawPrizeHorse(const HorseRows& rows, int talentCount) {
    if (!rows)
        return nullptr;
    HorsePtr horse = NewPrizeHorse(rows);
    horse->attributes = GetXiangMaZiZhi(horse->ID);
    horse->quality = GetUnlockRacetrackMaxQuality();
    // The ids are gathered again on each turn, so a talent just drawn is barred from the next
    // draw: born with A and having drawn B, the horse next draws from neither. A null draw adds
    // nothing, so the horse may end with fewer than `talentCount` extras. Draws go by the row's
    // quality, not the one set above.
    for (int i = 0; i < talentCount; ++i)
        if (TalentPtr talent = DrawTalent(rows.horse->Quality, TalentIDs(horse->talentInfos)))
            horse->talentInfos.push_back(std::move(talent));
    return horse;
}

/// What a milestone of training adverts draws from: the variant horses of the open courses, one a species, and the
/// best quality of the last open course.
struct AdsPrizePool {
    OrderedMap<std::string, const Static_Horse_t*> variantBySpecies;
    int quality = 0;
};

/// None while no course is open.
std::optional<AdsPrizePool> TainAdsPrizePool() {
    const std::vector<const Static_Racecourse_t*> courses = OpenCourses();
    if (courses.empty())
        return std::nullopt;
    AdsPrizePool pool{.quality = courses.back()->MaxQuality};
    for (const Static_Racecourse_t* course : courses) {
        // Keyed by species, so one that several courses breed still counts once in the draw.
        for (const HorseRows& rows : RareBreeds(*course))
            if (rows.species->Heterogeneous == SpeciesKind::kVariant)
                pool.variantBySpecies.Set(rows.species->Id, rows.horse);
    }
    return pool;
}

} // namespace

HorsePtr GetRewardHorseInfo(const std::string& rewardID) {
    const Static_HorseReward_t* reward = Tables::HorseReward.GetRewardHorse(rewardID);
    if (!reward)
        return nullptr;
    const HorseRows rows(reward->HorseId);
    if (!rows)
        return nullptr;
    HorsePtr horse = NewPrizeHorse(rows);
    // The list needs at least four numbers in `kGiftOrder`, because `PartsFromGifts` reads them
    // with `at()`, which throws past the end.
    horse->attributes = PartsFromGifts(horse->ID, Utils::ParseList<float>(reward->HorseAttribute));
    for (TalentPtr& talent : GroupTalents(reward->HorseGroupId, reward->HorseTalentLevel))
        horse->talentInfos.push_back(std::move(talent));
    // Other horses keep the row's quality that `NewHorse` gave them.
    if (rows.IsExotic())
        horse->quality = GetUnlockRacetrackMaxQuality();
    return horse;
}

HorsePtr GetLettoryRewardHorse() {
    const Static_MainLevel_t* level = Tables::MainLevel.GetMainLevel(Player().mAccountLevel);
    return DrawPrizeHorse(HorseRows(Tables::Horse.GetRandomHorseIDByKind(SpeciesKind::kDivine)),
                          level ? level->AdCountHorseTalent : 1);
}

HorsePtr GetTainAdsRewardHorse(int talentCount) {
    const std::optional<AdsPrizePool> pool = TainAdsPrizePool();
    if (!pool)
        return nullptr;
    const auto& variants = pool->variantBySpecies;
    const Static_Horse_t* row = variants.empty() ? Tables::Horse.GetRandomHorseID(pool->quality, pool->quality)
                                                 : variants.Get(RandomHelper::RandomItem(variants.Keys()));
    return DrawPrizeHorse(HorseRows(row), talentCount);
}

int GetTainAdsRewardQuality() {
    const std::optional<AdsPrizePool> pool = TainAdsPrizePool();
    if (!pool)
        return 0;
    // Branches on the same emptiness test as `GetTainAdsRewardHorse`, so the two have to change
    // together.
    return pool->variantBySpecies.empty() ? pool->quality : static_cast<int>(QualityType::Q11);
}

} // namespace paddock::GameFunction
