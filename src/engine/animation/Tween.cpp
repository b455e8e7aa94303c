/*
 * Runs the tweens and the handles that steer them. A handle holds only a weak pointer; the state
 * belongs to the list in Tweens or, once inserted, to its sequence. Step moves each free tween on
 * by the frame's time, kills those that completed, and clears the list afterwards. A sequence is
 * itself a tween in that list and plays its steps from its own time.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace paddock {
namespace {

// The cast is unchecked, so pass only the state of a Sequence, which is empty or a SequenceState.
// An ended one gives null.
std::shared_ptr<SequenceState> SequenceOf(const std::weak_ptr<TweenState>& state) {
    return std::static_pointer_cast<SequenceState>(state.lock());
}

/// A tween with nothing to show, for the pauses and callbacks of a sequence.
Tween Blank(const std::weak_ptr<TweenState>& sequence, float seconds) {
    const auto state = sequence.lock();
    // If the sequence or its target is gone, the result is an empty tween, which Insert passes
    // over.
    return state && state->target ? TweenProgress(*state->target, seconds, {}) : Tween();
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // Locking keeps the state alive during the change, even if a callback drops it from its list.
    if (const auto state = mState.lock())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](TweenState& state) {
        state.loops = count;
        state.loopMode = mode;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::SetPaused(bool paused) const {
    return With([&](TweenState& state) { state.paused = paused; });
}

Tween Tween::OwnedBy(const Object& owner) const {
    return With([&](TweenState& state) { state.owner = Ref(&owner); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onKill = std::move(callback); });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween has no end to jump to. For others Span counts the delay and all loops:
        // delay 0.5, length 2 and 3 loops give 6.5.
        if (state.loops >= 0)
            state.PlayTo(state.Span());
        // Killed after playing, so onKill follows onComplete.
        state.Kill();
    });
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && !state->IsOver() && !state->IsOrphaned();
}

Sequence::Sequence(const Object& owner) : Tween(Tweens::Get().Add(std::make_shared<SequenceState>(owner))) {}

Sequence Sequence::Append(const Tween& step) const {
    if (const auto sequence = SequenceOf(mState))
        sequence->lastAppended = sequence->length;
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    const auto sequence = SequenceOf(mState);
    return Insert(sequence ? sequence->lastAppended : 0, step);
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    const auto sequence = SequenceOf(mState);
    if (auto state = step.mState.lock(); state && sequence)
        sequence->Insert(atSeconds, std::move(state));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Blank(mState, seconds));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A pause of no length completes as soon as the sequence reaches it, which is what runs the
    // callback.
    return Append(Blank(mState, 0).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Insert(atSeconds, Blank(mState, 0).OnComplete(std::move(callback)));
}

Tweens::~Tweens() = default;

void Tweens::Step() {
    // Callbacks may add tweens, which can move the list's storage, hence the index. The count is
    // taken beforehand, so those new ones wait for the next pass.
    for (size_t i = 0, count = mPlaying.size(); i < count; ++i) {
        TweenState& tween = *mPlaying[i];
        if (tween.inSequence || tween.paused)
            continue;
        tween.elapsed += (tween.unscaled ? Clock::kFrameSeconds : DeltaTime()) * tween.timeScale;
        // A tween whose step fails is killed too, so it does not fail again every frame.
        if (!Guarded("a tween", [&] { tween.PlayTo(static_cast<float>(tween.elapsed)); }) || tween.completed)
            tween.Kill();
    }
    // Erased only after the loop, so that indices hold while callbacks run.
    std::erase_if(mPlaying,
                  [](const auto& tween) { return tween->killed || tween->inSequence || tween->IsOrphaned(); });
}

Tween Tweens::Add(std::shared_ptr<TweenState> tween) {
    return Tween(mPlaying.emplace_back(std::move(tween)));
}

void Tweens::EndAllOf(const Object& target, bool complete) {
    // Only ends the tweens and leaves their removal to Step, so a tween's callback may call this
    // during the pass.
    for (size_t i = 0, count = mPlaying.size(); i < count; ++i) {
        if (mPlaying[i]->inSequence || mPlaying[i]->target != &target)
            continue;
        const Tween tween(mPlaying[i]);
        complete ? tween.Complete() : tween.Kill();
    }
}

Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> show, std::function<void()> begin) {
    // A length of 0 or less becomes 0, and then `show` gets 1 the first time it plays.
    auto state = std::make_shared<ProgressState>(target, seconds);
    state->begin = std::move(begin);
    state->show = std::move(show);
    return Tweens::Get().Add(std::move(state));
}

} // namespace paddock
