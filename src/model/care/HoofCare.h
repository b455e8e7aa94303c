#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace paddock {

namespace ApiHelper {

/// Ends a care session; answers with the price the horse had before it. With `isAds` the strokes were skipped, which
/// takes a care ticket while one is held (`PaidExtra::CareSkip`), and the day's care is not counted.
void MaintainHorse(std::int64_t horseUID, bool isAds, const NumberCallback& callback = {});
/// Refuses, without a tip, an amount that the treatment does not grant now (`HoofCareVisit::IsExperienceDue`).
void AddHorseHoofExp(std::int64_t exp, const CodeCallback& callback = {});
/// Makes sure the care tutorial has a tired horse to work on.
void Guide_BaoYang();
/// Rests the horse and raises every stat until the next chapter race has started.
void UpHorseMorale(std::int64_t horseUID);

} // namespace ApiHelper

namespace GameFunction {

/// Whether the hoof level can rise no further: the last, or the next not open at the account level. Experience then
/// fills to the level's need and stops there.
bool IsHoofLevelAtTop();
/// The share by which `UpHorseMorale` raises every stat.
float GetMoraleBoost();
float GetHorseInjuryValue(const HorsePtr& horse);
float GetAddPercentByHorsetHoof(AttributeType attribute);
/// Asks whether to care for the horse now; OK opens the care screen with "uid": std::int64_t.
void HorseIsRequireTreat(std::int64_t horseUID, const std::string& title, std::function<void()> cancel = {});

} // namespace GameFunction

} // namespace paddock
