#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "combat/Range.h"
#include "combat/battle/BattleParts.h"
#include "combat/battle/CombatEvent.h"
#include "combat/battle/UnitComponentTypes.h"
#include "combat/units/UnitTypes.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace paddock {
class Node;
}

namespace paddock::inline Velmo::Combat {

class UnitEntity;
class DamageRangeConfig;

enum class BattleStatus { None = 0, Running = 1, Pasue = 2, GameOver = 3 };
DESCRIBE_ENUM(BattleStatus, None, Running, Pasue, GameOver)

/// Hosts one battle of the entity framework: it owns the entity root, drives it each frame while the battle runs,
/// keeps the two teams, the status and the time scale, announces deaths and cleared teams, and answers the target
/// searches of skills, bullets and the AI.
class BattleContext : public CustomBehaviour {
public:
    /// The engine has no fixed step of its own, so the context cuts one out of the frames it is given.
    static constexpr float kFixedStepSeconds = 0.02f;

    /// With `DefaultAIComponent` and `BehaviorComponent` for every unit.
    BattleContext();

    static BattleContext* Instance() { return sInstance; }

    void ResetBattle();
    void StartBattle();
    void PasueBattle();
    void ResumeBattle();
    void RevertBattle();
    void EndBattle();

    void AddUnitEntity(UnitEntity* unit);
    /// Takes a unit out of its team; while the battle runs, announces its death and a cleared team.
    void RemoveUnitEntity(UnitEntity* unit);

    UnitEntity* FindFirstEnemyUnit(GroupType selfGroupType) const;
    UnitEntity* FindNearTarget(const std::vector<UnitEntity*>& list, Vec3 centerPosition, Range range) const;
    UnitEntity* FindNearEnemy(UnitEntity* unit, Range range) const;
    UnitEntity* FindNearFriend(UnitEntity* unit, Range range) const;
    UnitEntity* FindNearUnit(UnitEntity* unit, GroupType groupType, Range range) const;
    std::vector<UnitEntity*> GetTargetUnits(const DamageRangeConfig& config, UnitEntity* targetUnit, Vec3 centerPoint,
                                            float rotation, GroupType affectGroupType,
                                            GroupType attackerGroupType) const;
    /// Whether the team holds a unit that searches can find, that is one not immune to damage. The answer is kept for
    /// the rest of the frame, so that many askers pay for one walk of the team.
    bool HasTargetableUnit(GroupType team);
    std::vector<UnitEntity*> GetUnitsByCircleRange(Vec3 centerPosition, float minRange, float maxRange,
                                                   GroupType targetGroupType) const;

    bool mIsRunning() const { return mGameStatus == BattleStatus::Running; }
    float mTimeDelta() const;
    float mFixedDeltaTime() const { return kFixedStepSeconds * mTimeScale; }
    /// How many fixed steps the running battle has taken: what was measured in an earlier one is stale.
    int64_t FixedSteps() const { return mFixedSteps; }

    Node* mBattleRoot = nullptr;
    std::vector<UnitEntity*> mSelfTeamList;
    std::vector<UnitEntity*> mEnemyTeamList;
    UnitEntity* mPlayerUnit = nullptr;
    BattleStatus mGameStatus = BattleStatus::None;
    /// What every unit adds when it wakes: its AI, its behaviour holder and any extra components, by type.
    UnitComponentType mAIComponentType;
    UnitComponentType mBehaviorComponentType;
    std::vector<UnitComponentType> mExpandComponentList;
    bool mIsAIEnable = true;
    float mTimeScale = 1;

    std::function<void(UnitEntity*)> OnUnitInitAfter;
    CombatEvent<> OnEnemyClear;
    CombatEvent<> OnSelfClear;
    CombatEvent<UnitEntity*> OnUnitDead;
    CombatEvent<float> OnFixedUpdate;
    std::function<void(UnitEntity*, int, int)> OnHpChanged;

protected:
    void Wake() override;
    void OnDestroy() override;
    void FrameTick() override;

private:
    const std::vector<UnitEntity*>& TeamOf(GroupType group, bool own) const;

    struct Targetable {
        int64_t frame = -1;
        bool any = false;
    };

    float mFixedStepLeft = 0;
    int64_t mFixedSteps = 0;
    int64_t mFrame = 0;
    Targetable mSelfTargetable;
    Targetable mEnemyTargetable;
    BattleParts mParts{*this};
    static inline BattleContext* sInstance = nullptr;

    DESCRIBE(BattleContext, CustomBehaviour, mIsAIEnable, mTimeScale)
};

} // namespace paddock::inline Velmo::Combat
