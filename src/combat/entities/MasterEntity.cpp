#include "combat/entities/MasterEntity.h"

#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

MasterEntity* MasterEntity::Create() {
    if (!sInstance)
        sInstance.reset(new MasterEntity());
    return sInstance.get();
}

MasterEntity::~MasterEntity() {
    // Everything that lies in the storage ends before the storage goes: the entities with their components, then
    // whatever was put on the root itself.
    AllComponents.clear();
    mOwned.clear();
    DestroyRoutines();
    EndDetails();
    sSpareTimerBlocks = nullptr;
}

void MasterEntity::Destroy() {
    if (!sInstance)
        return;
    Entity::Destroy(sInstance.get());
    // Entities are freed only now, so that no one who still held one was left with a dangling pointer during the tick.
    std::unique_ptr<MasterEntity> root = std::move(sInstance);
}

namespace {

/// How many components ahead the walk asks for its memory: far enough for it to arrive in time, near enough that it
/// is still there when the walk comes to it.
constexpr size_t kAhead = 8;

void Prefetch(const void* line) {
    __builtin_prefetch(line);
}

/// Asks for the line of an entity that its tick reads: the first, with its vtable and what its own update reads.
void PrefetchEntity(const Entity* entity) {
    Prefetch(entity);
}

} // namespace

template <class Tick>
void MasterEntity::Walk(Tick&& tick) {
    // Downwards by index: components added meanwhile land behind and wait for the next walk. A disposed one is
    // only marked where it lies, and the marks are swept out at once afterwards, since erasing each from the middle
    // of so long a list would cost a walk of its own; what goes is mostly what came last, so the sweep starts at the
    // first mark.
    // A raw pointer is enough: a component that goes during its own update is kept by its entity until the root goes.
    // A battle of thousands of units is larger than the cache, and each component leads to its entity: the walk asks
    // for a component's line some way ahead, and for its entity's once that line has come.
    size_t firstGone = AllComponents.size();
    for (size_t i = AllComponents.size(); i-- > 0;) {
        if (i >= kAhead)
            Prefetch(AllComponents[i - kAhead]);
        if (i >= kAhead / 2)
            if (const Component* soon = AllComponents[i - kAhead / 2]; soon && soon->Entity)
                PrefetchEntity(soon->Entity);
        Component* component = AllComponents[i];
        if (!component || component->IsDisposed) {
            // Also a mark left by a walk that a failure cut short.
            AllComponents[i] = nullptr;
            firstGone = i;
        } else if (component->GetEnable()) {
            tick(*component);
        }
    }
    AllComponents.erase(
        std::remove(AllComponents.begin() + static_cast<ptrdiff_t>(firstGone), AllComponents.end(), nullptr),
        AllComponents.end());
}

void MasterEntity::Update(float dt) {
    Walk([dt](Component& component) { Guarded("a component's update", [&] { component.Update(dt); }); });
}

void MasterEntity::FixedUpdate(float dt) {
    Walk([dt](Component& component) { component.Update(dt); });
}

} // namespace paddock::inline Velmo::Combat
