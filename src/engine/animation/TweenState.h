#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Tween.h"

namespace paddock {

/// What a `Tween` handle points at: the delay, the loops and the callbacks. Subclasses say what one loop shows.
class TweenState {
public:
    TweenState(const Object& object, float seconds) : target(&object), length(seconds > 0 ? seconds : 0) {}
    virtual ~TweenState() = default;

    bool IsOrphaned() const { return !target || (owner && !*owner); }
    bool IsOver() const { return killed || completed; }

    /// With its delay and all its loops; an endless one counts as one loop.
    float Span() const { return delay + length * std::max(loops, 1); }

    /// Plays forwards to so many seconds after it was made.
    void PlayTo(float seconds);

    /// Shows an earlier moment, with no callbacks, and makes ready to play again.
    void RewindTo(float seconds);

    void Kill();

    Ref<const Object> target;
    std::optional<Ref<const Object>> owner;
    float length;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    float timeScale = 1;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    double elapsed = 0;
    bool inSequence = false;
    bool completed = false;
    bool killed = false;

protected:
    /// Moves forwards within one loop.
    virtual void Advance(float seconds) = 0;
    virtual void Rewind(float seconds) = 0;

private:
    void PlayLoop(float seconds);
    void Notify(std::function<void()> callback) const;

    int mLoop = 0;
    bool mBegun = false;
};

class ProgressState final : public TweenState {
public:
    using TweenState::TweenState;

    std::function<void()> begin;
    std::function<void(float)> show;

private:
    void Advance(float seconds) override;
    void Rewind(float seconds) override;
};

class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Object& object) : TweenState(object, 0) {}

    void Insert(float start, std::shared_ptr<TweenState> step);

    float lastAppended = 0;

private:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void Advance(float seconds) override;
    void Rewind(float seconds) override;

    std::vector<Step> mSteps;
};

} // namespace paddock
