#pragma once

#include "battle/horses/HorseStatusType.h"
#include "battle/units/BattleExecution.h"

namespace paddock {

class BattleHorseObjectData;
class BattleHorseObjectUnit;
class TrainingGround;

/// With a `BubbleCoefficient` of 1, the percentage of visits that raise a bubble, and the weight of each mood.
inline constexpr float kBubblePercent = 50;

/// The setting that makes bubbles more or less frequent.
float BubbleCoefficient();

/// The base of everything that a horse in training does. It may raise one bubble: a tap on that plays a reaction,
/// shows the horse's answer and pays; a bubble that nobody taps is lowered for nothing. Either way the horse goes on.
class TrainingExecution : public BattleExecution {
public:
    void Init() override;
    void BattleUpdate(float time) final;

    /// Any key counts as a tap on the waiting bubble.
    void ChangeKey(std::string_view /*key*/) final { ClickBubble(); }
    virtual void ClickBubble();
    void TimeOver() override;

protected:
    /// How a horse takes a tap. It answers after `seconds`, and is paid for and goes on `pause` seconds after that.
    struct Reaction {
        float seconds = 0;
        HorseStatusType answer = HorseStatusType::HAPPY;
        float pause = 0;
    };

    /// The first frame's work.
    virtual void Begin() = 0;
    /// Every later frame's, before the bubble's.
    virtual void Tick(float /*time*/) {}

    /// Plays what the tap brings on.
    virtual Reaction StartReaction() { return {}; }
    virtual void OnAnswer() {}
    virtual void AfterBubble(bool /*wasTapped*/) {}
    /// Whether the waiting bubble's time runs.
    virtual bool IsCountingDown() const { return true; }

    void RaiseBubble(HorseStatusType status);
    bool IsBubbleWaiting() const { return mBubble == Bubble::Waiting; }

    /// Frees the horse to pick its next action.
    void ReleaseHorse();

    /// Plays an effect at an offset from the horse.
    void PlayBeside(std::string_view effect, Vec2 offset, float lifetime,
                    BattleObjectDirectionType facing = BattleObjectDirectionType::LEFT) const;
    static void PlayAt(std::string_view effect, Vec2 position, float lifetime,
                       BattleObjectDirectionType facing = BattleObjectDirectionType::LEFT);

    BattleHorseObjectData& Horse() const;
    BattleHorseObjectUnit& View() const;
    static TrainingGround& Ground();

private:
    enum class Bubble { Down, Waiting, Tapped, Reacting, Answering };

    void UpdateBubble(float time);
    void Answer();
    void Pay();

    Ref<BattleHorseObjectData> mBattleHorseObjectData;
    bool mHasBegun = false;
    Bubble mBubble = Bubble::Down;
    float mWaitClickTimer = 0;
    Reaction mReaction;
    float mHorseStatusClickAnimTimer = 0;
};

} // namespace paddock
