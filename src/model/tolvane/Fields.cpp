#include "model/tolvane/Fields.h"

#include "StaticData/TolvaneTables.h"

namespace paddock {

float AptitudeOn(const Static_TolvaneMap_t& field, const HorsePtr& horse) {
    return AptitudeOn(field.FlairType, horse);
}

float AptitudeOn(int attributeType, const HorsePtr& horse) {
    return horse ? horse->attributes.Get(static_cast<AttributeType>(attributeType)) : 0;
}

} // namespace paddock
