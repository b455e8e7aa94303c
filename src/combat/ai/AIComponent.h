#pragma once

#include <cstdint>

#include "combat/entities/Component.h"
#include "engine/core/Math.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;
class AIBehaviorConfig;
class UnitAIDataConfig;

/// A unit's AI: it lays the statuses its settings impose, keeps a target, measures distances to it and to the nearest
/// enemy, and, while the battle runs with the AI switched on, chooses the next thing to do.
///
/// The choice: with no target the nearest enemy becomes one (within the warning range, when there is one; after a
/// search in vain, the next comes half a second later); a target
/// beyond the out-of-range distance is let go. While the unit is not busy with a behaviour, the configured behaviours
/// whose conditions hold and that could act now are weighed: the highest priority wins and its weights draw among
/// equals. Moving walks towards the target at the unit's speed; attacking and releasing cast the skill when it is
/// ready.
class AIComponent : public Component {
public:
    static constexpr float kNotMeasured = 3.40282347e+38f;
    /// After a search that found no enemy, the next waits this long: a search walks a whole team.
    static constexpr float kRetargetSeconds = 0.5f;

    void Setup(std::any initData) override;
    void Update(float dt) override;
    /// Forgets this step's measures; each fixed step of the battle does the same.
    void FixedUpdate(float dt);

    UnitEntity* mOwnerUnit() const;
    /// From this unit's border to the target's, on the ground plane; the largest float without a target.
    float mTargetDistance();
    /// From this unit's centre to the nearest enemy's; the largest float when there is none.
    float mEnemyDistance();

    UnitEntity* mTargetUnit = nullptr;
    const UnitAIDataConfig* mAIData = nullptr;
    bool mAIEnable = true;

private:
    void ResetCaches();
    /// Forgets the measures when a fixed step has come since they were taken.
    void ForgetStaleMeasures();
    void Decide(float dt);
    void KeepTarget();
    const AIBehaviorConfig* Choose();
    void Act(const AIBehaviorConfig& choice, float dt);

    // What a tick reads and writes fills the component's second line, beside the public state above: the wait first,
    // where it packs with the switch.
    float mRetargetWait = 0;
    UnitEntity* mOwner = nullptr;
    float mCurTargetDistance = kNotMeasured;
    float mCurEnemyDistance = kNotMeasured;
    /// The battle's fixed step when the measures were taken. Read where a measure is asked for, rather than each AI
    /// hearing every fixed step: that would touch every unit's AI once more each step.
    int64_t mMeasuredStep = 0;
    /// Where the two stood when the target distance was measured: a walk towards the target, chosen on that measure,
    /// needs them again before anything has moved, and each is a read through a unit's view.
    Vec3 mMeasuredOwnPosition{};
    Vec3 mMeasuredTargetPosition{};
};

/// The AI every unit gets unless the battle names another.
class DefaultAIComponent final : public AIComponent {};

} // namespace paddock::inline Velmo::Combat
