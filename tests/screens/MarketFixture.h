#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "support/HubTest.h"

namespace paddock {

/// A rich player who may enter the first few courses.
class MarketFixture : public HubTest {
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

    std::string TextOf(std::string_view target) { return GetDriver().Find(target).GetBelow<Text>()->PlainText(); }
    std::string LastTip() const { return mSeen.tips.empty() ? "" : mSeen.tips.back(); }

    DialogRecorder mSeen;
};

} // namespace paddock
