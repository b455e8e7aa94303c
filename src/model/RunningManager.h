#pragma once

#include "framework/CustomBehaviour.h"
#include "model/adventures/AdventureChoice.h"
#include "model/care/HoofCareVisit.h"
#include "model/ladder/LadderMatch.h"
#include "model/market/MarketVisit.h"
#include "model/meeting/MeetingRace.h"
#include "model/races/ChapterRace.h"
#include "model/screens/HubVisit.h"
#include "model/tolvane/TolvaneMatch.h"
#include "model/training/TrainingPace.h"

#include <string>
#include <utility>

namespace paddock {

/// The state of the run that is not saved, one part for each mode in that mode's folder, and the screen to come back
/// to. It also makes time pass, with one tick a second and one a frame. It outlives every scene.
///
/// Screens and scenes read the parts' fields and change them only through the parts' operations, which the model's
/// commands call as well; a mode's screens need only their own part, from its `Current()`.
class RunningManager final : public CustomBehaviour,
                             public HubVisit,
                             public ChapterRace,
                             public MarketVisit,
                             public HoofCareVisit,
                             public TrainingPace,
                             public LadderMatch,
                             public TolvaneMatch,
                             public MeetingRace,
                             public AdventureChoice {
public:
    /// Made on first use.
    static Ref<RunningManager> Instance();

    /// Call once the tables are loaded, before `UserModel::Init`.
    void InitStaticData();
    /// Call after `UserModel::Init`; time starts to pass.
    void Init();
    void StartTimeScheduler();
    void SecondTick();
    void TrainingTick();

    /// Whether the player is looking at the training ground with nothing in the way.
    bool IsShowTrainResult() const;
    /// Starts the tutorial of the first account level-up when its moment has come.
    void IsTriggerAccountLevelUp();

    /// A developer's override: the next foal or market horse is of that kind.
    void ForceNextHorseID(std::string horseID) { NextGainHorseID = std::move(horseID); }
    /// The override, which is then used up; empty when there is none.
    std::string TakeForcedHorseID() { return std::exchange(NextGainHorseID, {}); }

    bool mIsInited = false;
    std::string CurScene;
    /// A developer's override: the horse id that the next foal or market horse takes.
    std::string NextGainHorseID;

private:
    void Wake() override;
    /// At the end of each frame, saves what the player did in it, so that no way out of the game undoes what was
    /// seen paid.
    Task<> SaveEachAction();

    DESCRIBE(RunningManager, CustomBehaviour)
};

} // namespace paddock
