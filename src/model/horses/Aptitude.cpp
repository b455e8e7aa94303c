/*
 * Builds a horse's strength in layers: table aptitudes and the horse's own attribute parts give
 * its four aptitudes, these give race stats, and the stats together give fight power. Race stats
 * also take in state from outside the horse, namely the player's book talents, hoof care and the
 * morale of the current chapter race, so the same horse can give other values at another time. The
 * search for the strongest free horse compares fight power with tiredness left out.
 */
#include "model/horses/Aptitude.h"

#include <cmath>

#include "engine/core/Math.h"
#include "model/care/HoofCare.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/races/ChapterRace.h"

namespace paddock {

using namespace rules;

namespace {

/// In fight power, having a talent is worth this many of its levels.
constexpr int kLevelsPerTalent = 3;

float PartValue(const AttributeMap& attributes, AttributeType code, AttributePart part) {
    return attributes.Get(PartOf(code, part));
}

float ShareOf(const Static_HorseType_t& species, const AttributeMap& attributes, AttributeType asked) {
    float sum = 0;
    float askedWeight = 0;
    for (const AttributeType stat : kHorseStats) {
        // Weighs each base aptitude by the horse's own Pct part. With four bases of 100 and a Pct
        // of 0.2 on one of them, that one's share is 120 / 420, about 0.29, and the others get
        // about 0.24 each.
        const float weight =
            (1 + PartValue(attributes, stat, AttributePart::Pct)) * ToFloat(BaseAptitude(species, stat));
        sum += weight;
        askedWeight = stat == asked ? weight : askedWeight;
    }
    // Without any weight there is nothing to share out, and the division would give NaN.
    return sum == 0 ? 0 : askedWeight / sum;
}

float TagFactor(const HorseRows& rows, const TrackTags& tags) {
    if (rows.horse->ActivationTag != 1)
        return 1;
    // Counts the species' tags that the race also has, so a tag that only the race has adds
    // nothing. With a TagAddition of 0.1, two matches give 1.2.
    const auto matches = std::ranges::count_if(Utils::ParseList<std::string>(rows.species->Tag),
                                               [&](const std::string& tag) { return !tags || Contains(*tags, tag); });
    return 1 + ConfigFloat("TagAddition") * ToFloat(matches);
}

std::int64_t StrongestFreeHorse(bool skipNeedingCare) {
    std::int64_t bestPower = 0;
    std::int64_t best = -1;
    for (const auto& [uid, horse] : Player().mMyHorseInfos) {
        if (!GameFunction::HorseIsAvailable(uid) || (skipNeedingCare && horse->maintainValue > 0))
            continue;
        // With >= a horse of power 0 can still be chosen, so -1 means that no horse qualified.
        // Among equals the last one visited wins.
        if (const std::int64_t power = GameFunction::GetHorseFightPower(horse, true); power >= bestPower) {
            bestPower = power;
            best = uid;
        }
    }
    return best;
}

} // namespace

namespace GameFunction {

AttributeType GetZiZhiAttribute(AttributeType attributeType) {
    // Only the Pct code is mapped: 10103 becomes 101, while 10101 stays as it is.
    for (const AttributeType stat : kHorseStats)
        if (attributeType == PartOf(stat, AttributePart::Pct))
            return stat;
    return attributeType;
}

float GetHorseZiZhiRatio(const std::string& horseID, const AttributeMap& attributes, AttributeType attributeType) {
    const HorseRows rows(horseID);
    for (const AttributeType stat : kHorseStats)
        if (rows && attributeType == PartOf(stat, AttributePart::Base))
            return ShareOf(*rows.species, attributes, stat);
    return 0;
}

float GetAttributeMaxValue(AttributeType aType, const AttributeMap& attributes) {
    using enum AttributePart;
    const auto part = [&](AttributePart which) { return PartValue(attributes, aType, which); };
    // The order matters: Pct raises Base and Add but not FinalAdd, and FinalPct raises everything.
    // Base 100, Add 20, Pct 0.1, FinalAdd 8 and FinalPct 0.05 give (120 x 1.1 + 8) x 1.05 = 147.
    return ((part(Base) + part(Add)) * (1 + part(Pct)) + part(FinalAdd)) * (1 + part(FinalPct));
}

float GetHorseZiZhi(const HorsePtr& horse, AttributeType attributeType, bool isStandard) {
    if (!horse)
        return 0;
    const HorseRows rows(horse->ID);
    if (!rows)
        return 0;
    // A bred horse takes its base aptitudes from the parent's species, but the quality's flair
    // below is still shared out by its own species.
    const Static_HorseType_t* lineage =
        horse->parentHorseType.empty() ? rows.species : Tables::HorseType.GetHorseData(horse->parentHorseType);
    const Static_HorseQuery_t* quality = Tables::HorseQuery.GetHorseQuery(horse->quality);
    if (!lineage || !quality)
        return 0;
    // Callers may ask by the stat or by its Pct part; both give the same aptitude.
    const AttributeType stat = GetZiZhiAttribute(attributeType);
    const AttributeMap& parts = horse->attributes;
    // QueryFlair is one amount for the whole horse, split over the four stats by their shares: a
    // flair of 100 adds 25 to a stat whose share is 0.25.
    const float base = ToFloat(BaseAptitude(*lineage, stat)) + PartValue(parts, stat, AttributePart::Base) +
                       ShareOf(*rows.species, parts, stat) * ToFloat(quality->QueryFlair);
    // The standard leaves out the Pct and FinalAdd gains, though Pct still has a say in how the
    // flair is split.
    if (isStandard)
        return base;
    return base * (1 + PartValue(parts, stat, AttributePart::Pct)) + PartValue(parts, stat, AttributePart::FinalAdd);
}

float GetHorseAllZiZhi(const HorsePtr& horse) {
    float sum = 0;
    for (const AttributeType stat : kHorseStats)
        sum += GetHorseZiZhi(horse, stat);
    return sum;
}

int GetHorseZiZhiFigure(const HorsePtr& horse, AttributeType attributeType) {
    return FloorToInt(GetHorseZiZhi(horse, attributeType));
}

std::int64_t GetHorseAllZiZhiFigure(const HorsePtr& horse) {
    if (!horse)
        return 0;
    std::int64_t sum = 0;
    // Adds up the figures after each was cut, so that the total agrees with the four numbers on
    // the screen: 10.6 and 10.6 count as 20, not 21.
    for (const AttributeType stat : kHorseStats)
        sum += GetHorseZiZhiFigure(horse, stat);
    // In double, so that every sum that the figures can reach stays exact.
    const double basics = ConfigFloat("RaceScoreBasics");
    return static_cast<std::int64_t>(
        std::floor(basics + ConfigFloat("RaceCoefficient") * (static_cast<double>(sum) - basics)));
}

float GetAllAttributeIntelligence(const HorsePtr& horse) {
    return GetAllAttributeIntelligence(GetHorseAllZiZhi(horse));
}

float GetAllAttributeIntelligence(float allZiZhi) {
    const float basics = ConfigFloat("RaceScoreBasics");
    return basics + ConfigFloat("RaceCoefficient") * (allZiZhi - basics);
}

float GetAddPercentByBookTalent(AttributeType attribute) {
    float sum = 0;
    for (const auto& [id, book] : Player().mBookTalentInfos) {
        // The row is that of the book's present level, so its AttributeUp is taken as it stands
        // and not once per level. A book without a row adds nothing.
        const Static_BookTalent_t* row = Tables::BookTalent.GetBookTalent(id, book->level);
        if (row && row->AttributeType == static_cast<int>(attribute))
            sum += row->AttributeUp;
    }
    return sum;
}

float GetHorseAttribute(const HorsePtr& horse, AttributeType attributeType, bool isMaxAttribute) {
    const auto raceStat = std::ranges::find(kRaceStats, attributeType);
    if (!horse || raceStat == kRaceStats.end())
        return 0;
    // The position in kRaceStats picks the aptitude from kHorseStats, so both arrays must keep the
    // same order. A plain stat such as Speed is no race stat and has already given 0.
    const float aptitude = GetHorseZiZhi(horse, kHorseStats.at(static_cast<size_t>(raceStat - kRaceStats.begin())));
    const AttributeType percent = PartOf(attributeType, AttributePart::Pct);
    const float bonus = 1 + GetAddPercentByBookTalent(percent) + GetAddPercentByHorsetHoof(percent);
    // Book, hoof and morale bonuses are added together before they multiply, while the level
    // multiplies on its own. Bonuses of 0.1, 0.05 and 0.05 make 120 of an aptitude of 100; level 3
    // with a coefficient of 0.1 makes that 144.
    const float value = (bonus + ChapterRace::Current().UpHorseMorale) * aptitude *
                        (1 + ConfigFloat("HorseLevelAttributeCoefficient") * ToFloat(horse->level - 1));
    return isMaxAttribute ? value : value * (1 - horse->tiredValue * ConfigFloat("TiredAttribute"));
}

float GetMostTiredLoss() {
    return GetTiredValueLimit() * ConfigFloat("TiredAttribute");
}

std::int64_t GetHorseFightPower(const HorsePtr& horse, bool isMaxFightPower, const TrackTags& tags, bool isAttribute) {
    if (!horse)
        return 0;
    const HorseRows rows(horse->ID);
    if (!rows)
        return 0;
    float stats = 0;
    for (size_t i = 0; i < kHorseStats.size(); ++i) {
        // A runner's Base parts already hold every bonus, so GetHorseAttribute would count them
        // twice. In that mode isMaxFightPower has no effect.
        stats += isAttribute ? PartValue(horse->attributes, kHorseStats[i], AttributePart::Base)
                             : GetHorseAttribute(horse, kRaceStats[i], isMaxFightPower);
    }
    // Two talents of levels 3 and 1 weigh 3 x 2 + 4 = 10.
    const auto talentWeight = kLevelsPerTalent * std::ssize(horse->talentInfos) + SumOfTalentLevels(*horse);
    const float talentFactor = 1 + ConfigFloat("TalentFightPowerCoefficient") * ToFloat(talentWeight);
    return ToLong(stats * ConfigFloat("FightPowerCoefficient") * talentFactor * TagFactor(rows, tags));
}

std::int64_t GetHorseFightPowerByAttribute(const RaceHorsePtr& horse, const TrackTags& tags) {
    return GetHorseFightPower(horse, true, tags, true);
}

std::int64_t GetMaxFightPowerHorse() {
    return StrongestFreeHorse(false);
}

std::int64_t GetMaxFightPowerHorseByMood() {
    return StrongestFreeHorse(true);
}

} // namespace GameFunction

} // namespace paddock
