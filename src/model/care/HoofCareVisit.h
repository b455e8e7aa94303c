#pragma once

#include "StaticData/HoofCareTables.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace paddock {

/// How the timing bar runs through a step that shows it, drawn as the step starts.
struct CareBarTuning {
    /// The cursor's speed in units a second; a positive one starts it rightwards from the left end.
    float speed = 0;
    /// The widths of the common and the good zone, as shares of their widths on the screen's template.
    float commonZone = 0;
    float goodZone = 0;
};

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

    /// Whether the treatment grants so much now: an action of the running step, however judged, or the rest skipped
    /// (`ExperienceLeft` at 1).
    bool IsExperienceDue(std::int64_t exp) const;

    /// Whether a step shows the timing bar, decided as it starts by the chance of the player's level. The knife and the
    /// file never show it, and draw nothing for it.
    static bool ShowsBar(MaintainType step);
    /// The cursor's speed and the zones' widths for a step that shows the bar, drawn by the weights of the player's
    /// level; none for a step without a row, whose bar keeps what it had.
    static std::optional<CareBarTuning> DrawBarTuning(MaintainType step);
    /// The experience of one action of a step judged `judgement` (1 a miss, as every action is while the bar is
    /// hidden, 2 common, 3 perfect); 0 for a judgement that the step has no score for.
    static int ActionExperience(MaintainType step, int judgement);
    /// Draws how many actions a step whose count varies takes in this treatment, the broken nails 2 to 4 and the
    /// wounds 1 to 3, and keeps it; the treatment's first frame draws both, planned or not. Any other step answers its
    /// count and draws nothing.
    int DrawActionCount(MaintainType step);
    /// How many actions a step takes in this treatment: taps, cuts, nails, slices or strokes, each earning its
    /// experience and its share of the mood. A varying one not yet drawn takes none.
    int ActionCount(MaintainType step) const;

    /// The steps still to play; the head is the one running.
    std::vector<MaintainType> mMaintainNeedExcutes;
    std::int64_t mChooseMaintainHorseUid = 0;
    /// The level the treatment began at, and the experience gained since.
    int mHorseHoofLevel = 0;
    std::int64_t mHorseHoofAddExp = 0;
    std::int64_t mMaxMaintenanceCount = 0;

private:
    /// What was drawn for the steps whose count varies.
    std::map<MaintainType, int> mDrawnActionCounts;
};

} // namespace paddock
