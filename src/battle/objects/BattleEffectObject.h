#pragma once

#include <string>

#include "battle/objects/BattleBaseObjectUnit.h"

namespace paddock {

class BattleScene;

/// Where the effects' templates lie.
inline constexpr char kEffectFolder[] = "Common/Prefab/Battle/";

/// The logic half of an effect. It counts its lifetime, and can appear late or chase another object.
class BattleEffectObjectData : public BattleBaseObjectData {
public:
    static constexpr int kCommonEffect = 1;

    void Init() override;
    void BattleUpdate(float time) override;
    virtual void UpdateAI(float time);

    /// It retires on reaching the target.
    void SetFollowUnit(std::shared_ptr<BattleBaseObjectData> target, float speed);

    float mBattleEffectTimer = 0;
    /// The lifetime, which begins once the delay is over.
    float mNeedDisappearTime = 3;
    float mAppearDelayTimer = 0;
    std::string mEffectId;
    bool mIsNeedFollow = false;
    std::shared_ptr<BattleBaseObjectData> mFollowObjectData;
    float mFollowSpeed = 0;
    int mEffectType = kCommonEffect;
};

/// The view half of an effect. Each way of setting it up also makes the logic half and registers it with the manager,
/// which is the training ground's unless one is given. The caller then adds the view to the scene.
class BattleEffectObjectUnit final : public BattleBaseObjectUnit {
public:
    void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0) override;
    void BattleUpdate(float time) override;

    /// From a template in `kEffectFolder`. There is no logic half until it has loaded, which may take a frame.
    void InitByEffectName(std::string name, float angle, float scale, Ref<Node> root = nullptr,
                          BattleManager* manager = nullptr);
    void InitByEffectObj(const Node& original, float angle, float scale, bool isPool, BattleManager* manager = nullptr,
                         Ref<Node> root = nullptr);

    /// Wraps a node of the scene, as it stands, in an effect that never ends.
    void InitByObj(Node& obj);

    BattleEffectObjectData& Data() const { return static_cast<BattleEffectObjectData&>(*mBaseObjectData); }

private:
    BattleManager& Manager() const;
    Task<> LoadByName(std::string name, float angle, float scale, Ref<Node> root);
    void InitInScene(Node& obj, float angle, float scale, Ref<Node> root);
    void InitWithNewData(Node& obj);
};

} // namespace paddock
