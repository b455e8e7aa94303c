#pragma once

#include "model/Command.h"
#include "model/training/TrainInfo.h"

#include <cstdint>

namespace paddock {

namespace ApiHelper {

/// The screens start a run only while none exists. The tutorial's run has its own length and no events.
void StartTrainHorses(const HorseUIDs& horseUids, bool isHasGuide, const CodeCallback& callback = {});
/// The speed of the run while its button is held; at any other time the run goes at 1.
inline constexpr float kTrainHeldSpeed = 3;
/// Sets the speed of the training clock, 1 or `kTrainHeldSpeed`, and ignores any other; above 1 the ground runs fast
/// too.
void TrainAddSpeed(float addSpeed);
void StartSuperSpeedTrain();
/// One more run, for a training ticket or, without one, for an advert (`PaidExtra::TrainRun`).
void AddTrainTimes(bool isAds, const CodeCallback& callback = {});
/// Ends the countdown and pays what its bubbles would have. The run must still be collected.
void QuicklyCompleteTrainHorses();
/// Collects a finished run.
void EndTrainHorses(int mulpitle, const CodeCallback& callback = {});
/// Pays for a building's next level. Refuses at the last level, and the first level of a new stage until the other
/// buildings have caught up (`IsAllBuildingReachLevel`).
void UpLevelTrain(BuildingType buildType, const CodeCallback& callback = {});
/// Counts training adverts; answers the UID of the horse that a milestone grants, else 0.
void AddTrainAdsTimes(int times, const NumberCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// Whether every building that is unlocked and built stands at `level` or above: what a building at that level waits
/// for before it goes on to its next stage. Locked buildings and those not built yet do not hold it back.
bool IsAllBuildingReachLevel(int level);
/// What `UpLevelTrain` would answer now for the building.
Verdict CanUpLevelTrain(BuildingType buildType);

/// Whether a run may take a horse in that slot, counted from 1.
Verdict CanUseTrainSlot(int slotNumber);
/// The horses to propose for a run: those of the last run that are still free, then `needCount` more.
HorseUIDs GetTrainHorses(int needCount);
/// The summed gold income of the buildings.
std::int64_t GetBuildGold();
/// With horses, `GetBuildGold`. Without, that income scaled by the account level: the unit of most gold rewards.
std::int64_t GetBuildingGoldReward(const HorseUIDs& myHorseUIDs = {});
float GetTrainExpReward();
float GetTrainHorseExp(const TrainHorseInfo& trainHorse);
/// What collecting the run at that multiple gives the horse.
float GetTrainHorseExp(const TrainHorseInfo& trainHorse, int multiple);
/// The building's income raised by the horses' bonus.
std::int64_t GetTrainGoldReward(const HorseUIDs& uids);
/// The horses' gold bonus in whole percent: the sum of each one's, which is rounded once, here, for every screen.
int GetTrainHorseGoldPercent(const HorseUIDs& uids);
int GetTrainOneHorseGoldPercent(std::int64_t uid);
float GetBuildGoldPercent();
/// The chance that a bubble taps itself.
float GetAutioClickTrainBehavior();

} // namespace GameFunction

} // namespace paddock
