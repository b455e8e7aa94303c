#pragma once

#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <string>
#include <utility>

/// Prices, qualities and grades.
namespace paddock::GameFunction {

std::int64_t GetHorseRealPrice(const HorsePtr& horse);
/// How many times its price at level 1 a horse is worth.
float GetLevelPriceFactor(int level);
/// What a sale pays for an owned horse, or 0: its stored price, or half as much again when it is sold off the shelf
/// at once.
std::int64_t GetSellHorsePrice(std::int64_t myHourseUID, bool isQuick = false);
/// The quality to display, which for a variant species is a code of its own.
int GetHorseQuality(const std::string& horseID);
/// The grade of one stat against its standard value, from 1.
int GetHorseAttributeQuality(float baseValue, float realValue);
/// The grade of the whole horse, from 1.
int GetIndexHorse(const HorsePtr& horse);
/// The verdict on a purchase: 1 when the buyer lost money, else 0; and a rank from 0 (worst) to 4 (best).
std::pair<int, int> GetBuyHorseIsLoseMoney(std::int64_t buyPrice, std::int64_t shopPrice, int talentCount);

} // namespace paddock::GameFunction
