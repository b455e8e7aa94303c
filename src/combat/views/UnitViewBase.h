#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/attributes/AttributeValue.h"
#include "combat/units/UnitTypes.h"
#include "combat/units/UnitView.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;
class UnitDataObject;

/// The visible side of a unit: a behaviour on a scene object that makes the unit when the object starts, binds itself
/// to it and enters it into the battle. The unit's components move, turn, animate, show and hide it only through the
/// operations here, whose defaults do the least.
class UnitViewBase : public CustomBehaviour, public UnitView {
public:
    /// The view of a unit, if it has one.
    static UnitViewBase* Of(const UnitEntity* unit);

    /// Makes the unit under the root, binds it, applies this view's settings and adds it to the battle.
    virtual void InitUnit();
    virtual void OnInitAfter() {}
    virtual void OnGameStart() {}
    /// Replaces the model under `mModelRoot` with a copy of the template at an address.
    /// Replaces the model under `mModelRoot` with a copy of the template at an address.
    void UpdateMode(std::string_view modelTemplate, float scale) override;

    void SetPosition(Vec3 position) override;
    /// The position on the battle's plane: z is always 0.
    Vec3 GetPosition() const override;
    /// Turns the view about the vertical axis, unless the unit's animation is locked.
    void SetRotation(float degrees) final;
    /// In [0, 360).
    float GetRotation() const final;
    Node* GetPointObject(ViewPointType point) override;
    NavMeshAgent* GetNavMeshAgent() override;
    void DestroyViewObject() override;

    /// Mirrors the unit's attributes for whoever inspects the view. Each frame does so when they have changed.
    void UpdateProperty();
    /// Whether the unit has gone, taking this view with it: the view may stand to the end of the frame, while the
    /// unit may already have been freed with the battle's root.
    bool IsUnitGone() const { return mUnitGone; }

    // What each frame reads and writes lies first, beside the unit: the mirror of its attributes, whether they changed
    // since, and whether the unit went.
    UnitEntity* mUnitEntity = nullptr;
    int mHp = 0;
    int mMaxHp = 0;
    float mAttackInterval = 0;
    int mAttack = 0;
    float mMoveSpeed = 0;
    float mCritRate = 0;
    int mCritMulti = 0;

private:
    /// Set by the unit's attributes as any of them changes, so that a frame copies them only then: reading every
    /// unit's attributes each frame, in the order of the views rather than of the units, costs a battle of thousands
    /// of units more than its whole mirror.
    bool mMirrorStale = true;
    /// Set when the unit goes, after which it may be freed with the battle's root while this view is still here.
    bool mUnitGone = false;
    /// The unit's attributes stop telling this view of their changes.
    void Unwatch();

public:
    std::shared_ptr<UnitDataObject> mUnitData;
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    bool mAutoReflashModel = true;
    bool mIsSelf = false;
    float mLeftTime = -1;
    /// What holds the model; the view's own object when unset.
    Ref<Node> mModelRoot;
    std::vector<AttributeValue> mAttributeModifyList;
    UnitEntity* mParentUnit = nullptr;

protected:
    void Start() override { InitUnit(); }
    void FrameTick() override;
    /// A view that goes before its unit leaves the unit standing without it.
    void OnDestroy() override;
    Node& ModelRoot() const;

private:
    DESCRIBE(UnitViewBase, CustomBehaviour, mUnitData, mGroupType, mLevel, mAutoReflashModel, mIsSelf, mLeftTime,
             mModelRoot, mAttributeModifyList)
};

} // namespace paddock::inline Velmo::Combat
