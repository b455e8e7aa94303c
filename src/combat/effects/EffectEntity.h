#pragma once

#include <memory>

#include "combat/entities/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/CustomBehaviour.h"

namespace paddock::inline Velmo::Combat {

class EffectConfig;
class UnitEntity;

/// The behaviour on an effect's object: it scales and mirrors the effect, tilts a 2D one into its view and runs its
/// animation at the battle's time scale, as it stands when the effect is placed.
class EffectBase : public CustomBehaviour {
public:
    virtual void InitEffect(std::shared_ptr<const EffectConfig> config, UnitEntity* creator, UnitEntity* target,
                            Vec3 targetPosition);
    /// Destroys the effect's object.
    virtual void Remove();

    /// The effect belongs to a 2D view.
    bool mIs2D = false;
    std::shared_ptr<const EffectConfig> mEffectConfig;
    UnitEntity* mCreatorUnit = nullptr;
    UnitEntity* mTargetUnit = nullptr;
    Vec3 mTargetPosition{};

protected:
    void MatchTimeScale();

    DESCRIBE(EffectBase, CustomBehaviour, mIs2D)
};

class EffectNormal final : public EffectBase {
    DESCRIBE(EffectNormal, EffectBase)
};

/// Owns one effect inside the entity tree: placed on a unit or at a point, and removed after its time unless told
/// otherwise. Made by whoever shows the effect, under the unit it belongs to or under the root.
class EffectEntity : public Entity {
public:
    /// Makes and places the effect. A broken template is logged, and the entity still removes itself on time.
    void InitEffect(std::shared_ptr<const EffectConfig> config, UnitEntity* creator, UnitEntity* target, Vec3 position);
    void Remove() { Entity::Destroy(this); }

    EffectBase* mEffectObj = nullptr;

protected:
    void OnDestroy() override;

private:
    void Place(const EffectConfig& config, UnitEntity* target, Vec3 position);

    Ref<Node> mObject;
};

} // namespace paddock::inline Velmo::Combat
