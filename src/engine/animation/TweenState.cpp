#include "engine/animation/TweenState.h"

#include "engine/core/Log.h"

namespace paddock {
namespace {

/// Sums of float frame lengths fall a hair short of round times.
constexpr float kTolerance = 1e-4f;

} // namespace

void TweenState::PlayTo(float seconds) {
    seconds -= delay;
    if (IsOver() || IsOrphaned() || seconds < -kTolerance)
        return;
    if (!std::exchange(mBegun, true))
        Notify(onStart);

    const bool ends = loops >= 0 && seconds >= length * std::max(loops, 1) - kTolerance;
    const int loop = length == 0 ? 0 : ends ? std::max(loops, 1) - 1 : ToInt(seconds / length);
    while (mLoop < loop && !killed) {
        PlayLoop(length);
        ++mLoop;
        if (loopMode == LoopMode::Restart && !killed)
            Rewind(0);
    }
    PlayLoop(ends ? length : std::max(seconds - length * loop, 0.0f));
    if (IsOver())
        return;
    Notify(onUpdate);

    // A callback of a sequence may have appended more to it.
    if (ends && !IsOver() && seconds >= length * std::max(loops, 1) - kTolerance) {
        completed = true;
        Notify(onComplete);
    }
}

void TweenState::RewindTo(float seconds) {
    if (!mBegun || killed || IsOrphaned())
        return;
    Rewind(std::clamp(seconds - delay, 0.0f, length));
    completed = false;
    mLoop = 0;
}

void TweenState::Kill() {
    if (!std::exchange(killed, true))
        Notify(onKill);
}

void TweenState::PlayLoop(float seconds) {
    if (IsOver())
        return;
    if (loopMode == LoopMode::Yoyo && mLoop % 2 == 1)
        Rewind(length - seconds);
    else
        Advance(seconds);
}

// By value, since a callback may replace itself.
void TweenState::Notify(std::function<void()> callback) const {
    if (callback && !IsOrphaned())
        Guarded("a tween's callback", callback);
}

void ProgressState::Advance(float seconds) {
    if (const auto once = std::exchange(begin, nullptr))
        once();
    if (show)
        show(length > 0 ? Eased(ease, seconds / length) : 1);
}

void ProgressState::Rewind(float seconds) {
    if (show)
        show(Eased(ease, Share(seconds, length)));
}

void SequenceState::Insert(float start, std::shared_ptr<TweenState> step) {
    step->inSequence = true;
    length = std::max(length, start + step->Span());
    mSteps.insert(std::ranges::upper_bound(mSteps, start, {}, &Step::start), Step{start, std::move(step)});
}

void SequenceState::Advance(float seconds) {
    for (size_t i = 0; i < mSteps.size() && !IsOver(); ++i) {
        TweenState& step = *mSteps[i].tween;
        // Float sums must not leave the last step unfinished when the whole ends.
        step.PlayTo(seconds >= length ? std::max(seconds - mSteps[i].start, step.Span()) : seconds - mSteps[i].start);
    }
}

// Latest first, so that of several steps on one value the earliest that applies is shown last.
void SequenceState::Rewind(float seconds) {
    for (size_t i = mSteps.size(); i-- > 0;) {
        if (seconds <= mSteps[i].start + mSteps[i].tween->Span())
            mSteps[i].tween->RewindTo(seconds - mSteps[i].start);
    }
}

} // namespace paddock
