#pragma once

#include "StaticData/HoofCareTables.h"

#include <cstdint>
#include <vector>

namespace paddock {

/// The hoof-care treatment under way: its steps still to play and what the player has gained in it. Nothing of it is
/// saved.
class HoofCareVisit {
public:
    /// The one of the run.
    static HoofCareVisit& Current();

    /// Starts a treatment of the horse with these steps, in play order, at the player's hoof-care level now.
    void BeginTreatment(std::int64_t horseUID, int hoofLevel, std::vector<MaintainType> steps);
    /// The step now running is done, and the next one becomes the head.
    void FinishStep();

    /// The steps still to play; the head is the one running.
    std::vector<MaintainType> mMaintainNeedExcutes;
    std::int64_t mChooseMaintainHorseUid = 0;
    /// The level the treatment began at, and the experience gained since.
    int mHorseHoofLevel = 0;
    std::int64_t mHorseHoofAddExp = 0;
    std::int64_t mMaxMaintenanceCount = 0;
};

} // namespace paddock
