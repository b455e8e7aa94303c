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
///
/// Every unit's view is read each frame by the engine's walk and by whoever asks where its unit stands, so it begins a
/// cache line with what they read: the unit's side of it first, so that a question of place or size finds the answer's
/// address on the line it starts from, then the behaviour's state, with its timers and the mirror's mark on the next.
class alignas(64) UnitViewBase : public UnitView, public CustomBehaviour {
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
    /// Its node tells of every move, its own or one above it; a new model tells of a new size.
    bool WatchPlace(bool* stale) override;
    void DestroyViewObject() override;

    /// Mirrors the unit's attributes for whoever inspects the view. Each frame does so when they have changed.
    void UpdateProperty();
    /// Whether the unit has gone, taking this view with it: the view may stand to the end of the frame, while the
    /// unit may already have been freed with the battle's root.
    bool IsUnitGone() const { return mUnitGone; }

private:
    // What each frame reads lies first, next to the timers that the base behaviour's step looks at just before: whether
    // the unit's attributes changed since they were mirrored, and whether the unit went.
    /// Set by the unit's attributes as any of them changes, so that a frame copies them only then: reading every
    /// unit's attributes each frame, in the order of the views rather than of the units, costs a battle of thousands
    /// of units more than its whole mirror.
    bool mMirrorStale = true;
    /// Set when the unit goes, after which it may be freed with the battle's root while this view is still here.
    bool mUnitGone = false;

public:
    // The mirror of the unit's attributes, written in a frame after they changed.
    UnitEntity* mUnitEntity = nullptr;
    int mHp = 0;
    int mMaxHp = 0;
    float mAttackInterval = 0;
    int mAttack = 0;
    float mMoveSpeed = 0;
    float mCritRate = 0;
    int mCritMulti = 0;

private:
    /// The unit's attributes stop telling this view of their changes, and the view stops telling the unit of its moves.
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
    /// Tells the unit that its size may have changed with its model.
    void SizeChanged() {
        if (mPlaceMark)
            *mPlaceMark = true;
    }

    void Start() override { InitUnit(); }
    void FrameTick() override;
    /// A view that goes before its unit leaves the unit standing without it.
    void OnDestroy() override;
    Node& ModelRoot() const;

private:
    /// Where the unit keeps the mark that its copy of this view's place and size is out of date.
    bool* mPlaceMark = nullptr;

    DESCRIBE(UnitViewBase, CustomBehaviour, mUnitData, mGroupType, mLevel, mAutoReflashModel, mIsSelf, mLeftTime,
             mModelRoot, mAttributeModifyList)
};

} // namespace paddock::inline Velmo::Combat
