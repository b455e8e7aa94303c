#pragma once

#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paddock {

/// The tags of a race's field and track. Without a list, every tag of the horse's species counts.
using TrackTags = std::optional<std::vector<std::string>>;

/// A horse's aptitudes (ZiZhi), race stats and fight power. A missing horse or table row gives 0.
namespace GameFunction {

/// The stat of an aptitude's `Pct` part; any other code unchanged.
AttributeType GetZiZhiAttribute(AttributeType attributeType);
/// The share of one stat, asked for by its `Base` part. The four shares add up to 1.
float GetHorseZiZhiRatio(const std::string& horseID, const AttributeMap& attributes, AttributeType attributeType);
/// ((Base + Add) x (1 + Pct) + FinalAdd) x (1 + FinalPct).
float GetAttributeMaxValue(AttributeType aType, const AttributeMap& attributes);
/// The standard aptitude is what the horse would have without its own gifts and gains.
float GetHorseZiZhi(const HorsePtr& horse, AttributeType attributeType, bool isStandard = false);
float GetHorseAllZiZhi(const HorsePtr& horse);
/// An aptitude as every screen shows it, cut to a whole number here and nowhere else.
int GetHorseZiZhiFigure(const HorsePtr& horse, AttributeType attributeType);
/// The total shown beside the four figures: the race score of their sum, which is that sum while a point of aptitude
/// above the score's base scores a point.
std::int64_t GetHorseAllZiZhiFigure(const HorsePtr& horse);
/// The race score.
float GetAllAttributeIntelligence(const HorsePtr& horse);
float GetAllAttributeIntelligence(float allZiZhi);
float GetAddPercentByBookTalent(AttributeType attribute);
/// One of `SpeedAttribute` to `DexterousAttribute`; the maximum leaves tiredness out.
float GetHorseAttribute(const HorsePtr& horse, AttributeType attributeType, bool isMaxAttribute = false);
/// The share of every stat that the most tiredness takes.
float GetMostTiredLoss();
/// With `isAttribute` the horse's `Base` parts are taken as its race stats, as a runner's are.
std::int64_t GetHorseFightPower(const HorsePtr& horse, bool isMaxFightPower = false, const TrackTags& tags = {},
                                bool isAttribute = false);
std::int64_t GetHorseFightPowerByAttribute(const RaceHorsePtr& horse, const TrackTags& tags = {});
/// The strongest owned horse that is neither for sale nor breeding, or -1.
std::int64_t GetMaxFightPowerHorse();
/// The same, among the horses that need no care.
std::int64_t GetMaxFightPowerHorseByMood();

} // namespace GameFunction

} // namespace paddock
