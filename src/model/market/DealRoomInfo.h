#pragma once

#include "model/horses/HorseInfo.h"

namespace paddock {

/// The rarity of one place in a market room.
enum class HorseKind : int { None, Yi, Shen, MaxHeighQuality };

/// The horses on offer at one course of the market.
struct DealRoomInfo {
    /// The course's id.
    std::string houseID;
    std::vector<DealHorsePtr> dealHorseInfos;
    /// Full assessments left.
    int allAssementIndex = 0;
    /// The horse being haggled over; 0 for none.
    std::int64_t isDealingHorseUID = 0;

    /// Null when the room has no such horse.
    DealHorsePtr FindHorse(std::int64_t horseUID) const;

    DESCRIBE(DealRoomInfo, void, houseID, dealHorseInfos, allAssementIndex, isDealingHorseUID)
};

} // namespace paddock
