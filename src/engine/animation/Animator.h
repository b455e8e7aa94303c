#pragma once

#include <functional>

#include "engine/animation/AnimatorState.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace paddock {

class Skeleton;

/// A state machine, written inline in a template (docs/animation.md), whose states key nodes and play skeleton clips.
///
/// It begins in its first state, and does so again each time its node is shown, unless another was played meanwhile.
/// Disabling the component only pauses it. What a state has keyed stays as it is when the state is left.
class Animator final : public Component {
public:
    /// Enters a state, unless it is the present one. An unknown state is logged and changes nothing.
    void Play(std::string_view state);
    /// Enters a state at its start. `finished` runs once, at the end of the first pass, unless it is left before then.
    void Restart(std::string_view state, std::function<void()> finished = {});
    /// Starts the present state again.
    void Restart() { Restart(std::string(StateName())); }

    /// Names that no state listens to are ignored. Both take effect in the next update.
    void SetBool(std::string_view name, bool on);
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    std::string_view StateName() const;
    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    /// In the order written.
    std::vector<std::string> StateNames() const;
    /// 0 at the state's start and 1 at the end of its first pass; it goes on growing.
    float NormalizedTime() const { return mTime / mLength; }

    /// Raised with the state's name whenever a pass of it ends.
    Signal<std::string_view> onComplete;

private:
    /// How far `move` keys have displaced a node so far.
    struct Displacement {
        Ref<Node> node;
        Vec2 by{};
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const AnimatorState* Find(std::string_view name) const;
    bool MayEnter(const AnimatorState& state) const;
    void FollowParameters();
    /// Points the keys that name no node at this one; a key whose node goes later then does nothing.
    void AimKeys();
    void Enter(const AnimatorState& state);
    void Advance();
    void Show();
    void Displace(Node& node, Vec2 by);

    std::vector<AnimatorState> mStates;
    float mSpeed = 1;

    const AnimatorState* mState = nullptr;
    float mTime = 0;
    float mLength = 1;
    /// Counts entries into states, so that a callback which plays another is noticed.
    unsigned mEntries = 0;
    std::function<void()> mFinished;
    std::vector<std::string> mBoolsOn;
    std::vector<std::string> mTriggers;
    std::vector<Ref<Skeleton>> mSkeletons;
    std::vector<Displacement> mDisplacements;

    DESCRIBE(Animator, Component, mStates, mSpeed)
};

} // namespace paddock
