/*
 * Drives a component's hooks from a few flags. Waking, enabling and retiring each compare those
 * flags with whether the node is shown, and call a hook only when the state really changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {

REGISTER_CLASS(Component)

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshRunning();
}

void Component::Remove() {
    World::Get().mDoomedComponents.emplace_back(this);
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Failure(fmt::format("{} on {}", TypeName(typeid(*this)), mNode->Path()), error);
    }
}

void Component::WakeIfShown() {
    if (mAwake || mRetired || !mNode->IsShown())
        return;
    // Set before the hook runs, so a `Wake` that throws is not tried again.
    mAwake = true;
    CallHook(&Component::Wake);
}

void Component::RefreshRunning() {
    const bool running = mAwake && mEnabled && !mRetired && mNode->IsShown();
    if (running == mRunning)
        return;
    // Also set first, so a hook that calls `SetEnabled` is compared with the new state.
    mRunning = running;
    if (running && !mStarted)
        World::Get().mUnstarted.emplace_back(this);
    CallHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    if (std::exchange(mRetired, true))
        return;
    // With `mRetired` set this can only stop the component, so `OnDisable` comes before
    // `OnDestroy`.
    RefreshRunning();
    if (mAwake)
        CallHook(&Component::OnDestroy);
}

} // namespace paddock
