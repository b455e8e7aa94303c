#pragma once

#include <memory>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace paddock {

class BattleBaseObjectUnit;

enum class BattleBaseObjectType { UNIT = 1, BULLET, EFFECT, ORNAMENT, SCENE };
enum class BattleObjectCampType { PLAYER = 1, ENEMY, NONE };
enum class BattleObjectDirectionType { NONE, UP, DOWN, LEFT, RIGHT, LEFT_UP, LEFT_DOWN, RIGHT_UP, RIGHT_DOWN };

/// Where a bullet or an effect is drawn: over every horse, over everything, on the floor, or among the horses.
enum class BattleObjectHierarchyType { DEFAULT = 1, TOP_LAYER, BOTTOM_LAYER, COMMON_UNIT };
DESCRIBE_ENUM(BattleObjectHierarchyType, DEFAULT, TOP_LAYER, BOTTOM_LAYER, COMMON_UNIT)

/// The logic half of anything that moves or is drawn in a scene: its place, kind and facing. The manager and the view
/// half share it, so it can still be read once it has been retired. Make it with `std::make_shared`.
class BattleBaseObjectData : public Object, public std::enable_shared_from_this<BattleBaseObjectData> {
public:
    virtual void Init() { mPos = {}; }
    virtual void BattleUpdate(float /*time*/) {}
    virtual void OnCollider() {}

    /// Runs after every change of x or y, for objects that must stay inside an area.
    virtual void CheckPosBoundary() {}
    virtual float GetMoveSpeed() { return 0.3f; }
    virtual void SetBattleBaseObjectUnit(BattleBaseObjectUnit& unit);
    virtual void EnterStaticState() { mIsStatic = true; }
    virtual void CancelStaticState() { mIsStatic = false; }

    void SetPos(Vec3 position);
    void SetPosWithOutZ(Vec2 position);
    void ChangePosWithOutZ(Vec2 change) { SetPosWithOutZ(Vec2(mPos) + change); }
    void SetPosZ(float z) { mPos.z = z; }

    /// Sets z from y and the layer, so that what is lower on the screen is drawn in front.
    void UpdateDepth();

    /// Has the manager drop this half and the scene destroy the other.
    void Retire();

    /// z is only the drawing depth, which the manager rewrites every frame.
    Vec3 mPos{};
    BattleBaseObjectType mBaseType = BattleBaseObjectType::SCENE;
    BattleObjectCampType mCampType = BattleObjectCampType::NONE;
    int mUniqueKey = 1;
    bool mIsActive = true;
    bool mIsHide = false;
    /// Frozen: it neither acts nor animates.
    bool mIsStatic = false;
    Ref<BattleBaseObjectUnit> mBattleBaseObjectUnit;
    BattleObjectDirectionType mCurDirection = BattleObjectDirectionType::LEFT;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
};

} // namespace paddock
