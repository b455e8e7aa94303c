/*
 * Plays named states by seeking skeleton clips and applying keys to nodes. Update first lets
 * triggers and bools choose the state, then Advance moves the time, shows the pose and calls
 * events and completion handlers. Those handlers may switch state or hide the node, so Enter and
 * OnDisable raise mEntries, and Advance compares it with the value it noted to see whether its
 * state still plays. mState points into mStates, which must not be reallocated while a state is
 * current.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// Whether a step from `before` to `after` passes the moment `at` of a state. An event on the very end counts once.
bool Passes(float at, float before, float after, float length, bool loop) {
    // Finds the first occurrence not before the step. With at 0.2, length 1 and a step from 1.1 to
    // 1.25, that is 1.2, which passes. The lower bound of 0 keeps an event on the very end from
    // firing at time 0.
    const float next = loop ? at + length * std::max(std::ceil((before - at) / length), 0.0f) : at;
    return next >= before && next < after;
}

} // namespace

REGISTER_CLASS(Animator)

void Animator::Play(std::string_view state) {
    // A one-shot state stays current after its end, so playing it again does nothing; Restart is
    // the way to repeat it.
    if (!mState || mState->name != state)
        Restart(state);
}

void Animator::Restart(std::string_view state, std::function<void()> finished) {
    if (const AnimatorState* found = Find(state)) {
        Enter(*found);
        // Set after Enter, which clears mFinished. The callback of an interrupted state is thus
        // dropped uncalled.
        mFinished = std::move(finished);
    } else {
        // The current state plays on, and the callback is never called.
        Log::Error("{} has no animator state \"{}\"", GetNode().Path(), state);
    }
}

void Animator::SetBool(std::string_view name, bool on) {
    if (!on)
        std::erase(mBoolsOn, name);
    else if (!GetBool(name))
        mBoolsOn.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
    return Has(mBoolsOn, name);
}

void Animator::SetTrigger(std::string_view name) {
    // An empty name is refused because it would match every state that has no trigger.
    if (!name.empty() && !Has(mTriggers, name))
        mTriggers.emplace_back(name);
}

std::string_view Animator::StateName() const {
    return mState ? mState->name : mStates.empty() ? std::string_view() : mStates.front().name;
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    names.reserve(mStates.size());
    for (const AnimatorState& state : mStates)
        names.push_back(state.name);
    return names;
}

const AnimatorState* Animator::Find(std::string_view name) const {
    const int index = Rig::Find(mStates, name);
    return index == Rig::kNone ? nullptr : &mStates[index];
}

void Animator::OnEnable() {
    if (!mState && !mStates.empty())
        Enter(mStates.front());
}

void Animator::OnDisable() {
    // If only the component is switched off while its node still shows, the state and time are
    // kept. Hiding the node forgets them, and OnEnable then begins with the first state; the bools
    // stay as they were.
    if (GetNode().IsShown())
        return;
    mState = nullptr;
    mTime = 0;
    mFinished = nullptr;
    mTriggers.clear();
    ++mEntries;
}

void Animator::Update() {
    if (!mState)
        return;
    FollowParameters();
    if (mState)
        Advance();
}

bool Animator::MayEnter(const AnimatorState& state) const {
    return mState && (state.from.empty() || Has(state.from, mState->name));
}

void Animator::FollowParameters() {
    // The triggers are taken out before any is answered, so one that no state answers now is
    // dropped rather than kept for later. Each goes to the first state in the list that may be
    // entered.
    for (const std::string& trigger : std::exchange(mTriggers, {})) {
        const auto answers = [&](const AnimatorState& state) { return state.trigger == trigger && MayEnter(state); };
        if (const auto state = std::ranges::find_if(mStates, answers); state != mStates.end())
            Enter(*state);
    }
    // A one-shot state entered by a trigger plays to its end before the bools are heard again.
    if (!mState || (!mState->trigger.empty() && !mState->loop && mTime < mLength))
        return;
    const auto held = std::ranges::find_if(mStates, [this](const AnimatorState& state) {
        // The order of mStates is the priority. The current state may hold on without its from
        // list being checked.
        return GetBool(state.when) && (&state == mState || MayEnter(state));
    });
    // With no bool on, a state that depended on one gives way to the first state, while a state
    // without a when stays.
    const AnimatorState* wanted = held != mStates.end() ? &*held : mState->when.empty() ? mState : &mStates.front();
    if (wanted != mState)
        Enter(*wanted);
}

void Animator::AimKeys() {
    for (AnimatorState& state : mStates) {
        for (AnimatorKey& key : state.keys) {
            if (!key.node)
                key.node = &GetNode();
        }
    }
}

void Animator::Enter(const AnimatorState& state) {
    // Only the first entry gives keys without a node the animator's own. Later, an empty node
    // means that its target has gone, and Show skips the key instead of moving the animator.
    if (mEntries == 0)
        AimKeys();
    mState = &state;
    mTime = 0;
    mFinished = nullptr;
    ++mEntries;

    float length = 0;
    mSkeletons.clear();
    if (!state.clip.empty()) {
        for (const Ref<Skeleton>& skeleton : GetNode().GetAllBelow<Skeleton>()) {
            if (const std::optional<float> clipLength = skeleton->ClipLength(state.clip)) {
                mSkeletons.push_back(skeleton);
                length = std::max(length, *clipLength);
            }
        }
        if (mSkeletons.empty())
            Log::Error("no skeleton below {} has a clip \"{}\"", GetNode().Path(), state.clip);
    }
    // A one-shot key that ends at 0.5 after a delay of 0.2 needs 0.7. In a loop the delay only
    // shifts the phase, so 0.5 is enough.
    for (const AnimatorKey& key : state.keys)
        length = std::max(length, key.EndTime() + (state.loop ? 0 : key.delay));
    for (const AnimatorEvent& event : state.events)
        length = std::max(length, event.at);
    // At least one frame, since Passes and Show divide by the length.
    mLength = std::max(state.length > 0 ? state.length : length, Clock::kFrameSeconds);
    Show();
}

void Animator::Advance() {
    const AnimatorState& state = *mState;
    const unsigned entry = mEntries;
    const float before = std::exchange(mTime, mTime + DeltaTime() * std::max(mSpeed, 0.0f));
    // Not yet over when the time stands exactly on mLength: Passes leaves out the end of a step,
    // so the completion is still due in the next one.
    if (!state.loop && before > mLength)
        return;
    Show();
    for (const AnimatorEvent& event : state.events) {
        // Once a handler has switched state, the remaining events of the old one are skipped.
        if (entry == mEntries && Passes(event.at, before, mTime, mLength, state.loop))
            event.call({this, state.name});
    }
    if (entry != mEntries || !Passes(mLength, before, mTime, mLength, state.loop))
        return;
    // Taken out before the call, so that the callback can start another state with a callback of
    // its own.
    if (const auto finished = std::exchange(mFinished, nullptr))
        finished();
    onComplete.Emit(state.name);
    if (entry == mEntries && !state.then.empty()) {
        // A bool that is on takes over directly, so that the follower never shows for a single frame.
        FollowParameters();
        if (entry == mEntries)
            Restart(state.then);
    }
}

void Animator::Show() {
    const AnimatorState& state = *mState;
    const float now = mTime;
    for (const Ref<Skeleton>& skeleton : mSkeletons) {
        if (skeleton)
            skeleton->Seek(state.clip, now, state.loop);
    }
    for (const AnimatorKey& key : state.keys) {
        float time = (state.loop ? now : std::min(now, mLength)) - key.delay;
        // With length 1, time 0.1 and a delay of 0.3, the key stands at -0.2, which wraps to 0.8.
        if (state.loop)
            time -= mLength * std::floor(time / mLength);
        if (!key.node)
            continue;
        Node& node = *key.node;
        if (key.move)
            Displace(node, key.move.At(time, mLength));
        key.Apply(node, time, mLength);
    }
}

void Animator::Displace(Node& node, Vec2 by) {
    auto found = std::ranges::find_if(mDisplacements, [&](const Displacement& entry) { return entry.node == &node; });
    Displacement& displacement =
        found != mDisplacements.end() ? *found : mDisplacements.emplace_back(Displacement{&node});
    // Only the difference from the last displacement is added, so that offsets set by others
    // survive: going from 3 to 5 turns an offset of 10 into 12.
    node.SetOffset(node.Offset() + by - std::exchange(displacement.by, by));
}

} // namespace paddock
