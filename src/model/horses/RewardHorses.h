#pragma once

#include "model/horses/HorseInfo.h"

#include <string>

/// Horses given as prizes. They are not owned until `UserModel::AddHorse` takes them; a missing table row gives null.
namespace paddock::GameFunction {

HorsePtr GetRewardHorseInfo(const std::string& rewardID);
/// The lottery's prize, a random divine horse.
HorsePtr GetLettoryRewardHorse();
/// The prize for a milestone of training adverts, a variant horse of an open course where there is one.
HorsePtr GetTainAdsRewardHorse(int talentCount);
/// The quality that the horse of `GetTainAdsRewardHorse` shows: a variant's when it is drawn among variants. 0 while
/// there is no such horse to draw.
int GetTainAdsRewardQuality();

} // namespace paddock::GameFunction
