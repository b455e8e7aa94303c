/*
 * Starts market tests at a chosen account level with the course list open. OpenMarket comes first,
 * since it sets level and gold before entering; Offered then reads a horse from a course's room.
 */
#pragma once

#include "ScreenFixture.h"

namespace paddock {

/// A rich player who may enter the first few courses.
class MarketFixture : public ScreenFixture {
protected:
    static constexpr std::int64_t kGold = 5'000'000;

    void OpenMarket(int accountLevel = 5) {
        TestFarm::SetAccountLevel(accountLevel);
        TestFarm::SetGold(kGold);
        Enter();
        Drive("tap BuyHorse\nwait 1.5");
    }

    void EnterCourse(const std::string& id) { Drive("tap Course" + id + "\nuntil Horse0\nwait 0.8"); }
    static DealHorsePtr Offered(const std::string& course, int place = 0) {
        return Player().mDealRoomInfos.At(course)->dealHorseInfos.at(place);
    }
};

} // namespace paddock
