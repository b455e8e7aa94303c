/*
 * Keeps an object's position and derives its z from its layer and its y, so that objects within a
 * layer are ordered by height.
 */
#include "battle/objects/BattleBaseObjectData.h"

#include <optional>

#include "battle/objects/BattleBaseObjectUnit.h"

namespace paddock {
namespace {

constexpr float kFloorDepth = 0;
constexpr float kUnitDepth = -5;
constexpr float kBulletDepth = -20;
constexpr float kEffectDepth = -22;
constexpr float kTopEffectDepth = -25;
constexpr float kHeightPerDepth = 1000;

std::optional<float> LayerDepth(BattleBaseObjectType kind, BattleObjectHierarchyType layer) {
    using enum BattleBaseObjectType;
    using enum BattleObjectHierarchyType;
    if (kind == ORNAMENT || kind == SCENE)
        return std::nullopt;
    // The order of these tests matters: a UNIT on BOTTOM_LAYER still gets -5, and a BULLET on
    // TOP_LAYER gets -20, not -25.
    if (kind == UNIT || layer == COMMON_UNIT)
        return kUnitDepth;
    if (layer == BOTTOM_LAYER)
        return kFloorDepth;
    if (kind == BULLET)
        return kBulletDepth;
    return layer == TOP_LAYER ? kTopEffectDepth : kEffectDepth;
}

} // namespace

void BattleBaseObjectData::SetBattleBaseObjectUnit(BattleBaseObjectUnit& unit) {
    mBattleBaseObjectUnit = &unit;
}

void BattleBaseObjectData::SetPos(Vec3 position) {
    mPos = position;
    // The check runs after the store, so it sees the new position.
    CheckPosBoundary();
}

void BattleBaseObjectData::SetPosWithOutZ(Vec2 position) {
    SetPos({position, mPos.z});
}

void BattleBaseObjectData::UpdateDepth() {
    // At y 500 a unit gets 0.5 - 5 = -4.5. Ornaments and scenes have no layer depth and keep their
    // z.
    if (const std::optional<float> depth = LayerDepth(mBaseType, mBattleObjectHierarchyType))
        SetPosZ(mPos.y / kHeightPerDepth + *depth);
}

void BattleBaseObjectData::Retire() {
    // Only flags are set here; the view is marked for destruction, not destroyed.
    mIsActive = false;
    if (mBattleBaseObjectUnit)
        mBattleBaseObjectUnit->mNeedDestroy = true;
}

} // namespace paddock
