#pragma once

#include "ScreenFixture.h"
#include "model/UserModel.h"

namespace paddock {

/// A farm at the level that opens the ladder, with a horse to race.
class LadderFixture : public ScreenFixture {
protected:
    static constexpr int kLadderLevel = 10;

    void EnterTheLadderFarm() {
        TestFarm::SetAccountLevel(kLadderLevel);
        mHorse = TestFarm::GiveHorse();
        Enter();
    }

    /// From the racetrack page to the ladder's home.
    void OpenHome() { Drive("tap BottomBar/Racetrack\nwait 1\ntap Pvp\nuntil HorsePvpDialog/FindPlayer\nwait 1"); }

    static int Tickets() { return static_cast<int>(Player().GetPropCount(Constant::Pvp_Ticket_ID)); }

    MyHorsePtr mHorse;
};

} // namespace paddock
