#pragma once

#include <memory>
#include <string_view>

#include "combat/actions/ActionBase.h"
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/battle/BattleContext.h"
#include "combat/views/UnitViewBase.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;
class UnitDataObject;

/// The sandbox's one rule of harm, which the framework leaves to its game: a blow of a share of the attacker's attack,
/// plus a fixed amount, to the unit that its finder picks.
class SandboxStrike final : public ActionBase {
public:
    using ActionBase::ActionBase;

    std::shared_ptr<UnitFinder> mTarget;
    float mRate = 0;
    int mDamage = 0;

    DESCRIBE(SandboxStrike, ActionBase, mTarget, mRate, mDamage)
};

class SandboxStrikeExecution final : public ActionExecutionEntity {
public:
    void Executing() override;
};

/// A headless battle on the real frame loop: a context under a node of its own, and units placed from the unit
/// templates under content/templates/Sandbox/ with their assets from content/data/Combat/Sandbox/, which the game does
/// not read, since their skills strike with the sandbox's own blow. A unit whose hit points reach 0 has died.
class SandboxBattle {
public:
    SandboxBattle();

    /// Places a unit; it joins the battle when its view starts, at the next frame.
    UnitViewBase& AddUnit(std::string_view kind, Vec3 position);
    /// Places a unit of an asset made by the caller, with a view of the given class that has no model.
    template <class View = UnitViewBase>
    View& AddUnit(std::shared_ptr<UnitDataObject> data, GroupType group, Vec3 position) {
        View& view = PlaceView<View>(position);
        view.mUnitData = std::move(data);
        view.mGroupType = group;
        return view;
    }
    BattleContext& Context() const { return *mContext; }

private:
    template <class View>
    View& PlaceView(Vec3 position) {
        Node& node = mContext->GetNode().AddChild("Unit");
        node.SetPosition(position);
        return node.Add<View>();
    }

    Ref<BattleContext> mContext;
};

} // namespace paddock::inline Velmo::Combat
