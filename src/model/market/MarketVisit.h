#pragma once

#include <cstdint>
#include <string>

namespace paddock {

/// The racecourse whose deal room the player is in. Nothing of it is saved.
class MarketVisit {
public:
    /// The one of the run.
    static MarketVisit& Current();

    /// Offers to resume every unfinished deal and says whether there was one. The judging screen is opened with
    /// "horseMsg": DealHorsePtr and "horseRoomId": std::string.
    bool CheckIsDealingHorse();

    /// The market course being visited.
    std::string DealHouseID;
    std::int64_t oldBuyBeforePower = 0;
};

} // namespace paddock
