/*
 * Sets up the training ground, brings horses into it and drives it frame by frame. Start binds the
 * shared BattleManager first, because the later steps reach it through Manager(). InitBattle then
 * prepares decorations and building looks, resumes a training and looks for a result to show. Both
 * AddHorseUnit overloads go through AddOwnedHorse and AddHorseUnitByData, which build the view
 * before it is listed with the manager. After set-up, each tick updates the units first, then the
 * camera, the drawn line and the pending result.
 */
#include "scenes/training/TrainScene.h"

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Utils.h"
#include "framework/overlays/TransitionScene.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "scenes/training/TrainBuildingComponent.h"

namespace paddock {

REGISTER_CLASS(TrainScene)

namespace {

constexpr float kHorseScale = 0.35f;
constexpr float kEntryInterval = 2;
constexpr float kSaunterWait = 1;
constexpr float kBubbleHeight = 2;

/// The look of a building that has no record comes from the account level, shifted by `ornamentOffset`.
int LevelObjectIndex(int buildingId, int ornamentOffset) {
    const UserModel& player = UserModel::Instance();
    // A recorded building uses its own level: 0 or less gives the first look, and so does a level
    // without a table row. Without a record the account decides: an ornament of 3 with an offset
    // of -1 gives look 2. A negative result is left to ShowLevelObject, which clamps it.
    if (const auto record = player.mTrainBuildInfos.Get(static_cast<BuildingType>(buildingId))) {
        if (record->buildLevel <= 0)
            return 0;
        const auto* level = StaticDataInterface::BuildingLevel.GetBuild(buildingId, record->buildLevel);
        return level ? level->Stage : 0;
    }
    const auto* account = StaticDataInterface::MainLevel.GetMainLevel(player.mAccountLevel);
    return account ? Utils::IntParseByString(account->TrainOrnament) + ornamentOffset : 0;
}

const Static_HorseType_t* KindOf(const HorseBaseInfo& horse) {
    const Static_Horse_t* row = StaticDataInterface::Horse.GetSingleDataByID(horse.ID);
    return row ? StaticDataInterface::HorseType.GetHorseData(row->HorseType) : nullptr;
}

} // namespace

void TrainScene::Start() {
    BindManager(BattleManager::Instance());
    InitBattle();
    AudioManager::PlayBgMusic("Sound/MainBgm.mp3");
    // Set only after InitBattle, because FrameTick takes it as leave to update the units.
    mIsInitFinish = true;
    HubVisit::Current().MarkGuideActive();
}

void TrainScene::InitBattle() {
    InitUnits({mBattleCamera->LocalPosition().x, 0});
    InitSceneObject();

    if (BattleManager::CheckContinueTrain())
        Manager().ContinueTrain();
    // Remembered because the result may not be allowed on screen yet. The call below tries at
    // once, and BattleUpdate tries again on later ticks.
    mIsNeedShowTrainResult = BattleManager::CheckAlreadyFinishTrain();
    ShowTrainResultWhenDue();

    // The cover is lifted last, when the decorations and building looks are in place. There may be
    // none, and then nothing needs lifting.
    if (const auto cover = TransitionScene::Instance())
        cover->DoMaskOut();
}

void TrainScene::InitSceneObject() {
    for (const auto& building : mTrainBuildingComponentList) {
        // Looks that are about to be hidden get their units too, so a later change of stage only
        // has to switch nodes on and off.
        for (const Ref<Node>& levelObject : building->mBuildingLevelObject)
            AddDecorations(*levelObject);
    }
    // On entry, buildings without a record show one look lower than after ChangeBuilding, which
    // passes 0: an ornament of 3 gives look 2 here and look 3 there.
    ShowBuildings(-1);
    ShowRepairState();
}

void TrainScene::AddDecorations(const Node& levelObject) {
    for (const auto& child : levelObject.Children()) {
        // Children without this marker stay plain scenery and get no unit.
        const auto* config = child->TryGet<SceneUnitConfig>();
        if (!config)
            continue;

        const auto unit = CreateSceneUnit(*child);
        unit->Data().SetPos(child->Position());
        unit->Data().mBattleObjectHierarchyType = config->mBattleObjectHierarchyType;
        AddBattleUnit(unit);
    }
}

std::shared_ptr<BattleEffectObjectUnit> TrainScene::CreateSceneUnit(Node& decoration) {
    auto unit = std::make_shared<BattleEffectObjectUnit>();
    unit->InitByObj(decoration);
    return unit;
}

void TrainScene::ShowBuildings(int ornamentOffset) {
    for (const auto& building : mTrainBuildingComponentList)
        building->ShowLevelObject(LevelObjectIndex(building->mBuildingId, ornamentOffset));
    ShowPowerWheel();
}

// The lane outlives the scene, so the wheel must be put where the next horse will look for it.
void TrainScene::ShowPowerWheel() {
    // While the power building is in use the wheels are left as they are, so that none disappears
    // from under a horse.
    if (!Manager().IsBuildingUnuse(BuildingType::Power))
        return;
    const bool isBuilt = BattleManager::IsCanGoBuilding(BuildingType::Power);
    // At most one wheel shows, the one that matches the manager's current power type; before the
    // building is available both are hidden.
    mPowerWheelObjec1->SetActive(isBuilt && Manager().mBuildingPowerType == 1);
    mPowerWheelObjec2->SetActive(isBuilt && Manager().mBuildingPowerType == 2);
}

void TrainScene::ShowRepairState() {
    const int repairLevel = GameFunction::GetRepairLevel();
    // With a repair level of 5, an account at level 4 sees the damaged ground and no buildings,
    // and at level 5 the reverse.
    const bool isRepaired = UserModel::Instance().mAccountLevel >= repairLevel;
    mBadObject->SetActive(!isRepaired);
    for (const auto& building : mTrainBuildingComponentList)
        building->GetNode().SetActive(isRepaired);
    if (!isRepaired) {
        // One of the two signs is for level 2, and the other stands for any other repair level.
        mBadRepairLevelObject2->SetActive(repairLevel == 2);
        mBadRepairLevelObject3->SetActive(repairLevel != 2);
    }
}

void TrainScene::ChangeBuildingLevel(int buildingType, int stage) {
    for (const auto& building : mTrainBuildingComponentList) {
        if (building->mBuildingId == buildingType)
            building->ShowLevelObject(stage);
    }
    // The change may have made the power building available, so its wheel is worked out again.
    ShowPowerWheel();
}

void TrainScene::ChangeBuilding() {
    ShowBuildings(0);
}

void TrainScene::RepairTrainScene() {
    mBadObject->SetActive(false);
    for (const Ref<Node>& object : mSceneObjectList)
        object->SetActive(true);
}

TrainScene::HorseTask TrainScene::AddHorseUnit(std::int64_t uid, std::shared_ptr<TrainHorseInfo> info, int num) {
    // The horse is looked up by info->horseUID; the uid parameter is only stored beside the info
    // as the training record's key.
    const auto view = co_await AddOwnedHorse(info->horseUID, false);
    if (view) {
        view->mBattleHorseObjectData->mTrainHorseInfo = {uid, info};
        // Spaces out the entries: horse 0 gets no wait, horse 1 gets 2 and horse 3 gets 6.
        view->mBattleHorseObjectData->mWaitTimer = kEntryInterval * static_cast<float>(num);
    }
    co_return view;
}

TrainScene::HorseTask TrainScene::AddHorseUnit(std::int64_t uid, std::shared_ptr<MyHorseInfo>) {
    const auto view = co_await AddOwnedHorse(uid, true);
    if (view)
        view->mBattleHorseObjectData->mWaitTimer = kSaunterWait;
    co_return view;
}

TrainScene::HorseTask TrainScene::AddOwnedHorse(std::int64_t uid, bool isSaunter) {
    const MyHorsePtr owned = UserModel::Instance().FindHorse(uid);
    // Null covers three cases: the player has no such horse, its table row is missing, or its type
    // is. The null view returned then tells the AddHorseUnit overloads to set no timer.
    const Static_HorseType_t* kind = owned ? KindOf(*owned) : nullptr;
    if (!kind) {
        Log::Warning("The horse {} cannot be shown on the training ground", uid);
        co_return nullptr;
    }
    Log::Debug("AddHorseUnit AddHorseUnit data.Id === {}", kind->Id);
    Log::Debug("AddHorseUnit AddHorseUnit data.Mod === {}", kind->Mod);

    // The cast isn't checked at run time, so CreateHorseData has to return a BattleHorseObjectData
    // here.
    const auto horse = std::static_pointer_cast<BattleHorseObjectData>(Manager().CreateHorseData(kind->Mod));
    // Hair and tail must be set before the view is built, since AddHorseUnitByData applies the
    // hair as its last step.
    horse->mHorseHairType = owned->hairIndex;
    horse->mHorseTailType = owned->tailIndex;
    horse->mIsSaunter = isSaunter;

    const auto view = co_await AddHorseUnitByData(horse);
    // Listed only after the build has been awaited, so that loops over the list, such as the one
    // in EndGuideEvent, don't meet a half-built view.
    Manager().mBattleHorseObjectUnitList.push_back(view);
    co_return view;
}

TrainScene::HorseTask TrainScene::AddHorseUnitByData(std::shared_ptr<BattleHorseObjectData> data) {
    Log::Debug("AddHorseUnitByData uData.UnitMod === {}", data->mUnitMod);
    data->SetPosWithOutZ(kGate);

    const auto view = std::make_shared<BattleHorseObjectUnit>();
    // The click object and the hair need the finished unit, so both wait for this build.
    co_await BuildHorseUnit(view, data, kHorseScale);
    view->InitHorseClickObject();
    // The horse of a resumed run is in plain sight while it waits for its first move.
    view->ChangeHorseHair();
    co_return view;
}

void TrainScene::FrameTick() {
    CustomBehaviour::FrameTick();
    if (mIsInitFinish)
        BattleUpdate(BattleDeltaTime());
}

void TrainScene::BattleUpdate(float time) {
    // When UpdateUnits returns false, the camera, the line and the result are skipped for this
    // tick as well.
    if (!UpdateUnits(time))
        return;
    UpdateCameraScaleSize();
    UpdateDrawnLine();
    ShowTrainResultWhenDue();
}

void TrainScene::ShowTrainResultWhenDue() {
    if (mIsNeedShowTrainResult && BattleManager::CheckAlreadyFinishTrain() &&
        RunningManager::Instance()->IsShowTrainResult()) {
        // Cleared before the result is shown, so that later ticks don't open it again.
        mIsNeedShowTrainResult = false;
        Manager().ShowTrainResult();
    }
}

void TrainScene::StartGuideEvent(std::string_view guideID) {
    Log::Debug("StartGuideEvent guideID === {}", guideID);
    BattleManager& manager = Manager();
    if (guideID == "TrainGuideStart") {
        // Both flags outlast this call: FinishTrainBuild clears the building one in EndGuideEvent,
        // and ClickBubble there clears mIsGuideTrain.
        manager.mIsGuideTrain = true;
        manager.mIsGuideNeedGoToTrainBuilding = true;
    } else if (guideID == "FocusExp") {
        FocusGuideHorse(0);
    } else if (guideID == "LookBubble") {
        if (manager.mGuideHorseData)
            manager.mGuideHorseData->StartHorseStatus(HorseStatusType::SLEEP);
        // Reported even without a guide horse, so that the guide doesn't stay waiting for a
        // bubble.
        Guide::Instance().FinishedCommand(GuideCommand::WaitBubbleAppear);
    } else if (guideID == "FocusBubble") {
        FocusGuideHorse(kBubbleHeight);
    } else if (guideID == "ClickBubble") {
        manager.mIsGuideNeedClickBubble = true;
    }
}

void TrainScene::EndGuideEvent(std::string_view guideID) {
    Log::Debug("EndGuideEvent guideID === {}", guideID);
    BattleManager& manager = Manager();
    if (guideID == "FinishTrainBuild") {
        manager.mIsGuideNeedGoToTrainBuilding = false;
    } else if (guideID == "ClickBubble") {
        manager.mIsGuideTrain = false;
        // Every listed horse gets the click, not just the guide's own.
        for (const auto& view : manager.mBattleHorseObjectUnitList)
            view->mBattleHorseObjectData->ClickHorse("");
        manager.StopTrainAccelerate();
    }
}

void TrainScene::FocusGuideHorse(float height) {
    // A height of 0 puts the marker at the horse's position and 2 raises it to the bubble. Without
    // a guide horse it stays where it was.
    if (const auto& horse = Manager().mGuideHorseData)
        mGuideFoucsSprite->SetLocalPosition(horse->mPos + Vec3(0, height, 0));
}

} // namespace paddock
