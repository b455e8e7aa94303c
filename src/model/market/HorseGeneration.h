#pragma once

#include "model/horses/HorseInfo.h"

#include <string>
#include <vector>

namespace paddock::rules {

/// The guide indices: normal play, and the tutorial's first and second horse.
inline constexpr int kNoGuide = 0;
inline constexpr int kFirstGuide = 1;
inline constexpr int kSecondGuide = 2;

} // namespace paddock::rules

/// The draws that make a new horse.
namespace paddock::GameFunction {

/// The most that the market's draw gives of a species' standard aptitude, as a factor.
float GetBestAptitudeFactor();

Sex GetRandomSex();

AttributeMap GetXiangMaZiZhi(const std::string& horseID);
/// For a changed batch: three good stats for its favoured horse, one for the others.
AttributeMap GetXiangMaHightQualityZiZhi(bool isHeighQuality, const std::string& horseID);
AttributeMap GetXiangMaGuideZiZhi(const std::string& horseID, int guideIndex);

/// The chances that a batch holds a divine, a variant and a top-quality horse.
float GetXiangMaGoldQuality(const std::string& roomID, bool isChange);
float GetXiangMaYiZhongQuality(const std::string& roomID, bool isChange);
float GetXiangMaMaxHeightQuality(const std::string& roomID, bool isChange);

std::vector<ScarPtr> CreatrHorseMarkInos(const std::string& houseID);
std::vector<ScarPtr> CreatrHorseMarkInosByFirstGuide(const std::string& houseID);
std::vector<ScarPtr> CreatrHorseMarkInosBySecondGuide(const std::string& houseID);

/// The talents of a bought horse: its species' own, and one for each talent mark that the buyer found.
std::vector<TalentPtr> GetHorseTalentInfosByXiangMa(const HorsePtr& horseInfo, int guideIndex);

} // namespace paddock::GameFunction
