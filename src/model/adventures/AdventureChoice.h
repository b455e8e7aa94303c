#pragma once

#include <string>
#include <utility>

namespace paddock {

/// The adventure game that the player looks at and the one chosen to play. Nothing of it is saved.
class AdventureChoice {
public:
    /// The one of the run.
    static AdventureChoice& Current();

    /// The adventure screen shows the game at that place, and does again when it next opens.
    void ShowPartyAt(int index) { mChoosePartyIndex = index; }
    void ChooseParty(std::string partyID) { mChoosePartyId = std::move(partyID); }

    std::string mChoosePartyId;
    int mChoosePartyIndex = 0;
};

} // namespace paddock
