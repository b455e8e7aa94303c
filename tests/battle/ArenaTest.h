#pragma once

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/scene/BattleScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {

/// An empty scene with no roads, run by a manager of its own.
class Arena final : public BattleScene {
public:
    /// A horse that moves when it is told to, and picks nothing for itself.
    void AddHorse(std::shared_ptr<BattleHorseObjectData> data) {
        const auto view = std::make_shared<BattleHorseObjectUnit>();
        data->mWaitTimer = 0;
        data->mIsControll = true;
        Run(BuildHorseUnit(view, data, 0.5f));
    }

    struct : BattleManager {
        using BattleManager::AddHorseData;
    } manager;

private:
    void Wake() override {
        manager.mManagerType = ManagerType::RACE;
        mBattleRootObject = &GetNode();
        mBattleCamera = &GetNode().AddChild("Camera");
        mBattleCameraControll = &mBattleCamera->Add<Camera>();
        BindManager(manager);
        InitUnits({0, 0});
    }

    void FrameTick() override { UpdateUnits(BattleDeltaTime()); }
};

/// A test in an `Arena`.
class ArenaTest : public EngineTest {
protected:
    template <class Horse = BattleHorseObjectData>
    Horse& AddHorse() {
        const auto horse = std::make_shared<Horse>();
        mArena.manager.AddHorseData(horse, "lizi");
        mArena.AddHorse(horse);
        mEngine.Play(0.1f);
        return *horse;
    }

    Node& mSettings = Spawn("<BattleConfigData/>");
    Arena& mArena = World::Get().CreateNode("Arena").Add<Arena>();
};

} // namespace paddock
