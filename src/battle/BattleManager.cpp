/*
 * Keeps a scene's logic objects in one list: registering gives an object its key, and each update
 * advances them all, drops the inactive ones and then refreshes the depths. Init must come before
 * the first BattleUpdate, which returns at once until then. Race is reached through the function
 * that InstallRace stores, and throws without one.
 */
#include "battle/BattleManager.h"

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace paddock {

BattleManager& BattleManager::Instance() {
    return Single<BattleManager>();
}

namespace {

BattleManager& (*gRace)() = nullptr;

} // namespace

BattleManager& BattleManager::Race() {
    if (!gRace)
        throw std::logic_error("no race has been installed");
    return gRace();
}

bool BattleManager::InstallRace(BattleManager& (*race)()) {
    gRace = race;
    return true;
}

// Keys start again at 1, so a key kept from an earlier visit can name another object. With
// mIsPause cleared, a late Resume changes nothing.
void BattleManager::Init() {
    mIsPause = false;
    mTimeScale = 1;
    mBattleTimeRate = 1;
    mBattleObjectList.clear();
    uniqueObjectKey = 1;
    uniqueSkillKey = 1;
    mLineMsg.clear();
    mBuildingIsUse.fill(false);
    mBattleHorseObjectUnitList.clear();
    mIsInitFinish = true;
}

std::shared_ptr<BattleBaseObjectData> BattleManager::CreateHorseData(std::string_view mod) {
    const auto horse = std::make_shared<BattleHorseObjectData>();
    AddHorseData(horse, mod);
    return horse;
}

void BattleManager::AddHorseData(const std::shared_ptr<BattleHorseObjectData>& horse, std::string_view mod) {
    horse->Init();
    horse->mUnitId = BattleUnitObjectData::kDefaultUnitId;
    if (!mod.empty()) {
        horse->mUnitMod = mod;
        Log::Debug("CreateHorseData data.UnitMod === {}", mod);
    }
    horse->mBaseType = BattleBaseObjectType::UNIT;
    horse->mCampType = BattleObjectCampType::ENEMY;
    AddBattleObjectData(horse);
}

void BattleManager::AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) {
    data->mUniqueKey = uniqueObjectKey++;
    mBattleObjectList.push_back(std::move(data));
}

void BattleManager::DestroyUnitByKey(int key) {
    // Retiring leaves the object in the list until UpdateObjects drops it; an unknown key does
    // nothing.
    for (const auto& data : mBattleObjectList) {
        if (data->mUniqueKey == key)
            data->Retire();
    }
}

void BattleManager::GetUnitsExcept(const BattleBaseObjectData* except,
                                   std::vector<BattleUnitObjectData*>& units) const {
    units.clear();
    for (const auto& data : mBattleObjectList) {
        if (data.get() != except && data->mIsActive && data->mBaseType == BattleBaseObjectType::UNIT) {
            // The type is a plain field, so the cast is checked too, and a UNIT of another class
            // is passed over.
            if (auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get()))
                units.push_back(unit);
        }
    }
}

BattleUnitObjectData* BattleManager::GetRandomUnitExcept(const BattleBaseObjectData* except) const {
    std::vector<BattleUnitObjectData*> units;
    GetUnitsExcept(except, units);
    return units.empty() ? nullptr : Dice().Pick(units);
}

void BattleManager::BattleUpdate(float time) {
    if (!mIsInitFinish)
        return;

    if (mTrainState == TrainState::WAIT_FINISH)
        WaitFinishUpdate();
    else if (mTrainState == TrainState::TRAINING)
        TrainingUpdate();
    UpdateObjects(time);
}

void BattleManager::UpdateObjects(float time) {
    // Indexed, with the size read anew, because an update may add objects: that would break
    // iterators, and the newcomers get their first update in this same pass.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i)
        mBattleObjectList[i]->BattleUpdate(time);
    // Dropped only after the pass, so that no element shifts under the loop.
    std::erase_if(mBattleObjectList, [](const auto& data) { return !data->mIsActive; });
    BattleHierarchyUpdate();
}

void BattleManager::BattleHierarchyUpdate() {
    for (const auto& data : mBattleObjectList)
        data->UpdateDepth();
}

void BattleManager::Pause() {
    // A second Pause must not save again: it would store the 0 set below, and Resume would leave
    // time standing.
    if (std::exchange(mIsPause, true))
        return;
    mPauseTimeScale = TimeScale();
    mTimeScale = 0;
}

void BattleManager::Resume() {
    if (std::exchange(mIsPause, false))
        mTimeScale = mPauseTimeScale;
}

} // namespace paddock
