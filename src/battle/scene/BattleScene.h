#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/scene/ScenePool.h"
#include "framework/CustomBehaviour.h"
#include "framework/ScenePause.h"

namespace paddock {

class BattleBaseObjectData;
class BattleBaseObjectUnit;
class BattleEffectObjectData;
class BattleEffectObjectUnit;
class BattleManager;
class BattleUnitObjectData;
class Camera;

/// What the training ground, the race and the dodge games share: a manager, a list of views, a pool and a camera.
/// A scene calls `BindManager` and `InitUnits` as it starts, and `UpdateUnits` every frame.
class BattleScene : public CustomBehaviour {
public:
    static constexpr float kCameraZ = -135;

    BattleManager& Manager() const { return *mManager; }

    // Views

    /// From now on it is updated every frame, and destroyed when it asks to be.
    void AddBattleUnit(std::shared_ptr<BattleBaseObjectUnit> unit) { mBattleUnitList.push_back(std::move(unit)); }
    const std::vector<std::shared_ptr<BattleBaseObjectUnit>>& BattleUnits() const { return mBattleUnitList; }

    /// An effect under `root`, or else the battle root, which the caller places and adds.
    std::shared_ptr<BattleEffectObjectUnit> CreateEffectUnit(const Node& original, float angle = 0, float scale = 1,
                                                             Ref<Node> root = nullptr);

    /// Loads an effect's template by its name, makes the effect, lets `place` set it up, and adds it. That may be a
    /// frame later, and is never if the scene has gone by then.
    void PlayEffect(std::string_view name, std::function<void(BattleEffectObjectData&)> place);
    void PlayEffect(std::string_view name, Vec2 position, float lifetime);

    // The pool

    Task<ObjectPoolDataPtr> GetObjectByKeyInPool(std::string key, Ref<Node> original = nullptr);
    void DestroyObjectPoolData(ObjectPoolData& record) { ScenePool::DestroyObjectPoolData(record); }

    // The camera's size, which is half the height that it sees

    void UpdateCameraScaleSize();
    void ChangeCameraScaleSize(float target);
    void ChangeCameraScaleSizeWithoutAnim(float target);
    void ResumeCameraScaleSize() { ChangeCameraScaleSize(mDefaultCameraOrthographicSize); }
    bool IsDefaultCameraOrthographicSize() const {
        return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize;
    }

    // Moments that a scene may answer

    virtual void StartBattle() {}
    virtual void StartStatic(float /*time*/) {}
    virtual void CameraUpdate(float /*time*/) {}
    virtual void UpdatePlayerData(float /*time*/) {}
    virtual void GameFinish() {}
    virtual void GameOver() {}
    virtual void Restart() {}
    virtual void Pause();
    virtual void Resume();
    /// Opens a small picture that follows the object for so many seconds, where the scene has one.
    virtual void ShowSmallScreen(std::shared_ptr<BattleBaseObjectData> /*data*/, float /*seconds*/) {}

    Ref<Node> mBattleShakeRootObject;
    /// The parent of horses and effects. It must not be moved, turned or scaled.
    Ref<Node> mBattleRootObject;
    Ref<Node> mBattleCamera;
    Ref<Camera> mBattleCameraControll;
    /// Nothing is advanced until the scene sets this.
    bool mIsInitFinish = false;
    /// Seconds for which everything stands still.
    float mStaticTime = 0;

protected:
    /// Resets the pool and the camera's size, and takes over the manager, whose `Init` it runs.
    void BindManager(BattleManager& manager);

    /// Empties the list of views, places the camera and fills the pool as the scene's `BattleConfigData` asks.
    void InitUnits(Vec2 cameraPosition);

    /// From now on the scene pauses while anything holds it, its own pause or a question over it, and resumes when
    /// the last hold lets go.
    void PauseWhileHeld();
    /// The scene's own hold: its pause menu, or its end.
    ScenePause::Hold mPauseHold;

    /// This frame's length in the battle's time.
    float BattleDeltaTime() const;

    /// The manager's pass and then the views'. While the scene is frozen it does neither, and answers false.
    bool UpdateUnits(float time);

    void SetCameraPosition(Vec2 position);

    /// Fetches the horse's model, sets a new view up with it where the horse is, and adds the view to the scene.
    Task<> BuildHorseUnit(std::shared_ptr<BattleBaseObjectUnit> view, std::shared_ptr<BattleUnitObjectData> data,
                          float scale);

    /// Null when `mTemplateList` has none of that name.
    Ref<Node> FindTemplate(std::string_view name) const;

    Ref<Node> mPlayerTemplate;
    Ref<Node> mEnemyTemplate;
    std::vector<Ref<Node>> mTemplateList;

    Vec3 mBattleCameraPos{};
    float mBattleCameraSpeed = 5;
    float mDefaultCameraOrthographicSize = 12;
    float mTargetCameraOrthographicSize = 12;
    float mCurCameraOrthographicSize = 12;

private:
    BattleManager* mManager = nullptr;
    std::vector<std::shared_ptr<BattleBaseObjectUnit>> mBattleUnitList;
    /// After the holds, so that it goes first and a hold let go as the scene goes reaches nothing half gone.
    ScenePause::Link mPauseLink;

    DESCRIBE(BattleScene, CustomBehaviour, mBattleShakeRootObject, mBattleRootObject, mBattleCamera,
             mBattleCameraControll, mPlayerTemplate, mEnemyTemplate, mTemplateList, mBattleCameraSpeed,
             mDefaultCameraOrthographicSize)
};

} // namespace paddock
