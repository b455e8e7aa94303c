#pragma once

#include <functional>
#include <memory>

#include "combat/entities/Entity.h"
#include "combat/units/UnitTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace paddock {
class Node;
}

namespace paddock::inline Velmo::Combat {

class BulletBase;
class BulletConfig;
class UnitEntity;

/// Owns one bullet inside the entity tree, counts its hits and removes it when it arrives, meets a wall or has hit as
/// many units as it may.
class BulletEntity : public Entity {
public:
    /// Makes the bullet's object under the battle's root at the start point. A hit count below 1 sets no limit.
    void InitBullet(std::shared_ptr<const BulletConfig> config, Vec3 startPosition, UnitEntity* creatorUnit,
                    UnitEntity* targetUnit, Vec3 targetPosition, GroupType affectGroupType, int maxDamageCount);
    void Emit();

    BulletBase* mBulletObj = nullptr;
    int mCurDamageCount = 0;
    int mMaxDamageCount = 0;
    std::function<void(UnitEntity*, Vec3)> OnCompleted;
    std::function<void(UnitEntity*, Vec3)> OnCollisionUnit;

protected:
    void OnDestroy() override;

private:
    Ref<Node> mObject;
};

} // namespace paddock::inline Velmo::Combat
