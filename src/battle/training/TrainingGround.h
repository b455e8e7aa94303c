#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/scene/BattleScene.h"

namespace paddock {

class Animator;
class BattleHorseObjectUnit;
struct TrainHorseInfo;

/// The training ground as its horses know it: the places that they walk between, and the props that they play with.
/// A "road" marker lies on the road map; between all the others a horse goes straight.
class TrainingGround : public BattleScene {
public:
    /// Where horses come in.
    static constexpr Vec2 kGate{-5.99f, -11.63f};

    /// Brings in horse number `num`, from 1, of the training run. Null if the player has no such horse.
    virtual Task<std::shared_ptr<BattleHorseObjectUnit>>
    AddHorseUnit(std::int64_t uid, std::shared_ptr<TrainHorseInfo> info, int num) = 0;

    Ref<Node> mRoadCircleEntranceObject;
    Ref<Node> mRoadCircleExitObject;
    Ref<Node> mCircleEntranceObject;
    Ref<Node> mCircleExitObject;
    /// Four corners.
    std::vector<Ref<Node>> mCircleMoveObject;

    Ref<Node> mRoadRestaurantDrinkObject;
    Ref<Node> mRoadRestaurantEatObject;
    Ref<Node> mRestaurantDrinkObject;
    Ref<Node> mRestaurantEatObject;

    Ref<Node> mObstacleRoadEntranceObject;
    Ref<Node> mObstacleRoadExitObject;
    /// Where the jump after the slalom lands.
    Ref<Node> mObstacleJumpObject;
    /// Nine points; a horse may stop at the fifth.
    std::vector<Ref<Node>> mObstacleMoveObject;

    Ref<Node> mPoolRoadObject;
    /// On the bank.
    Ref<Node> mPoolEntranceObject;
    /// In the water, by the bank.
    Ref<Node> mPoolSideObject;
    Ref<Node> mPoolDoingObject;
    Ref<Node> mPoolMonkeyObject;
    /// Has the triggers "Enter" and "Leave".
    Ref<Animator> mPoolMonkeyAnimator;

    Ref<Node> mSlopeRoadEntranceObject;
    Ref<Node> mSlopeRoadExitObject;
    /// Ten points; the sixth is the top.
    std::vector<Ref<Node>> mSlopeMoveObject;

    Ref<Node> mSwimRoadEntranceObject;
    Ref<Node> mSwimJumpObject;
    /// Two points, the second by the near bank.
    std::vector<Ref<Node>> mSwimMoveObject;
    Ref<Node> mSwimFishMoveObject;
    Ref<Node> mSwimFishObject;

    // The two lanes are one strip in opposite directions, so each horse leaves the wheel where the next one starts.
    Ref<Node> mPowerRoadExitObject1;
    Ref<Node> mPowerRoadEntranceObject1;
    Ref<Node> mPowerMoveObject1;
    Ref<Node> mPowerRoadExitObject2;
    Ref<Node> mPowerRoadEntranceObject2;
    Ref<Node> mPowerMoveObject2;
    Ref<Node> mPowerWheelObjec1;
    Ref<Node> mPowerWheelObjec2;

    Ref<Node> mExitObject;
    /// Its x divides the ground, so that effects beside a horse can keep to the screen.
    Ref<Node> mCentreObject;
    /// Where the horses stand when a run is resumed.
    std::vector<Ref<Node>> mRandomBeginPosObject;

    /// A run's result is due, and waits until the player is looking at the ground.
    bool mIsNeedShowTrainResult = false;

    DESCRIBE(TrainingGround, BattleScene, mRoadCircleEntranceObject, mRoadCircleExitObject, mCircleEntranceObject,
             mCircleExitObject, mCircleMoveObject, mRoadRestaurantDrinkObject, mRoadRestaurantEatObject,
             mRestaurantDrinkObject, mRestaurantEatObject, mObstacleRoadEntranceObject, mObstacleRoadExitObject,
             mObstacleJumpObject, mObstacleMoveObject, mPoolRoadObject, mPoolEntranceObject, mPoolSideObject,
             mPoolDoingObject, mPoolMonkeyObject, mPoolMonkeyAnimator, mSlopeRoadEntranceObject, mSlopeRoadExitObject,
             mSlopeMoveObject, mSwimRoadEntranceObject, mSwimJumpObject, mSwimMoveObject, mSwimFishMoveObject,
             mSwimFishObject, mPowerRoadExitObject1, mPowerRoadEntranceObject1, mPowerMoveObject1,
             mPowerRoadExitObject2, mPowerRoadEntranceObject2, mPowerMoveObject2, mPowerWheelObjec1, mPowerWheelObjec2,
             mExitObject, mCentreObject, mRandomBeginPosObject)
};

} // namespace paddock
