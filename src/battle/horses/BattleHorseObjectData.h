#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/horses/HorseStatusType.h"
#include "battle/units/BattleUnitObjectData.h"

namespace paddock {

class BattleHorseObjectUnit;
enum class BuildingType : int;
struct TrainHorseInfo;

/// WALK is a straight move to one point, and LINE_MOVE one through a list of them.
enum class HorseUnitState { IDLE = 1, RUN, WALK, LINE_MOVE, IN_BUILDING };
enum class HorseMoveState { RUN = 1, WALK };

/// What a horse in training is doing. Codes are also computed from a building or a mood; any but `Nothing` means busy.
enum class HorseActionType {
    Nothing = 1,
    Saunter = 2,
    Exit = 3,
    GotoCircle = 101,
    WaitCircle = 102,
    DoingCircle = 103,
    GotoRestaurantDrink = 201,
    WaitRestaurantDrink = 202,
    DoingRestaurantDrink = 203,
    GotoRestaurantEat = 301,
    WaitRestaurantEat = 302,
    DoingRestaurantEat = 303,
    StatusSleep = 10001,
};

/// The logic half of every horse. As it stands it is a horse in training, which picks things to do and hands itself to
/// their executions; the horses of races and mini-games keep its moves and replace `UpdateAI`.
class BattleHorseObjectData : public BattleUnitObjectData {
public:
    /// For the appointed speeds: the horse keeps its own pace.
    static constexpr float kNotAppointed = -1;

    void Init() override;
    void SetBattleBaseObjectUnit(BattleBaseObjectUnit& unit) override;
    void UpdateAI(float time) override;
    float GetMoveSpeed() override;
    virtual float GetWalkSpeed() { return 2; }
    virtual float GetRunSpeed() { return 6; }

    // Moving

    void StartWalkToTarget(Vec3 target);
    void StartJumpToTarget(Vec3 target);
    void StartSwimToTarget(Vec3 target);

    /// During a line move, these two only finish that move.
    void StartMoveByLineMsg(std::vector<Vec3> points);
    /// Along the roads, or straight there if they offer no way.
    void StartNavigationToTarget(Vec3 target);
    void FinishMoveByLineMsg();

    /// One frame of whichever move is under way.
    void UpdateMove(float time);
    /// One frame of a straight move.
    void UpdateMoveToTarget(float time, Vec3 target) override;
    void UpdateMoveByLineMsg(float time);

    // Looks

    void SetCurAnimSpeed(float speed);
    /// Shows or ends the present gait.
    void SetMoveStatus(bool on);
    /// Shows the view's transformation objects in place of its bodies.
    void StartHenshin();

    // What a horse does in training

    bool IsNotHaveAction() const { return mHorseActionType == HorseActionType::Nothing; }
    void GotoBuildingByType(BuildingType building);
    /// On reaching a building: goes in, or becomes free again if another horse is there.
    void CheckEnterBuilding(BuildingType building);
    void StartHorseStatus(HorseStatusType status);

    static Vec3 GetBuildingEnterPosByType(BuildingType building);
    /// Each makes a new execution; null for a type that has none.
    static std::shared_ptr<BattleExecution> GetBuildingExecutionByType(BuildingType building);
    static std::shared_ptr<BattleExecution> GetHorseStatusExecutionByType(HorseStatusType status);

    // Bubbles and their rewards

    /// Begins and ends the wait for a tap.
    void IsNeedClick();
    void CannotNeedClick();
    /// Does nothing unless a bubble waits.
    void ClickHorse(std::string_view key = "Click");
    void UpdateAutoClickHorse(float time);
    /// Pays the gold and experience of one tap.
    void InteractEffect();

    /// These three only show; they pay nothing.
    void FinishTrainBuilding(BuildingType) { AddExpEffect(); }
    void AddExpEffect();
    void AddGoldEffect();

    /// A number of pop-ups that play one after another.
    struct EffectBatch {
        void Start(int count) { *this = {true, 0, count}; }
        /// Whether one is due in this frame.
        bool Advance(float time, float interval);

        bool mIsStart = false;
        float mTimer = 0;
        int mNum = 0;
    };

    /// Degrees anticlockwise from +x.
    float mCurFaceAngle = 0;
    Ref<BattleHorseObjectUnit> mBattleHorseObjectUnit;
    HorseUnitState mHorseUnitState = HorseUnitState::IDLE;
    HorseMoveState mHorseMoveState = HorseMoveState::WALK;
    Vec3 mMoveTargetPos{};
    std::vector<Vec3> mLineMoveMsg;
    int mCurLinePointPos = 0;
    BuildingType mCurPlaceBuliding{};
    HorseActionType mHorseActionType = HorseActionType::Nothing;

    /// Each is cleared after it has run, unless the keep flag is set.
    std::function<void()> mFinishMoveToTargetCallBack;
    std::function<void()> mFinishMoveLineCallBack;
    /// The keep flag, good for one finish of either kind: a callback sets it when it installs its own successor.
    bool mIsNotResetMoveToTargetCallBack = false;
    /// The next line move ends without its callback.
    bool mIsNotDealMoveToTargetCallBack = false;

    bool mIsSwimming = false;
    bool mIsPulling = false;
    /// While set, the horse picks nothing new to do.
    bool mIsControll = false;
    float mWaitTimer = 2;
    bool mIsNeedExit = false;
    bool mIsAlreadyExit = false;
    bool mIsAlreadyInitHorseHair = false;
    std::pair<std::int64_t, std::shared_ptr<TrainHorseInfo>> mTrainHorseInfo;
    int mHorseHairType = 1;
    int mHorseTailType = 1;
    bool mIsNeedClickBubble = false;
    bool mIsNeedAutoClickBubble = false;
    float mIsNeedClickTimer = 0;
    bool mIsFirstAction = true;
    std::string mLastAction;
    /// The horse's place, from 1, in the tutorial's run.
    int mGuideHorseId = 0;
    float mCurAppointAnimSpeed = kNotAppointed;
    float mCurAppointMoveSpeed = kNotAppointed;
    EffectBatch mGoldEffects;
    EffectBatch mExpEffects;
    bool mIsSaunter = false;
    bool mIsHenshin = false;
    bool mIsRcoket = false;
    bool mIsRadish = false;

private:
    void FinishMoveToTarget();
    void EndSwimming();
    void RunMoveCallback(std::function<void()>& callback, bool skip);

    void ChooseAction();
    void StartAction(std::shared_ptr<BattleExecution> execution, Parameters parameters);
    void UpdateLeaving();
    void FinishGotoExit();

    void DeliverClick();
    void PlayEffectAbove(std::string_view name, float lifetime);
};

} // namespace paddock
