#pragma once

#include "model/screens/Navigation.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace paddock {

/// What a bet or a duel that the last run left open came to, as start-up settled it.
struct LeftOpenResult {
    enum class Kind { Bet, Duel };
    enum class Outcome {
        Won,
        Lost,
        /// Its race could not be run again: what it took came back.
        GivenBack,
    };
    Kind kind = Kind::Bet;
    Outcome outcome = Outcome::Lost;
    /// The gold paid for a bet, or given back.
    std::int64_t gold = 0;
};

/// What the hub remembers between its openings in a run: whether it has opened yet, the screen to reopen when the
/// player comes back from a race or a game and the page it was opened from, and whether the rating prompt is due.
/// Nothing of it is saved.
class HubVisit {
public:
    /// The one of the run.
    static HubVisit& Current();

    /// Whether this is the hub's first opening of the run, which it is no longer.
    bool TakeFirstEntry() { return std::exchange(FitstEntryGame, false); }
    /// The hub reopens that screen when the player is next back on the training ground.
    void ReopenOnReturn(OpenDialogType screen) { mOpenDialogType = screen; }
    /// The screen to reopen, which is then forgotten.
    OpenDialogType TakeScreenToReopen() { return std::exchange(mOpenDialogType, OpenDialogType::None); }
    /// The bottom bar's page as the hub went, under which a reopened screen goes back.
    void LeaveFrom(UIName page) { mLeftFromPage = page; }
    /// That page, which is then forgotten.
    UIName TakePageLeftFrom() { return std::exchange(mLeftFromPage, UIName::Train); }
    /// The hub may ask for a rating at its next chance.
    void OfferFiveStar() { IsOpenFiveStar = true; }
    /// Whether a rating was due, which it no longer is.
    bool TakeFiveStarOffer() { return std::exchange(IsOpenFiveStar, false); }
    /// A scene or the hub has started where the tutorial may run.
    void MarkGuideActive() { IsActiveGuide = true; }
    /// The hub tells the player of it once it is in view.
    void NoteLeftOpen(const LeftOpenResult& result) { mLeftOpen.push_back(result); }
    /// What is still to be told, which is then forgotten.
    std::vector<LeftOpenResult> TakeLeftOpen() { return std::exchange(mLeftOpen, {}); }
    bool HasLeftOpen() const { return !mLeftOpen.empty(); }

    bool FitstEntryGame = true;
    /// The hub may open the rating prompt.
    bool IsOpenFiveStar = false;
    bool IsActiveGuide = false;
    OpenDialogType mOpenDialogType = OpenDialogType::None;
    UIName mLeftFromPage = UIName::Train;
    std::vector<LeftOpenResult> mLeftOpen;
};

} // namespace paddock
