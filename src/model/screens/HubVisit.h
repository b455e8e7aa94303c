#pragma once

#include "model/screens/Navigation.h"

#include <utility>

namespace paddock {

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

    bool FitstEntryGame = true;
    /// The hub may open the rating prompt.
    bool IsOpenFiveStar = false;
    bool IsActiveGuide = false;
    OpenDialogType mOpenDialogType = OpenDialogType::None;
    UIName mLeftFromPage = UIName::Train;
};

} // namespace paddock
