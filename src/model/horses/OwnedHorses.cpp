/*
 * Carries out the changes to the horses that the player owns, each found by its UID in the
 * player's stable. A changed horse or list sets mDataIsChanged. Changes to level or talents also
 * refresh the stored price, which sales read later, and gains that tasks may count are reported to
 * them after the change is made. Removing a horse also clears the other places that refer to its
 * UID.
 */
#include "framework/helpers/IdGenerater.h"
#include "model/UserModel.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Stable.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/tasks/Tasks.h"

namespace paddock {

using namespace rules;

namespace {

// Must run after the change, since the price is worked out from the horse's present level and
// talents. Aptitude, tiredness and name play no part in it, so their setters do not call this.
void Reprice(UserModel& player, const MyHorsePtr& horse) {
    horse->price = GameFunction::GetHorseRealPrice(horse);
    player.mDataIsChanged = true;
}

} // namespace

MyHorsePtr UserModel::FindHorse(std::int64_t horseUID) const {
    return mMyHorseInfos.Get(horseUID);
}

std::int64_t UserModel::AddHorse(const HorsePtr& horse) {
    const HorseBaseInfo& source = Require(horse, "horse");
    const Static_Horse_t& row = Require(Tables::Horse.GetSingleDataByID(source.ID), "horse row");

    auto owned = std::make_shared<MyHorseInfo>();
    // Copies only the part that every horse has, so what belongs to a market offer stays behind.
    // The talents are shared pointers, so both horses refer to the same talent objects. It comes
    // before the lines below, which replace some of the copied values; the price is kept as it
    // came.
    static_cast<HorseBaseInfo&>(*owned) = source;
    // Ids are made from the clock, which may have been set back since the save.
    do {
        owned->UID = IdGenerater::GenerateId();
    } while (mMyHorseInfos.Contains(owned->UID));
    owned->name = row.Name;
    owned->tiredValue = 0;
    owned->maintainValue = 0;
    owned->isNew = true;
    mMyHorseInfos.Set(owned->UID, owned);
    mDataIsChanged = true;

    // The tasks are told once the horse is in the stable, so that a handler that looks there finds
    // it.
    AddSampleTaskInfo(row.HorseType);
    UpdateSampleHorseQuality(row.HorseType, row.Quality);
    GameFunction::ExecTaskEvent(TaskType::HasTalentLevelByHorseID, 1, kAnyCondition, row.HorseType);
    GameFunction::ExecTaskEvent(TaskType::HorseQualityCount, 1, row.Quality);
    GameFunction::ExecTaskEvent(TaskType::HorseKindCount);
    GameFunction::ExecTaskEvent(TaskType::ZiZhiScoreCount);
    return owned->UID;
}

void UserModel::RemoveMyHorse(std::int64_t horseUID) {
    // A UID that is left only among the horses in training is still cleaned up.
    if (!mMyHorseInfos.Contains(horseUID) && !mTrainHorseInfos.Contains(horseUID))
        return;
    mMyHorseInfos.Remove(horseUID);
    mOnShelfHorseInfos.Remove(horseUID);
    mTrainHorseInfos.Remove(horseUID);
    std::erase(mLastTrainHorseUIDs, horseUID);
    // 0 stands for no last race horse.
    if (mLastRaceHorseUID == horseUID)
        mLastRaceHorseUID = 0;
    // A breeding cannot go on without one of its parents, so each house that has this horse as a
    // parent is cancelled.
    for (const int house : mBreedInfos.Keys())
        if (mBreedInfos.Get(house)->HasParent(horseUID))
            CancleBreed(house);
    RemoveTrainEventByHorseIUD(horseUID);
    mDataIsChanged = true;
}

void UserModel::AddHorseExp(std::int64_t horseUID, float exp) {
    const MyHorsePtr horse = FindHorse(horseUID);
    // At the highest level further experience is dropped, not stored.
    if (!horse || GameFunction::HorseIsMaxLevel(horse->level))
        return;
    // The gain may span several levels, so both the level and the experience left in it are taken
    // from the result.
    const HorseExpGain after = GameFunction::GetHorseExpGain(horse->ID, horse->level, horse->curExp, exp);
    horse->level = after.level;
    horse->curExp = after.exp;
    Reprice(*this, horse);
}

void UserModel::AddHorseTalent(std::int64_t horseUID, const TalentPtr& talent) {
    if (const MyHorsePtr horse = FindHorse(horseUID); horse && talent) {
        horse->talentInfos.push_back(talent);
        Reprice(*this, horse);
    }
}

void UserModel::RemoveHorseTalent(std::int64_t horseUID, const std::string& talentID) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        // Erases by pointer, so another talent object with the same ID stays. When none is found
        // the horse is still repriced.
        if (const TalentPtr talent = FindTalent(horse->talentInfos, talentID))
            std::erase(horse->talentInfos, talent);
        Reprice(*this, horse);
    }
}

void UserModel::UpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        // No highest level is applied here; callers decide whether the talent may still rise.
        if (const TalentPtr talent = FindTalent(horse->talentInfos, talentID))
            ++talent->talentLevel;
        Reprice(*this, horse);
    }
}

void UserModel::AddHorseZiZhi(std::int64_t horseUID, AttributeType attribute, float amount) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        // The amount goes to exactly the code given. Aptitudes are read from parts such as
        // SpeedBase or SpeedPct, so an amount under plain Speed would not count in them.
        horse->attributes.Ensure(attribute) += amount;
        mDataIsChanged = true;
        GameFunction::ExecTaskEvent(TaskType::ZiZhiScoreCount);
    }
}

void UserModel::UpdateHorseAttribute(std::int64_t horseUID, AttributeType attribute, float value) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        AttributeMap& parts = horse->attributes;
        // Takes the value away rather than setting it: 30 with a value of 12 becomes 18. A part
        // that the horse lacks becomes 0, not -12.
        const float lowered = parts.Contains(attribute) ? parts.Get(attribute) - value : 0;
        parts.Set(attribute, lowered);
        mDataIsChanged = true;
    }
}

void UserModel::AddHorseTiredValue(std::int64_t horseUID, float amount) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        // A negative amount rests the horse. The result stays between 0 and the limit: with a
        // limit of 100, 95 + 10 gives 100 and 5 - 10 gives 0.
        horse->tiredValue = std::max(0.0f, std::min(horse->tiredValue + amount, GameFunction::GetTiredValueLimit()));
        mDataIsChanged = true;
    }
}

void UserModel::SetMyHorseIsOld(std::int64_t horseUID) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        horse->isNew = false;
        mDataIsChanged = true;
    }
}

void UserModel::SetHorseName(std::int64_t horseUID, const std::string& name) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        horse->name = name;
        mDataIsChanged = true;
    }
}

void UserModel::PutOnShelf(std::int64_t horseUID) {
    // A horse already on the shelf keeps its running countdown; putting it up again does not
    // restart it.
    if (FindHorse(horseUID) && !mOnShelfHorseInfos.Contains(horseUID)) {
        mOnShelfHorseInfos.Set(horseUID, std::make_shared<OnShelfHorseInfo>(horseUID, ConfigLong("SaleTime")));
        mDataIsChanged = true;
    }
}

void UserModel::PutOffShelf(std::int64_t horseUID) {
    // Only a horse that was really on the shelf makes the save dirty.
    if (mOnShelfHorseInfos.Remove(horseUID))
        mDataIsChanged = true;
}

void UserModel::SellHorse(std::int64_t horseUID) {
    // Pays nothing itself. The price has to be read before this call, because GetSellHorsePrice
    // gives 0 once the horse is gone.
    RemoveMyHorse(horseUID);
}

void UserModel::AddMyHorseSlotCount(int count) {
    mMyHorseSlotCount += count;
    mDataIsChanged = true;
}

} // namespace paddock
