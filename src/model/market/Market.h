#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <string>

namespace paddock {

/// A guide index is 0 in normal play, and 1 or 2 for the tutorial's first and second horse. The screens limit the
/// questions and assessments, and take whatever a change of batch costs.
namespace ApiHelper {

void EntryDealHouse(const std::string& racecourseID, int guideIndx, const CodeCallback& callback = {});
/// Brings a new batch into the room last entered.
void ChangeDealHorse(int guidex, bool isAds, const CodeCallback& callback = {});
/// Reveals one hidden part of the horse's aptitudes.
void AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback = {});
void AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback = {});
void StartDealHorse(const std::string& roomID, std::int64_t horseUID, const CodeCallback& callback = {});
/// Asks about a mark, which moves the price; answers whether it hides a talent.
void CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod,
                    bool isFixTalent = false, const FlagCallback& callback = {});
/// Notes that the mirror has been held up to the horse, which ends the questions. The screen finds the marks.
void LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback = {});
/// Buys a horse of the room last entered and answers its UID in the stable, or `kGoldShort`.
void EndDealHorse(DealHorsePtr horseInfo, int guidexIndex, const NumberCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// The horse's scar with that model name; null, after an error in the log, when it has none.
ScarPtr GetDealHorseAttributeByMode(const std::string& markName, const DealHorsePtr& dealHorseInfo);
/// Whether the course lists a rare breed of that `SpeciesKind`.
bool HorseRoomIsHasGod(const std::string& horseRoomId, int heterogeneous);

} // namespace GameFunction

} // namespace paddock
