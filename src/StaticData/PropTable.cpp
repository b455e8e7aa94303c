/*
 * Filters props by type and quality; results keep file order, and a filter without a match gives
 * an empty list.
 */
#include "StaticData/PropTable.h"

namespace paddock {

StaticProp::Selection StaticProp::GetAllDatasByType(int type) const {
    return Where([&](const auto& prop) { return prop.Type == type; });
}

StaticProp::Selection StaticProp::GetPropsByTypeAndQuality(int type, int quality) const {
    return Where([&](const auto& prop) { return prop.Type == type && prop.Quality == quality; });
}

} // namespace paddock
