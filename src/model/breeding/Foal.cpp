/*
 * Makes the foal of two parents: its kind is drawn first, then come the main parent's attributes,
 * the gains and the talents. `BreedFoal` needs both parents to exist, and leaves adding the foal
 * and removing the parents to its caller. It also moves the player's count of stable breedings, so
 * it has to run once for each foal and not for a preview.
 */
#include "model/breeding/Foal.h"

#include "framework/helpers/RandomHelper.h"
#include "model/RunningManager.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"

namespace paddock::rules {

namespace {

const Static_Horse_t* OrElse(const Static_Horse_t* drawn, const Static_Horse_t* fallback) {
    return drawn ? drawn : fallback;
}

/// The foal's kind before any mutation or evolution.
const Static_Horse_t* DrawInheritedBreed(const HorseBaseInfo& main, const Static_Horse_t* mainRow, bool isStable) {
    const Static_Horse_t* row = mainRow;
    // The setting is the chance to keep the main parent's kind: at 0.4 a roll of 0.3 keeps it and
    // 0.7 draws another for the same quality.
    if (!isStable && RandomHelper::RandomRange(0.0f, 1.0f) >= ConfigFloat("BreedChangeProbability"))
        row = OrElse(Tables::Horse.GetRandomHorseID(main.quality, main.quality), row);
    const std::string forcedID = RunningManager::Instance()->TakeForcedHorseID();
    // A forced ID overrides the draw, in a stable breeding too. One that has no row leaves the
    // draw as it was.
    return forcedID.empty() ? row : OrElse(Tables::Horse.GetSingleDataByID(forcedID), row);
}

/// An unstable breeding may mutate, and a stable line may evolve.
const Static_Horse_t* DrawLeap(const HorsePtr& main, const HorseRows& mainRows, const HorseRows& child, bool isStable) {
    UserModel& player = Player();
    const Static_HorseBreed_t& generation = GenerationOf(main);
    const std::string& line = mainRows.horse->HorseType;
    if (!isStable) {
        if (!Chance(generation.InstabilityBreedProbability))
            return child.horse;
        player.ClearBreedStabilize(line);
        return OrElse(Tables::Horse.GetRandomHorseByInstablizeBreed(), child.horse);
    }
    // The next form comes from the child's species, while the count and its limit belong to the
    // main parent's line. A species with no further form leaves the count unchanged.
    const std::string& nextForm = Require(child.species, "species row").EvolutionaryForm;
    if (nextForm.empty())
        return child.horse;
    // The count is read before this breeding is added. With an `EvolutionaryCount` of 3, counts 0
    // to 2 depend on luck and the fourth breeding is sure to evolve, after which the count returns
    // to 0.
    const bool evolves = Chance(generation.EvolutionaryFormProbability) ||
                         player.mBreedStabilizeTimes.Get(line) >= mainRows.species->EvolutionaryCount;
    player.BreedStabilize(line);
    if (!evolves)
        return child.horse;
    player.ClearBreedStabilize(line);
    return OrElse(Tables::Horse.GetRandomHorseIDByHorseType(nextForm), child.horse);
}

int FlairOf(int quality) {
    return Require(Tables::HorseQuery.GetHorseQuery(quality), "quality row").QueryFlair;
}

/// What a change of quality would add by itself is taken off again, so the foal gains just what was promised.
void AddGains(HorseBaseInfo& foal, const HorsePtr& main, const HorsePtr& deputy, bool isStable) {
    const AttributeMap gains = GameFunction::GetBreedHorseZiZhiResult(main, deputy, isStable);
    // If the main's quality stands for 100 and the foal's for 140, the difference is 40. A stat
    // with a share of 0.25 and a gain of 12 then gets 12 - 10 = 2. A lower quality turns the sign,
    // so the loss is made up.
    const float qualityGain = ToFloat(FlairOf(foal.quality) - FlairOf(main->quality));
    for (const AttributeType stat : kHorseStats) {
        const AttributeType base = PartOf(stat, AttributePart::Base);
        const float share = GameFunction::GetHorseZiZhiRatio(main->ID, main->attributes, base);
        foal.attributes.Ensure(PartOf(stat, AttributePart::FinalAdd)) += gains.Get(base) - share * qualityGain;
    }
}

std::vector<TalentPtr> InheritTalents(const Static_HorseType_t& species, const HorseBaseInfo& main,
                                      const HorseBaseInfo& deputy) {
    std::vector<TalentPtr> talents = BirthTalents(species);
    // Looks at the list as it grows, so birth talents come first, then the main parent's in order.
    // A talent that both parents have is taken at the main's level.
    const auto hasRoomFor = [&](const TalentPtr& talent) {
        return std::ssize(talents) < Constant::HorseTalentMaxCount && !FindTalent(talents, talent->talentID);
    };
    for (const TalentPtr& talent : main.talentInfos)
        if (hasRoomFor(talent))
            talents.push_back(NewTalent(talent->talentID, talent->talentLevel));
    // Shuffled so that the last free places do not always go to the deputy's first talents.
    // `NewTalent` gives the foal objects of its own.
    for (const TalentPtr& talent : RandomHelper::RandomSortList(deputy.talentInfos))
        if (hasRoomFor(talent) && Chance(ConfigFloat("BreedTalentValueRate")))
            talents.push_back(NewTalent(talent->talentID, talent->talentLevel));
    return talents;
}

} // namespace

HorsePtr BreedFoal(const HorsePtr& main, const HorsePtr& deputy, bool isStable) {
    const HorseRows mainRows(main->ID);
    const HorseRows inherited(DrawInheritedBreed(*main, mainRows.horse, isStable));
    const HorseRows rows(DrawLeap(main, mainRows, inherited, isStable));

    HorsePtr foal = NewHorse(rows);
    // Must be settled before `AddGains`, which compares this quality with the main parent's.
    foal->quality = rows.IsExotic() ? main->quality : rows.horse->Quality;
    foal->level = main->level;
    foal->price = GameFunction::GetBreedCost(main);
    foal->parentHorseType = mainRows.horse->HorseType;
    // Replaces the attributes from `NewHorse`. It has to come before `AddGains`, which adds to
    // these values.
    foal->attributes = main->attributes;
    AddGains(*foal, main, deputy, isStable);
    foal->talentInfos = InheritTalents(*rows.species, *main, *deputy);
    return foal;
}

} // namespace paddock::rules
