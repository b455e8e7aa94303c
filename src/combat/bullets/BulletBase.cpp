/*
 * Flies launched bullets and reports their hits and arrival through two callbacks. InitBullet must
 * come before Emit, since each step reads the speed from the stored configuration; after that,
 * FrameTick calls the UpdateBullet of the concrete class. That method either moves the node by one
 * step or, when the target point is closer than a step, lands on it. Contacts arrive separately
 * from the collision listeners, for the classes that connect to them in Start.
 */
#include "combat/bullets/BulletBase.h"

#include <cmath>

#include "combat/battle/BattleContext.h"
#include "combat/bullets/BulletConfig.h"
#include "combat/bullets/CollisionListener.h"
#include "combat/helpers/GameFunction.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {
namespace {

Vec3 Normalised(Vec3 v) {
    // A vector of almost no length gives zero, since dividing by its length would put invalid
    // numbers into the bullet's position.
    const float length = glm::length(v);
    return length <= 0.00001f ? Vec3(0) : v / length;
}

} // namespace

REGISTER_CLASS(BulletBase)
REGISTER_CLASS(BulletNormal)
REGISTER_CLASS(BulletCollider)
REGISTER_CLASS(BulletInertialTracking)

void BulletBase::InitBullet(std::shared_ptr<const BulletConfig> config, Vec3, UnitEntity* creator, UnitEntity* target,
                            Vec3 targetPosition, GroupType affectGroupType) {
    mBulletConfig = std::move(config);
    mCreatorUnit = creator;
    mTargetUnit = target;
    mTargetPosition = targetPosition;
    // A bullet without a creator is resolved as if fired by GroupType::None.
    mAffectGroupType = GameFunction::ConverGroup(creator ? creator->mGroupType : GroupType::None, affectGroupType);
    // The turn is worked out from the node's current position, so the object must already stand at
    // its start point.
    if (mIsDirection)
        UpdateDirection();
}

void BulletBase::FrameTick() {
    CustomBehaviour::FrameTick();
    if (mIsEmited)
        UpdateBullet();
}

float BulletBase::Step() const {
    const BattleContext* context = BattleContext::Instance();
    // A speed of 4 and a frame of 0.02 seconds give a step of 0.08. Without a battle the step is 0
    // and the bullet stands still.
    return mBulletConfig->mBulletSpeed * (context ? context->mTimeDelta() : 0);
}

void BulletBase::ListenForContacts() {
    for (const Ref<CollisionListener>& listener : GetNode().GetAllBelow<CollisionListener>()) {
        listener->OnCollisionUnitEnter.Connect(
            *this, [this](UnitEntity* unit, Vec3 point) { OnCollisionUnitEnter(unit, point); });
        listener->OnCollisionWall.Connect(*this,
                                          [this](const std::string& tag, Vec3 point) { OnCollisionWall(tag, point); });
    }
}

void BulletBase::Arrived() {
    if (OnCompleted)
        OnCompleted(mTargetUnit, mTargetPosition);
}

void BulletBase::Land() {
    GetNode().SetPosition(mTargetPosition);
    Arrived();
}

void BulletBase::OnCollisionUnitEnter(UnitEntity* unit, Vec3 point) {
    // Units outside the affected teams are passed through without a report, so they do not count
    // as hits.
    if (!HasAny(unit->mGroupType, mAffectGroupType))
        return;
    Log::Info("弹丸撞到单位");
    if (OnCollisionUnit)
        OnCollisionUnit(unit, point);
}

void BulletBase::OnCollisionWall(const std::string&, Vec3) {
    Log::Info("弹丸撞到墙");
    if (OnCompleted)
        OnCompleted(nullptr, GetNode().Position());
}

void BulletBase::UpdateDirection() {
    MathHelper::SetRotation(GetNode(), MathHelper::GetRotationByDirection(mTargetPosition - GetNode().Position()));
}

void BulletNormal::UpdateBullet() {
    // The unit may go while the bullet is in flight, so it is checked before each use. Once it has
    // gone, the bullet flies on to the last point stored here.
    if (mBulletConfig->mBulletAutoAim && Entity::IsVaild(mTargetUnit))
        mTargetPosition = mTargetUnit->mPosition();
    const Vec3 v = MathHelper::ConvertFlatVectorXZ(mTargetPosition - GetNode().Position());
    float remaining = glm::length(v);
    // The bullet arrives at the unit's edge, not its centre: 1.0 away from a unit of radius 0.4
    // leaves 0.6, so a step of 0.7 lands. A unit without a view counts as a point.
    if (Entity::IsVaild(mTargetUnit))
        remaining -= mTargetUnit->mUnitViewComponent ? mTargetUnit->mUnitViewComponent->GetRaduis() : 0;
    const float step = Step();
    if (remaining < step) {
        Land();
        return;
    }
    GetNode().SetPosition(GetNode().Position() + Normalised(v) * step);
    if (mBulletConfig->mBulletAutoAim && mIsDirection)
        UpdateDirection();
}

void BulletCollider::UpdateBullet() {
    const Vec3 v = MathHelper::ConvertFlatVectorXZ(mTargetPosition - GetNode().Position());
    const float step = Step();
    // Landing replaces a step that would overshoot. With 0.05 left and a step of 0.08, moving on
    // would carry the bullet past the point and make it turn back next frame.
    if (step > glm::length(v)) {
        Land();
        return;
    }
    GetNode().SetPosition(GetNode().Position() + Normalised(v) * step);
}

void BulletInertialTracking::UpdateBullet() {
    const Vec3 v = MathHelper::ConvertFlatVectorXZ(mTargetPosition - GetNode().Position());
    const float wanted = MathHelper::FixAngle(MathHelper::GetRotationByDirection(v) + 180);
    const float current = MathHelper::FixAngle(MathHelper::GetRotation(GetNode()));
    float difference = MathHelper::FixAngle(wanted - current);
    // Takes the shorter way round: a difference of 340 degrees becomes -20.
    if (difference > 180)
        difference -= 360;
    const BattleContext* context = BattleContext::Instance();
    const float greatestTurn = mAngelSpeed * (context ? context->mTimeDelta() : 0);
    // At 100 degrees a second and a frame of 0.02, the bullet turns by 2 degrees at most. A
    // smaller difference is closed exactly, so the heading does not swing about the wanted angle.
    const float heading = std::abs(difference) <= greatestTurn ? wanted
                          : difference > 0                     ? current + greatestTurn
                                                               : current - greatestTurn;
    MathHelper::SetRotation(GetNode(), heading);
    const Vec3 flight = MathHelper::GetDirectionByRotation(heading);
    const float step = Step();
    if (glm::length(v) < step) {
        Land();
        return;
    }
    GetNode().SetPosition(GetNode().Position() + Normalised(flight) * step);
    mMoveLength += step;
    // Running out of flight reports an arrival but, unlike Land, leaves the bullet where it is.
    if (mMoveLength > mMaxDestance)
        Arrived();
}

} // namespace paddock::inline Velmo::Combat
