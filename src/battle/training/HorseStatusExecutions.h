#pragma once

#include <optional>

#include "battle/training/TrainingExecution.h"

namespace paddock {

class BattleEffectObjectData;

/// A mood: the horse stands where it is under a bubble, until that is tapped or runs out.
class HorseStatusExecution_Common : public TrainingExecution {
protected:
    explicit HorseStatusExecution_Common(HorseStatusType status) : mHorseStatusType(status) {}

    bool IsLeftOfCentre() const;

private:
    void Begin() override { RaiseBubble(mHorseStatusType); }
    void AfterBubble(bool) override { ReleaseHorse(); }

    HorseStatusType mHorseStatusType;
};

/// A nap, ended by a gong. In the tutorial it lasts until the player has been asked to tap it, and does.
class HorseStatusExecution_Sleep final : public HorseStatusExecution_Common {
public:
    HorseStatusExecution_Sleep() : HorseStatusExecution_Common(HorseStatusType::SLEEP) {}

    void ClickBubble() override;

private:
    void Tick(float time) override;
    Reaction StartReaction() override;
    bool IsCountingDown() const override;

    /// Empty unless the gong is about to be struck.
    std::optional<float> mSoundTimer;
};

/// Hunger, met with a bite to eat.
class HorseStatusExecution_Hungry final : public HorseStatusExecution_Common {
public:
    HorseStatusExecution_Hungry() : HorseStatusExecution_Common(HorseStatusType::HUNGRY) {}

private:
    Reaction StartReaction() override;
};

/// A daydream of love, shot down with an arrow.
class HorseStatusExecution_Love final : public HorseStatusExecution_Common {
public:
    HorseStatusExecution_Love() : HorseStatusExecution_Common(HorseStatusType::LOVE) {}

private:
    Reaction StartReaction() override;
};

/// A craving for a roast, which is granted.
class HorseStatusExecution_Roast final : public HorseStatusExecution_Common {
public:
    HorseStatusExecution_Roast() : HorseStatusExecution_Common(HorseStatusType::ROAST) {}

private:
    Reaction StartReaction() override;
};

/// A call of nature, with its puddle, cut short by a horn.
class HorseStatusExecution_FangShui final : public HorseStatusExecution_Common {
public:
    HorseStatusExecution_FangShui() : HorseStatusExecution_Common(HorseStatusType::ENDURE) {}

    void Init() override;

private:
    Reaction StartReaction() override;
    void OnAnswer() override;

    Ref<BattleEffectObjectData> mEffectWater;
};

} // namespace paddock
