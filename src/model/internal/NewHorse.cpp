/*
 * Supplies the pieces from which a horse is put together: its breed and looks, its attribute parts
 * and its talents. Gifts become the percentage parts first, and the book bonus is then shared out
 * by reading those parts. Questions about talent levels go back to one list in the talent table,
 * whose last entry is taken as the highest.
 */
#include "model/internal/NewHorse.h"

#include "model/horses/Aptitude.h"
#include "model/internal/Numbers.h"
#include "model/market/HorseGeneration.h"

namespace paddock::rules {

namespace {

// An unknown talent gives an empty list, which callers must test before they use `back()`. The
// table has to list levels in rising order for the last one to be the highest.
std::vector<int> LevelsOf(const std::string& talentID) {
    const Static_Talent_t* row = Tables::Talent.GetTalent(talentID);
    return row ? Utils::ParseList<int>(row->ContainLevel) : std::vector<int>{};
}

} // namespace

void SetBreed(HorseBaseInfo& horse, const HorseRows& rows) {
    horse.ID = Require(rows.horse, "horse row").Id;
    // One hair index from the species serves both tail and mane. The id is already written if this
    // lookup throws.
    horse.tailIndex = horse.hairIndex = Require(rows.species, "species row").Horsehair;
    horse.sex = GameFunction::GetRandomSex();
}

void CopyLooks(HorseBaseInfo& standIn, const HorseBaseInfo& horse) {
    standIn.ID = horse.ID;
    standIn.quality = horse.quality;
    standIn.tailIndex = horse.tailIndex;
    standIn.hairIndex = horse.hairIndex;
    // Copies the pointers, not the talents, so a level changed through one horse shows in the
    // other as well.
    standIn.talentInfos = horse.talentInfos;
}

float SumOfAttributes(const HorsePtr& horse) {
    float sum = 0;
    for (const auto& [code, value] : horse->attributes)
        sum += value;
    return sum;
}

AttributeMap PartsFromGifts(const std::string& horseID, const std::vector<float>& gifts) {
    using enum AttributeType;
    AttributeMap parts;
    // Gifts of 1, 2, 3 and 4 go to Speed, Dexterous, Accelerate and Endurance in that order. Fewer
    // than four make `at()` throw, and extra ones are ignored.
    for (size_t i = 0; i < kGiftOrder.size(); ++i)
        parts.Set(PartOf(kGiftOrder[i], AttributePart::Pct), gifts.at(i));
    const float bookBonus = GameFunction::GetAddPercentByBookTalent(XiangMaUpZiZhiBase);
    // Runs after the gifts are set, since each share is worked out from `parts`. A bonus of 20
    // with a share of 0.3 adds a base part of 6.
    for (const AttributeType base : {SpeedBase, AccelerateBase, DexterousBase, EnduranceBase}) {
        const float share = GameFunction::GetHorseZiZhiRatio(horseID, parts, base);
        parts.Set(base, bookBonus * share);
    }
    return parts;
}

TalentPtr NewTalent(const std::string& talentID, int level) {
    auto talent = std::make_shared<HorseTalentInfo>();
    talent->talentID = talentID;
    talent->talentLevel = level;
    return talent;
}

std::vector<TalentPtr> BirthTalents(const Static_HorseType_t& species) {
    if (species.UniqueTalent.empty())
        return {};
    return {NewTalent(species.UniqueTalent, species.UniqueTalentLevel)};
}

std::vector<TalentPtr> GroupTalents(const std::string& groupID, const std::string& levels) {
    const auto levelList = Utils::ParseList<int>(levels);
    std::vector<TalentPtr> talents;
    // The number of talents made so far is the index of the next one. Three ids with levels 2 and
    // 3 come out at 2, 3 and 1, as a missing level falls back to 1.
    for (const std::string& id : Tables::TalentGroup.GetTalentIDs(groupID))
        talents.push_back(NewTalent(id, talents.size() < levelList.size() ? levelList[talents.size()] : 1));
    return talents;
}

std::vector<std::string> TalentIDs(const std::vector<TalentPtr>& talents) {
    std::vector<std::string> ids;
    ids.reserve(talents.size());
    for (const TalentPtr& talent : talents)
        ids.push_back(talent->talentID);
    return ids;
}

TalentPtr FindTalent(const std::vector<TalentPtr>& talents, const std::string& talentID) {
    const auto found = std::ranges::find(talents, talentID, &HorseTalentInfo::talentID);
    // Returns the horse's own talent object rather than a copy, so changes made through it reach
    // the horse.
    return found == talents.end() ? nullptr : *found;
}

TalentPtr DrawTalent(int quality, const std::vector<std::string>& excluded) {
    const std::string id = Tables::Talent.GetRandomTalent(quality, excluded);
    return id.empty() ? nullptr : NewTalent(id, Tables::HorseQuery.GetHorseTalentLevelByQuality(quality));
}

int SumOfTalentLevels(const HorseBaseInfo& horse) {
    int sum = 0;
    for (const TalentPtr& talent : horse.talentInfos)
        sum += talent->talentLevel;
    return sum;
}

bool CanRise(const HorseTalentInfo& talent) {
    const std::vector<int> levels = LevelsOf(talent.talentID);
    // With levels 1, 3 and 5, a talent at 3 can rise and one at 5 cannot.
    return !levels.empty() && talent.talentLevel < levels.back();
}

TalentPtr TalentAtOfferedLevel(const std::string& talentID, int level) {
    const std::vector<int> levels = LevelsOf(talentID);
    // With levels 1, 3 and 5, asking for 3 gives 3, but asking for 2 gives 5, not the nearest. A
    // talent without known levels keeps the level asked for.
    return NewTalent(talentID, levels.empty() || Contains(levels, level) ? level : levels.back());
}

} // namespace paddock::rules
