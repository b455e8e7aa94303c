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

    /// The row of the player's hoof-care level, or the table's last row above it.
    static const Static_MaintenanceLevel_t* LevelRow();

    /// Starts a treatment of the horse at the player's hoof-care level now: the steps that its row plans, then
    /// `Finially`. Answers the planned steps, without `Finially`.
    std::vector<MaintainType> PlanTreatment(std::int64_t horseUID);
    /// Starts a treatment of the horse with these steps, in play order, at the player's hoof-care level now.
    void BeginTreatment(std::int64_t horseUID, int hoofLevel, std::vector<MaintainType> steps);
    /// The step now running is done, and the next one becomes the head.
    void FinishStep();
    /// The step that runs now; `None` once nothing is left.
    MaintainType Head() const;
    /// The experience of every action of the steps still to play but `Finially`, each judged `judgement` (1 a miss,
    /// 2 common, 3 perfect); a step without a row, or without that score, adds nothing. At 1 it is what skipping the
    /// rest grants, the running step counting in full.
    std::int64_t ExperienceLeft(int judgement) const;

    /// The steps still to play; the head is the one running.
    std::vector<MaintainType> mMaintainNeedExcutes;
    std::int64_t mChooseMaintainHorseUid = 0;
    /// The level the treatment began at, and the experience gained since.
    int mHorseHoofLevel = 0;
    std::int64_t mHorseHoofAddExp = 0;
    std::int64_t mMaxMaintenanceCount = 0;
};

} // namespace paddock
