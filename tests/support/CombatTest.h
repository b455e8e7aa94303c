#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "combat/abilities/AbilityEntity.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/entities/MasterEntity.h"
#include "combat/units/BattleHooks.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitView.h"
#include "combat/units/UnitViewComponent.h"
#include "support/EngineTest.h"

namespace paddock::inline Velmo::Combat {

/// A view with no scene: it remembers where it was put and what it was asked to play.
struct TestView : UnitView {
    void SetPosition(Vec3 at) override { position = at; }
    Vec3 GetPosition() const override { return position; }
    void SetRotation(float degrees) override { rotation = degrees; }
    float GetRotation() const override { return rotation; }
    float GetRaduis() const override { return radius; }
    void PlayAnimation(AnimationType type, float) override { played.push_back(type); }
    void OnDead() override { ++deaths; }
    void OnDelete() override { ++deletions; }
    NavMeshAgent* GetNavMeshAgent() override { return agent; }

    Vec3 position{};
    float rotation = 0;
    float radius = 1;
    std::vector<AnimationType> played;
    int deaths = 0, deletions = 0;
    NavMeshAgent* agent = nullptr;
};

/// A buff that only records its life.
struct TestBuff : AbilityEntity {
    void ActivateAbility() override { active = true; }
    void EndAbility() override { active = false; }
    bool active = false;
    UnitEntity* caster = nullptr;
};

/// Stands in for the battle half: buffs are `TestBuff`s, and what units ask of the battle is written down.
struct TestHooks : BattleHooks {
    AbilityEntity* MakeBuffAbility(UnitEntity& owner, std::shared_ptr<const BuffDataObject> config) override {
        return owner.AttachAbility<TestBuff>(std::move(config));
    }
    void SetBuffCaster(AbilityEntity& buff, UnitEntity* caster) override {
        static_cast<TestBuff&>(buff).caster = caster;
    }
    void StopBehavior(UnitEntity& unit) override { journal.push_back("stop " + unit.Name()); }
    void RemoveUnitEntity(UnitEntity& unit) override { journal.push_back("remove " + unit.Name()); }
    void OnHpChanged(UnitEntity& unit, int hp, int maxHp) override {
        journal.push_back(fmt::format("hp of {} {}/{}", unit.Name(), hp, maxHp));
    }

    std::vector<std::string> journal;
};

/// A fresh root and engine for each test, with the hooks installed.
class CombatTest : public EngineTest {
protected:
    CombatTest() {
        MasterEntity::Create();
        BattleHooks::Install(&mHooks);
    }
    ~CombatTest() override {
        MasterEntity::Destroy();
        BattleHooks::Leave(&mHooks);
    }

    /// A unit with a view of its own, from an asset.
    UnitEntity* MakeUnit(std::shared_ptr<const UnitDataObject> asset, std::string name = "unit") {
        auto* unit = Entity::Create<UnitEntity>(std::move(asset));
        unit->Name() = std::move(name);
        auto& view = mViews.emplace_back(std::make_unique<TestView>());
        unit->mUnitViewComponent = unit->AddComponent<UnitViewComponent>(static_cast<UnitView*>(view.get()));
        return unit;
    }
    UnitEntity* MakeUnit(std::string name = "unit") {
        return MakeUnit(std::make_shared<UnitDataObject>(), std::move(name));
    }
    TestView& ViewOf(const UnitEntity& unit) { return static_cast<TestView&>(*unit.mUnitViewComponent->mUnitView()); }

    /// Battle time passes in equal steps.
    static void Tick(float dt, int times = 1) {
        for (int i = 0; i < times; ++i)
            MasterEntity::Instance()->Update(dt);
    }

    TestHooks mHooks;
    std::vector<std::unique_ptr<TestView>> mViews;
};

} // namespace paddock::inline Velmo::Combat
