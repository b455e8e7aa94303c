#pragma once

#include "model/training/TrainInfo.h"

#include <string>

/// What the account level and the chapters have opened. A key that no table lists is open. With `isShowTip`, a check
/// that fails tells the player what it takes.
namespace paddock::GameFunction {

/// The account level at which the key's count reaches `value`; 0 when it is never listed.
int GetUnLockFunctionLevel(const std::string& key, int value = 1);
bool IsUnlockFunctionByAccountLevel(const std::string& key, bool isShowTip = false);
/// The chapter that must be passed to open the key; 0 when there is none.
int GetUnLockFunctionChapter(const std::string& key, bool isShowTip = false);
bool IsUnlockFunctionByChapter(const std::string& key, bool isShowTip = false);

bool IsUnLockSellFunction(bool isShowTip = false);
bool IsUnLockPvp(bool isShowTip = false);
bool IsUnLockHorseBooks(bool isShowTip = false);
bool IsUnLockRacetrackFunction(const std::string& racetrackId, bool isShowTip = false);
/// "马场等级N解锁", for a market course that is locked.
std::string GetRacetrackUnlockTip(const std::string& racetrackId);
bool IsUnLockBuilding(BuildingType buildingType, bool isShowTip = false);
bool IsUnLockTrainFunction(bool isShowTip = false);
bool IsUnLockBreedFunction(bool isShowTip = false);
bool IsUnLockMaintainFunction(bool isShowTip = false);
/// Idle gold.
bool IsUnLockHuangUp(bool isShowTip = false);
bool IsUnLockSignInFunction(bool isShowTip = false);
bool IsUnLockTolvaneSaiMa(bool isShowTip = false);
bool IsUnLockTrainSuperSpeedFunction(bool isShowTip = false);
/// The horse meeting, which the settings may switch off altogether.
bool IsUnLockSaiMaDaHui(bool isShowTip = false);
bool IsMeetingDisabled();
bool IsUnLockDailyOnlineFunction(bool isShowTip = false);
/// The horse given for time played.
bool IsUnLockGoldOnLinenFunction(bool isShowTip = false);
/// The handbook.
bool IsUnLockAllHorsePic(bool isShowTip = false);
bool IsUnLockDailyTaskFunction(bool isShowTip = false);
bool IsUnLockShowPlaqueAd();
/// The adventures as a whole.
bool IsUnLockSmallGame(int accountLevel, bool isShowTip = false);
bool IsUnlockAdventureGame(const std::string& partyDataID);
/// The racetrack hub, open once any of its modes is.
bool IsUnLockMaFang(bool isShowTip = false);

/// The last market course before the first locked one; empty when the first is locked.
std::string GetMaxUnlockRacetrack();
int GetUnlockRacetrackMaxQuality();
/// The line that names the training event a building brings; empty when it brings none.
std::string GetUnLockGetEventDes(BuildingType buildingType);
/// 1 for what is built, 2 for who is recruited.
int GetIsCanZhaoMuOrCanBuilding(BuildingType buildingType);

/// Whether the stable has a free place. With `isShowTip`, a full stable offers the player a way out.
bool StableSlotIsEnough(bool isShowTip = false);
int GetStableSlotCount(int accountLevel);
int GetBreedSlotCount(int accountLevel);
int GetSellSlotCount(int accountLevel);
int GetTrainSlotCount(int accountLevel);
int GetAssessmentSlotCount(int accountLevel);
int GetAssessmentAskTimes(int accountLevel);
int GetCheerSpurtCount(int accountLevel);

} // namespace paddock::GameFunction
