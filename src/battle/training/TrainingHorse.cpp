// What a horse does on the training ground: it picks an action, goes there, and leaves when the run is over.

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/HorseStatusExecutions.h"
#include "battle/training/LandBuildings.h"
#include "battle/training/TrainingGround.h"
#include "battle/training/WaterBuildings.h"
#include "engine/scene/Node.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {
namespace {

// The Type that marks a mood in the action table.
constexpr int kMoodActionType = 3;
// The weight of each open building. At a coefficient of 1 a mood weighs 50, half as much.
constexpr int kUsualWeight = 100;
/// A bubble above this would be under the top bar.
constexpr float kHighestMoodY = 6.7f;

/// Something that a horse may pick: a visit to a building, or else a mood. Its id is a key of the action table.
struct Action {
    std::string_view id;
    BuildingType building = BuildingType::None;
    // Read only when there is no building.
    HorseStatusType mood = HorseStatusType::NONE;
    // Left false for the troughs, which are therefore open without asking the manager.
    bool mustBeBuilt = false;
};

// DrawAction builds its weights in this order and uses the drawn index on this same table.
constexpr Action kActions[] = {
    {.id = "GotoDrink", .building = BuildingType::RestaurantDrink},
    {.id = "GotoEat", .building = BuildingType::RestaurantEat},
    {.id = "StatusSleep", .mood = HorseStatusType::SLEEP},
    {.id = "StatusHungry", .mood = HorseStatusType::HUNGRY},
    {.id = "StatusLove", .mood = HorseStatusType::LOVE},
    {.id = "StatusRoast", .mood = HorseStatusType::ROAST},
    {.id = "StatusFangShui", .mood = HorseStatusType::ENDURE},
    {.id = "GotoSwim", .building = BuildingType::Swim, .mustBeBuilt = true},
    {.id = "GotoPool", .building = BuildingType::Pool, .mustBeBuilt = true},
    {.id = "GotoSlope", .building = BuildingType::Slope, .mustBeBuilt = true},
    {.id = "GotoObstacle", .building = BuildingType::Obstacle, .mustBeBuilt = true},
    {.id = "GotoCircle", .building = BuildingType::Circle, .mustBeBuilt = true},
    {.id = "GotoPower", .building = BuildingType::Power, .mustBeBuilt = true},
};

// Goes by the type in the static data, not by kActions. An empty id, as before the first draw, and
// an unknown one are no moods.
bool IsMood(std::string_view id) {
    const Static_HorseAction_t* row = id.empty() ? nullptr : StaticDataInterface::HorseAction.GetHorseActionByID(id);
    return row && row->Type == kMoodActionType;
}

std::string_view DrawAction(std::string_view last, bool allowsMood) {
    // Zero straight after a mood, so two moods do not follow each other.
    const int moodWeight = allowsMood && !IsMood(last) ? ToInt(BubbleCoefficient() * kBubblePercent) : 0;

    std::vector<int> weights;
    for (const Action& action : kActions) {
        const bool isOpen =
            action.id != last && (!action.mustBeBuilt || BattleManager::IsCanGoBuilding(action.building));
        // Closed actions keep a zero instead of being left out, so that indices still match
        // kActions. After GotoDrink with nothing built and a coefficient of 1, the weights are 100
        // for GotoEat and 50 for each of five moods, so eating comes up 100 times in 350. The last
        // action is barred, but that can shut only one trough, so the other stays open.
        weights.push_back(!isOpen ? 0 : IsMood(action.id) ? moodWeight : kUsualWeight);
    }
    return kActions[RandomHelper::RandomWeightsIndex(weights)].id;
}

/// The tutorial sends its horse round the circle and the others to eat, and after that has them all stand.
std::string_view GuidedAction(int guideHorseId) {
    if (!BattleManager::Instance().mIsGuideNeedGoToTrainBuilding)
        return {};
    return guideHorseId == 1 ? "GotoCircle" : "GotoEat";
}

HorseActionType GoingTo(BuildingType building) {
    // The numbering of HorseActionType must follow this scheme: a building with the value 2 gives
    // 201 on the way and, in Inside, 203.
    return static_cast<HorseActionType>(static_cast<int>(building) * 100 + 1);
}

HorseActionType Inside(BuildingType building) {
    return static_cast<HorseActionType>(static_cast<int>(building) * 100 + 3);
}

HorseActionType Showing(HorseStatusType status) {
    // Moods start at 10000, clear of the buildings as long as those have values below 100.
    return static_cast<HorseActionType>(static_cast<int>(status) + 10000);
}

} // namespace

void BattleHorseObjectData::UpdateAI(float time) {
    if (!mBattleHorseObjectUnit)
        return;
    BattleUnitObjectData::UpdateAI(time);

    // The frame that brings the timer to zero still returns, so the horse first acts on the frame
    // after.
    if (mWaitTimer != 0) {
        mWaitTimer = std::max(mWaitTimer - time, 0.0f);
        return;
    }
    if (!std::exchange(mIsAlreadyInitHorseHair, true))
        mBattleHorseObjectUnit->ChangeHorseHair();

    // Leaving comes before choosing, so a horse that is due to go picks nothing new.
    if (mIsNeedExit)
        UpdateLeaving();
    else if (!mIsControll && IsNotHaveAction())
        ChooseAction();

    // Comes after the choice, so a route picked in this frame is already followed in it.
    UpdateMove(time);
    UpdateAutoClickHorse(time);
}

void BattleHorseObjectData::ChooseAction() {
    // The exchange stands first so that the flag is cleared even when the horse is too high up for
    // a bubble. The first action is thus no mood.
    const bool allowsMood = !std::exchange(mIsFirstAction, false) && mPos.y < kHighestMoodY;
    mLastAction =
        BattleManager::Instance().mIsGuideTrain ? GuidedAction(mGuideHorseId) : DrawAction(mLastAction, allowsMood);

    const auto chosen = std::ranges::find(kActions, mLastAction, &Action::id);
    // Reached with the empty id of the tutorial: the horse does nothing and is asked again while
    // it has no action.
    if (chosen == std::end(kActions))
        return;
    if (chosen->building != BuildingType::None)
        GotoBuildingByType(chosen->building);
    else
        StartHorseStatus(chosen->mood);
}

void BattleHorseObjectData::UpdateLeaving() {
    // A visit under way is played to its end before the horse heads for the exit.
    if (IsNotHaveAction()) {
        StartNavigationToTarget(BattleManager::Instance().Ground().mExitObject->Position());
        mHorseActionType = HorseActionType::Exit;
        mFinishMoveLineCallBack = [this] { FinishGotoExit(); };
    } else if (mIsNeedClickBubble && IsHaveExecuteAction()) {
        // Nobody needs to wait for a tap any more, so the bubble is lowered early and unpaid, and
        // the activity can go on to its end.
        mCurAction->TimeOver();
    }
}

void BattleHorseObjectData::FinishGotoExit() {
    mIsAlreadyExit = true;
    mExpEffects.mIsStart = false;
    mGoldEffects.mIsStart = false;
}

void BattleHorseObjectData::GotoBuildingByType(BuildingType building) {
    // A horse that is still moving along a line only ends that move here; no route to the building
    // is started in this call.
    if (mHorseUnitState == HorseUnitState::LINE_MOVE) {
        FinishMoveByLineMsg();
        return;
    }
    mHorseActionType = GoingTo(building);
    StartNavigationToTarget(GetBuildingEnterPosByType(building));
    mFinishMoveLineCallBack = [this, building] { CheckEnterBuilding(building); };
}

void BattleHorseObjectData::CheckEnterBuilding(BuildingType building) {
    BattleManager& manager = BattleManager::Instance();
    // Checked on arrival, because another horse may have gone in during the walk.
    const auto visit = manager.IsBuildingUnuse(building) ? GetBuildingExecutionByType(building) : nullptr;
    if (!visit) {
        // Taken, or without an execution: the horse is free to choose again.
        mHorseActionType = HorseActionType::Nothing;
        return;
    }

    // Marks the building as taken before the visit starts. The lane goes along with every visit,
    // though only the wheel's reads it.
    manager.EnterBuilding(building);
    StartAction(visit, {{kPowerLaneParameter, manager.mBuildingPowerType}});
    // Must follow StartAction, which has handed this horse its lane by then. The next horse gets
    // the other lane, where this one leaves the wheel.
    if (building == BuildingType::Power)
        manager.ChangeBuildingPowerType();
    mHorseActionType = Inside(building);
}

void BattleHorseObjectData::StartHorseStatus(HorseStatusType status) {
    const auto mood = GetHorseStatusExecutionByType(status);
    // Tested before the move is touched, so an unknown mood interrupts nothing.
    if (!mood)
        return;
    if (mHorseUnitState == HorseUnitState::LINE_MOVE) {
        // Its callback would take a building that the horse is never going to leave.
        mIsNotDealMoveToTargetCallBack = static_cast<bool>(mFinishMoveLineCallBack);
        FinishMoveByLineMsg();
    }
    StartAction(mood, {});
    mHorseActionType = Showing(status);
}

void BattleHorseObjectData::StartAction(std::shared_ptr<BattleExecution> execution, Parameters parameters) {
    // The order matters: Init reads both the parameters, such as the wheel's lane, and the
    // creator, from which it gets its horse. Only a prepared execution is handed to
    // StartNewAction.
    execution->SetParameter(std::move(parameters));
    execution->mCreater = this;
    execution->Init();
    StartNewAction(std::move(execution));
}

// Gives the marker on the road, where navigation ends; the execution walks the horse in from
// there. For the wheel it depends on the manager's current lane. A type without a building gives
// the zero vector.
Vec3 BattleHorseObjectData::GetBuildingEnterPosByType(BuildingType building) {
    const BattleManager& manager = BattleManager::Instance();
    const TrainingGround& ground = manager.Ground();
    switch (building) {
    case BuildingType::Swim:
        return ground.mSwimRoadEntranceObject->Position();
    case BuildingType::Pool:
        return ground.mPoolRoadObject->Position();
    case BuildingType::Slope:
        return ground.mSlopeRoadEntranceObject->Position();
    case BuildingType::Obstacle:
        return ground.mObstacleRoadEntranceObject->Position();
    case BuildingType::Circle:
        return ground.mRoadCircleEntranceObject->Position();
    case BuildingType::Power:
        return (manager.mBuildingPowerType == 1 ? ground.mPowerRoadEntranceObject1 : ground.mPowerRoadEntranceObject2)
            ->Position();
    case BuildingType::RestaurantDrink:
        return ground.mRoadRestaurantDrinkObject->Position();
    case BuildingType::RestaurantEat:
        return ground.mRoadRestaurantEatObject->Position();
    default:
        return {};
    }
}

// Makes a new object for each visit, since timers, rolls and bubble state belong to one visit.
// Null tells CheckEnterBuilding to let the horse go.
std::shared_ptr<BattleExecution> BattleHorseObjectData::GetBuildingExecutionByType(BuildingType building) {
    switch (building) {
    case BuildingType::Swim:
        return std::make_shared<BattleBuildingSwimExecution>();
    case BuildingType::Pool:
        return std::make_shared<BattleBuildingPoolExecution>();
    case BuildingType::Slope:
        return std::make_shared<BattleBuildingSlopeExecution>();
    case BuildingType::Obstacle:
        return std::make_shared<BattleBuildingObstacleExecution>();
    case BuildingType::Circle:
        return std::make_shared<BattleBuildingCircleExecution>();
    case BuildingType::Power:
        return std::make_shared<BattleBuildingPowerExecution>();
    case BuildingType::RestaurantDrink:
        return std::make_shared<BattleBuildingRestaurantDrinkExecution>();
    case BuildingType::RestaurantEat:
        return std::make_shared<BattleBuildingRestaurantEatExecution>();
    default:
        return nullptr;
    }
}

// Covers the five moods of kActions; ENDURE is played by the FangShui execution. For other values
// the null makes StartHorseStatus return without a change.
std::shared_ptr<BattleExecution> BattleHorseObjectData::GetHorseStatusExecutionByType(HorseStatusType status) {
    switch (status) {
    case HorseStatusType::SLEEP:
        return std::make_shared<HorseStatusExecution_Sleep>();
    case HorseStatusType::HUNGRY:
        return std::make_shared<HorseStatusExecution_Hungry>();
    case HorseStatusType::LOVE:
        return std::make_shared<HorseStatusExecution_Love>();
    case HorseStatusType::ROAST:
        return std::make_shared<HorseStatusExecution_Roast>();
    case HorseStatusType::ENDURE:
        return std::make_shared<HorseStatusExecution_FangShui>();
    default:
        return nullptr;
    }
}

} // namespace paddock
