#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <string>

namespace paddock {

enum class StableHorseSlotStatue : int { Horse, Free, Ads, Lock };

/// Where experience takes a horse: its level and what is left towards the next, and how much of it was taken.
struct HorseExpGain {
    int level = 0;
    float exp = 0;
    /// Nothing for a horse at the level cap.
    float taken = 0;
};

namespace ApiHelper {

void AddHorseExp(std::int64_t horseUID, float exp, const CodeCallback& callback = {});
void AddHorseTalent(std::int64_t horseUID, const TalentPtr& talent);
/// Gives no answer for an empty id or an unknown horse.
void RemoveHorseTalent(std::int64_t horseUID, const std::string& talentID, const CodeCallback& callback = {});
/// Gives no answer for an empty id.
void UpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID, const CodeCallback& callback = {});
void SetMyHorseIsOld(std::int64_t horseUID);
/// Answers once the platform's word check has; gives no answer for an unknown horse.
void SetHorseName(std::int64_t horseUID, const std::string& name, const CodeCallback& callback = {});
void PutOnShelf(std::int64_t horseUID, const CodeCallback& callback = {});
void PutOffShelf(std::int64_t horseUID, const CodeCallback& callback = {});
/// A quick sale pays half as much again.
void SellHorse(std::int64_t horseUID, bool isQuick, const CodeCallback& callback = {});
/// One more stall for an advert, up to "Ad_Field_Stable_Max" in all (`CanAddMyHorseSlotCount`).
void AddMyHorseSlotCount(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

Verdict CanAddMyHorseSlotCount();
/// The query form of `UpLevelHorseTalent`.
Verdict CanUpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID);

bool HorseIsTraining(std::int64_t horseUID);
bool HorseIsOnShelf(std::int64_t horseUID);
bool HorseIsBreeding(std::int64_t horseUID);
/// Owned, and neither for sale nor breeding.
bool HorseIsAvailable(std::int64_t horseUID);
/// Whether the horse may go on the shelf, or be sold from the stable: neither breeding nor training, and not the last
/// horse in the stable.
Verdict CanPutOnShelf(std::int64_t horseUID);
Verdict CanSellHorse(std::int64_t horseUID);
bool IsHaveTiredValue(std::int64_t horseUID);
/// The most tiredness that a horse takes.
float GetTiredValueLimit();
/// The most stalls that adverts open.
int GetMaxHorseSlotCount();
int GetHorseMaxLevel(int accountLevel);
bool HorseIsMaxLevel(int level);
/// The experience a horse needs to leave a level.
float GetHorseUplevelExp(const std::string& horseID, int level);
/// What `gain` does for a horse of that kind at that level and experience; `UserModel::AddHorseExp` pays by it. The
/// level cap takes no experience, and keeps none.
HorseExpGain GetHorseExpGain(const std::string& horseID, int level, float exp, float gain);
int GetHorseHealthy(const HorsePtr& horse);
/// Up to five free horses, best race score first.
HorseUIDs GetHightQualityHorses();

} // namespace GameFunction

} // namespace paddock
