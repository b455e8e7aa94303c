#pragma once

#include "StableFixture.h"

namespace paddock {

/// A farm that has just opened its breeding yard, with gold to spare and an empty stable.
class BreedingFixture : public StableFixture {
protected:
    BreedingFixture() {
        TestFarm::SetAccountLevel(5);
        TestFarm::SetChapter(3);
        TestFarm::SetGold(100000);
    }

    void EnterHouse() {
        Open(Constant::BreederRoomDialog);
        Drive("tap House0\nuntil BreederDialog\nwait 0.2");
    }

    /// Taps a button of the house and takes the horse in that cell of the stable.
    void Bring(const char* button, int cell) {
        Drive(fmt::format("tap {}\nuntil StableDialog\ntap Horse{}\ntap StableDialog/Breeder\nwait 0.5", button, cell));
    }

    void BringPair() {
        Bring("AddFirst", 0);
        Bring("AddLast", 1);
    }
};

} // namespace paddock
