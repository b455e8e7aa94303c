#pragma once

#include "engine/core/Describe.h"

#include <cstdint>

namespace paddock {

/// A pair in a breeding house.
struct BreedInfo {
    std::int64_t houseID = 0;
    /// The main parent.
    std::int64_t horseUID1 = 0;
    /// The deputy.
    std::int64_t horseUID2 = 0;
    /// Seconds until the foal can be collected.
    std::int64_t downTime = 0;
    bool useTicket = false;

    bool HasParent(std::int64_t horseUID) const { return horseUID1 == horseUID || horseUID2 == horseUID; }

    DESCRIBE(BreedInfo, void, houseID, horseUID1, horseUID2, downTime, useTicket)
};

} // namespace paddock
