#pragma once

#include "model/horses/HorseInfo.h"
#include "model/internal/Tables.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// The steps shared by everything that makes a horse: the market, breeding, prizes and opponents.
namespace paddock::rules {

/// The order in which tables list a horse's four gifts.
inline constexpr std::array kGiftOrder{AttributeType::Speed, AttributeType::Dexterous, AttributeType::Accelerate,
                                       AttributeType::Endurance};

/// Gives the horse the id and the looks of its rows, and a random sex. Throws when a row is missing.
void SetBreed(HorseBaseInfo& horse, const HorseRows& rows);

/// A level-1 horse of its row's quality.
template <class Horse = HorseBaseInfo>
std::shared_ptr<Horse> NewHorse(const HorseRows& rows) {
    auto horse = std::make_shared<Horse>();
    SetBreed(*horse, rows);
    horse->level = 1;
    horse->quality = rows.horse->Quality;
    return horse;
}

/// What a stand-in for an owned horse shows of it: its kind, its looks and its talents.
void CopyLooks(HorseBaseInfo& standIn, const HorseBaseInfo& horse);
/// The total aptitude of a Tolvane horse, whose attributes are nothing else.
float SumOfAttributes(const HorsePtr& horse);

/// The `Pct` parts from four gifts in `kGiftOrder`, then the `Base` parts that the library's books add.
AttributeMap PartsFromGifts(const std::string& horseID, const std::vector<float>& gifts);

TalentPtr NewTalent(const std::string& talentID, int level);
/// The species' own talent, or nothing.
std::vector<TalentPtr> BirthTalents(const Static_HorseType_t& species);
/// The talents of a group, each at the level in the same place of a ';' list.
std::vector<TalentPtr> GroupTalents(const std::string& groupID, const std::string& levels);
std::vector<std::string> TalentIDs(const std::vector<TalentPtr>& talents);
TalentPtr FindTalent(const std::vector<TalentPtr>& talents, const std::string& talentID);
/// A random talent that suits the quality, at a random level; null when none is left.
TalentPtr DrawTalent(int quality, const std::vector<std::string>& excluded);
int SumOfTalentLevels(const HorseBaseInfo& horse);
/// False at its last level, and for a talent that the table does not know.
bool CanRise(const HorseTalentInfo& talent);
/// The talent at that level, or at its last when it has no such level.
TalentPtr TalentAtOfferedLevel(const std::string& talentID, int level);

} // namespace paddock::rules
