#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>

namespace paddock {

namespace ApiHelper {

/// A ticket makes the breeding stable; the tutorial's breeding is free.
void StartBreed(int breedHouseID, std::int64_t horseUID1, std::int64_t horseUID2, bool useTicket, bool isHasGuide,
                const CodeCallback& callback = {});
/// Collects the foal and answers its UID. Both parents leave the stable.
void EndBreed(int houseID, const NumberCallback& callback = {});
/// The parents come back; the gold and the ticket do not.
void CancleBreed(int breedHouseID, const CodeCallback& callback = {});
void QuicklyBreed(int breedHouseID, const CodeCallback& callback = {});
/// Gives the tutorial a mate for a horse that the player owns: its like, of the other sex.
void AddHorseByBreed(const MyHorsePtr& myHorseInfo, const NumberCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// Whether the house, counted from 0, is open to the player: unlocked, or holding a pair.
Verdict CanUseBreedHouse(int houseID);
std::int64_t GetBreedCost(const HorsePtr& horse);
/// What the foal gains over its main parent, under the four `Base` codes.
AttributeMap GetBreedHorseZiZhiResult(const HorsePtr& horseInfo1, const HorsePtr& horseInfo2, bool isStabilize);
/// The least total aptitude of a deputy for this main horse, or with `ziZhiScore` the least race score.
float GetDeputyHorseRequireZiZhi(const HorsePtr& horseInfo, bool ziZhiScore);
/// Whether the horse is still below the breeding ceiling of the account level.
bool IsCanAddMainBreed(int accountLevel, std::int64_t horseUID);

} // namespace GameFunction

} // namespace paddock
