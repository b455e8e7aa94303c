#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Facility.h"
#include "engine/core/Object.h"

namespace paddock {

class Node;
class TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time. It plays from this frame's tween pass whether or not the handle is kept, on hidden
/// nodes too, and takes its start value only when it begins. When its target or owner is destroyed it ends without a
/// word. Every operation on an empty or ended tween does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetTimeScale(float scale) const;

    /// Keeps its pace whatever the clock's time scale.
    Tween SetUnscaled() const;
    Tween SetPaused(bool paused) const;

    /// Also ends with `owner`: for callbacks that capture something which may go before the target does.
    Tween OwnedBy(const Object& owner) const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Called when it is killed, and after it has completed.
    Tween OnKill(std::function<void()> callback) const;

    /// Stops where it is.
    void Kill() const;

    /// Jumps to its end, with every callback still due. One that loops for ever is just killed.
    void Complete() const;

    bool IsActive() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> mState;
};

/// Tweens and callbacks on one time line. A step whose own target is destroyed is passed over, and the rest goes on.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// A new, empty sequence that ends with `owner`.
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& step) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;

    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

/// Plays the tweens, oldest first.
class Tweens final : public Facility<Tweens> {
public:
    ~Tweens();

    void Step();
    int Count() const { return static_cast<int>(mPlaying.size()); }

    Tween Add(std::shared_ptr<TweenState> tween);

    /// Ends those of `target`'s tweens that are not steps of a sequence.
    void EndAllOf(const Object& target, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> mPlaying;
};

inline void KillTweens(const Object& target) {
    Tweens::Get().EndAllOf(target, false);
}

inline void CompleteTweens(const Object& target) {
    Tweens::Get().EndAllOf(target, true);
}

inline Wait Finished(Tween tween) {
    return Until([tween] { return !tween.IsActive(); });
}

/// The general tween: `begin` is called once, and `show` then with the eased progress from 0 to 1.
Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> show,
                    std::function<void()> begin = {});

/// From whatever `get` answers when the tween begins.
template <class T, class Get, class Set>
Tween TweenProperty(const Object& target, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>(to);
    return TweenProgress(
        target, seconds, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

template <class T, class Set>
Tween TweenValue(const Object& target, T from, T to, float seconds, Set set) {
    return TweenProperty(target, [from] { return from; }, std::move(set), to, seconds);
}

// Positions in the world, from the parent's pivot, and from the anchor.
Tween TweenMove(Node& node, Vec3 to, float seconds);
Tween TweenMoveX(Node& node, float to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);
Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMoveX(Node& node, float to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);
Tween TweenOffset(Node& node, Vec2 to, float seconds);
Tween TweenOffsetX(Node& node, float to, float seconds);
Tween TweenOffsetY(Node& node, float to, float seconds);

Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);

/// Through the whole difference, so from 0 to -360 is one clockwise turn.
Tween TweenRotate(Node& node, float toDegrees, float seconds);
Tween TweenSize(Node& node, Vec2 to, float seconds);

/// Shakes about where the node is, ever less, and leaves it there. `strength` is the greatest distance.
Tween TweenShake(Node& node, float seconds, float strength, float shakesPerSecond = 10);

} // namespace paddock
