/*
 * Reads what a horse is worth on a field and in a line-up. The overload by field hands its
 * `FlairType` to the one by attribute, and the team total adds up the single-horse scores.
 */
#include "model/tolvane/Fields.h"

#include "StaticData/TolvaneTables.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Numbers.h"

#include <cmath>

namespace paddock {

float AptitudeOn(const Static_TolvaneMap_t& field, const HorsePtr& horse) {
    return AptitudeOn(field.FlairType, horse);
}

float AptitudeOn(int attributeType, const HorsePtr& horse) {
    return horse ? horse->attributes.Get(static_cast<AttributeType>(attributeType)) : 0;
}

std::int64_t LineUpScore(const HorsePtr& horse) {
    return GameFunction::GetHorseAllZiZhiFigure(horse);
}

// A uid listed twice is added twice.
std::int64_t LineUpScore(const HorseUIDs& uids) {
    std::int64_t total = 0;
    for (const std::int64_t uid : uids)
        total = rules::Plus(total, LineUpScore(UserModel::Instance().FindHorse(uid)));
    return total;
}

} // namespace paddock
