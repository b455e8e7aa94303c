/*
 * Counts the holds on a scene and reports only the changes between none and some. The first hold
 * pauses the followed tweens and tells the listeners to stand; the last release resumes them in
 * the same order. Holds and links are move-only handles that undo themselves on destruction, and
 * all of them work on one shared state, which also keeps the time spent held.
 */
#include "framework/ScenePause.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Facility.h"

namespace paddock {
namespace {

struct Listener {
    std::int64_t id;
    std::function<void(bool)> stand;
};

struct State {
    int holds = 0;
    std::int64_t lastId = 0;
    std::vector<Listener> listeners;
    std::vector<Tween> followers;
    // Start of the current pause; it has meaning only while a hold is taken.
    double heldSince = 0;
    // Total of the finished pauses, without the one still running.
    double heldFor = 0;
};

State& Shared() {
    return Single<State>();
}

void TellAll(bool stand) {
    std::erase_if(Shared().followers, [](const Tween& tween) { return !tween.IsActive(); });
    for (const Tween& tween : Shared().followers)
        tween.SetPaused(stand);
    // A scene may leave, or another come, while it is told.
    const std::vector<Listener> listeners = Shared().listeners;
    for (const Listener& listener : listeners) {
        // Looked up by id in the live list, since an earlier listener may have destroyed this
        // one's link and whatever its callback refers to.
        const bool stillThere =
            std::ranges::any_of(Shared().listeners, [&](const Listener& now) { return now.id == listener.id; });
        if (stillThere)
            listener.stand(stand);
    }
}

} // namespace

ScenePause::Hold& ScenePause::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // After the swap this object has the new hold, and releasing the other drops the old one.
        // With both taken the count goes from 2 to 1, so nobody is told.
        std::swap(mTaken, other.mTaken);
        other.Release();
    }
    return *this;
}

void ScenePause::Hold::Release() {
    if (!std::exchange(mTaken, false))
        return;
    if (--Shared().holds == 0) {
        // Added before anyone is told, so that a listener asking for the played time already gets
        // it without this pause.
        Shared().heldFor += Clock::Get().Time() - Shared().heldSince;
        TellAll(false);
    }
}

ScenePause::Link& ScenePause::Link::operator=(Link&& other) noexcept {
    if (this != &other) {
        // The temporary takes the former id and removes that listener as the block ends.
        Link old(std::exchange(mId, std::exchange(other.mId, 0)));
    }
    return *this;
}

ScenePause::Link::~Link() {
    if (mId != 0)
        std::erase_if(Shared().listeners, [this](const Listener& listener) { return listener.id == mId; });
}

ScenePause::Hold ScenePause::Take() {
    Hold hold;
    hold.mTaken = true;
    if (Shared().holds++ == 0) {
        Shared().heldSince = Clock::Get().Time();
        TellAll(true);
    }
    return hold;
}

bool ScenePause::IsHeld() {
    return Shared().holds > 0;
}

ScenePause::Link ScenePause::Attach(std::function<void(bool stand)> stand) {
    State& state = Shared();
    const std::int64_t id = ++state.lastId;
    if (state.holds > 0)
        stand(true);
    state.listeners.push_back({id, std::move(stand)});
    return Link(id);
}

void ScenePause::Follow(const Tween& tween) {
    State& state = Shared();
    // Ended tweens are swept here too, or the list would keep growing while no pause comes.
    std::erase_if(state.followers, [](const Tween& follower) { return !follower.IsActive(); });
    if (state.holds > 0)
        tween.SetPaused(true);
    state.followers.push_back(tween);
}

double ScenePause::PlayedTime() {
    const State& state = Shared();
    const double now = Clock::Get().Time();
    // With 10 held earlier and a pause begun at 95, time 100 gives 100 - 10 - 5 = 85, and 103
    // still gives 85.
    return now - state.heldFor - (state.holds > 0 ? now - state.heldSince : 0);
}

} // namespace paddock
